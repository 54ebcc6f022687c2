/*
 * Each Command indexes, by its enum value, one entry of a fixed table that holds its name, its SQL
 * text and what is bound to it. run builds the parameters from that entry and opens conReport on
 * first need. It then executes the statement and replaces the command's recordset only after the
 * new rows have arrived. The single environment lives in a function-local unique_ptr: instance
 * creates it over installationPath and release destroys it. The destructor closes every recordset
 * still open.
 */
#include "app/reports/DataReport.h"
#include "app/shell/modGlobal.h"

#include "platform/settings.h"

#include <vector>

namespace reports {
namespace {

// One command: its statement in the engine's dialect and what is bound to its
// placeholders. The clock comes first: the present moment moved by each of
// nowDays whole days (local time, as the dates are stored), then the key.
struct CommandEntry {
    // entry() finds a command by its position in the table, not by this field, so each entry must
    // sit at its enumerator's position.
    Command command;
    // recordsetName prefixes this with "rs".
    const char* name;
    const char* sql;
    // One date parameter for each value: now moved by that many days. For cmdSchedToday, {0, -1}
    // binds now to "ArriveDate < ?" and this time yesterday to "ArriveDate > ?", which selects
    // arrivals in the last 24 hours.
    std::vector<int> nowDays;
    // When true, the key is bound after any dates.
    bool keyed;
};

// The four arrival schedules differ only in how many days ahead they reach.
const char* const kSchedule =
    "SELECT * FROM tblBookings WHERE ArriveDate BETWEEN ? AND ? ORDER BY DogCat DESC, ArriveDate";

const std::array<CommandEntry, kCommandCount>& commands()
{
    // Built once, on the first call. The entries appear in enum order. cmdOccupancy's {1} reaches
    // up to this time tomorrow, and cmgGrooming's {-1} starts from this time yesterday.
    static const std::array<CommandEntry, kCommandCount> table = {{
        {Command::cmdSchedToday, "cmdSchedToday",
         "SELECT * FROM tblBookings WHERE ArriveDate < ? AND ArriveDate > ? ORDER BY DogCat DESC",
         {0, -1}, false},
        {Command::cmd10DaySchedule, "cmd10DaySchedule", kSchedule, {-1, 10}, false},
        {Command::cmd30DaySchedule, "cmd30DaySchedule", kSchedule, {-1, 30}, false},
        {Command::cmd183Schedule, "cmd183Schedule", kSchedule, {-1, 183}, false},
        {Command::cmd365YearSchedule, "cmd365YearSchedule", kSchedule, {-1, 365}, false},
        {Command::cmdOccupancy, "cmdOccupancy",
         "SELECT Client, DogCat, Breed, Sex, RunCage, DepartDate, DepartTime, DayCare, PetName, "
         "BookingID FROM tblBookings WHERE Departed = 'NO' AND ArriveDate < ? ORDER BY BookingID",
         {1}, false},
        {Command::cmdDayCareOnly, "cmdDayCareOnly",
         "SELECT Client, DogCat, Breed, Sex, RunCage, DepartDate, DepartTime, DayCare, PetName, "
         "Departed FROM tblBookings WHERE DayCare = 'YES' AND Departed = 'NO' ORDER BY Client",
         {}, false},
        {Command::cmgGrooming, "cmgGrooming",
         "SELECT Customer, PetName, Breed, Phone1, DateIn, TimeIn, Groomer, Notes "
         "FROM tblGrooming WHERE DateIn > ?",
         {-1}, false},
        {Command::cmdAddressList, "cmdAddressList", "SELECT * FROM tblClients ORDER BY LName", {}, false},
        {Command::cmdVendor, "cmdVendor", "SELECT * FROM tblVendor", {}, false},
        {Command::cmdPastDue, "cmdPastDue", "SELECT * FROM tblClients WHERE BalDue > 0.00", {}, false},
        {Command::cmdProfile, "cmdProfile", "SELECT * FROM tblBookings WHERE BookingID = ?", {}, true},
        {Command::cmdCust, "cmdCust", "SELECT * FROM tblClients WHERE CustID = ?", {}, true},
        {Command::cmdGroom, "cmdGroom", "SELECT * FROM tblGrooming WHERE GroomID = ?", {}, true},
        // Both tables listed without a join condition: one row per profile row.
        // Columns that both tables have come out under their qualified names.
        {Command::cmdInvoice, "cmdInvoice",
         "SELECT tblInvoices.InvoiceID, tblInvoices.Client, tblInvoices.ClientID, "
         "tblInvoices.Add1 AS \"tblInvoices.Add1\", tblInvoices.Add2 AS \"tblInvoices.Add2\", "
         "tblInvoices.City AS \"tblInvoices.City\", tblInvoices.State AS \"tblInvoices.State\", "
         "tblInvoices.Zip AS \"tblInvoices.Zip\", tblInvoices.PetName, tblInvoices.OtherCharges, "
         "tblInvoices.BoardFee, tblInvoices.Days, tblInvoices.Feed, tblInvoices.Vet, "
         "tblInvoices.Accessory, tblInvoices.Other, tblInvoices.XtraSng1, "
         "tblInvoices.XtraSng2 AS \"tblInvoices.XtraSng2\", tblInvoices.Training, "
         "tblInvoices.TotalBoard, tblInvoices.SubTotal, tblInvoices.Tax, tblInvoices.PastDue, "
         "tblInvoices.InvTotal, tblInvoices.AmtPaid, tblInvoices.BalDue, tblConfig.Company, "
         "tblConfig.Add1 AS \"tblConfig.Add1\", tblConfig.Add2 AS \"tblConfig.Add2\", "
         "tblConfig.City AS \"tblConfig.City\", tblConfig.State AS \"tblConfig.State\", "
         "tblConfig.Zip AS \"tblConfig.Zip\", "
         "IFNULL(tblConfig.City, '') || ', ' || IFNULL(tblConfig.State, '') || '  ' || "
         "IFNULL(tblConfig.Zip, '') AS CompanyAddress "
         "FROM tblInvoices, tblConfig WHERE InvoiceID = ?",
         {}, true},
        {Command::cmdReceipt, "cmdReceipt",
         "SELECT tblReceipts.ReceiptID, tblReceipts.CustID, tblReceipts.Client, "
         "tblReceipts.Add1 AS \"tblReceipts.Add1\", tblReceipts.Add2 AS \"tblReceipts.Add2\", "
         "tblReceipts.City AS \"tblReceipts.City\", tblReceipts.State AS \"tblReceipts.State\", "
         "tblReceipts.Zip AS \"tblReceipts.Zip\", tblReceipts.BalDue, tblReceipts.Payment, "
         "tblReceipts.PayDate, tblReceipts.PayType, "
         "ROUND(tblReceipts.BalDue - tblReceipts.Payment, 4) AS NewBalance, "
         "IFNULL(tblReceipts.City, '') || ', ' || IFNULL(tblReceipts.State, '') || ' ' || "
         "IFNULL(tblReceipts.Zip, '') AS CustAddress, tblConfig.Company, "
         "tblConfig.Add1 AS \"tblConfig.Add1\", tblConfig.Add2 AS \"tblConfig.Add2\", "
         "IFNULL(tblConfig.City, '') || ', ' || IFNULL(tblConfig.State, '') || ' ' || "
         "IFNULL(tblConfig.Zip, '') AS CompanyAddress "
         "FROM tblReceipts, tblConfig WHERE ReceiptID = ?",
         {}, true},
        {Command::cmdPaymentHistory, "cmdPaymentHistory",
         "SELECT ReceiptID, CustID, Client, Payment, PayDate FROM tblReceipts WHERE CustID = ?",
         {}, true},
    }};
    return table;
}

const CommandEntry& entry(Command command)
{
    // Safe lookup requires the table to hold exactly kCommandCount entries, one for each
    // enumerator.
    return commands()[static_cast<std::size_t>(command)];
}

std::unique_ptr<DataReport>& theInstance()
{
    // Starts empty; anything left at program exit is destroyed with it.
    static std::unique_ptr<DataReport> environment;
    return environment;
}

}  // namespace

QString commandName(Command command)
{
    return QString::fromLatin1(entry(command).name);
}

QString recordsetName(Command command)
{
    // For example, cmdVendor gives "rscmdVendor".
    return QStringLiteral("rs") + commandName(command);
}

bool takesKey(Command command)
{
    return entry(command).keyed;
}

DataReport::DataReport(const std::filesystem::path& installationFolder)
{
    // Only the source and the password are stored here; the connection opens in run.
    conReport.setDataSource(settings::databaseFile(installationFolder),
                            settings::databasePassword(installationFolder));
}

DataReport::~DataReport()
{
    // Each recordset still held is closed before the array releases it.
    for (auto& recordset : recordsets_) {
        if (recordset)
            recordset->Close();
    }
}

DataReport& DataReport::instance()
{
    auto& environment = theInstance();
    // Created lazily. exists() lets callers ask about it without creating it.
    if (!environment)
        environment = std::make_unique<DataReport>(installationPath());
    return *environment;
}

void DataReport::release()
{
    theInstance().reset();
}

bool DataReport::exists()
{
    return theInstance() != nullptr;
}

void DataReport::run(Command command, const QString& key)
{
    const CommandEntry& statement = entry(command);
    ado::Parameters values;
    const ado::DateTime now = ado::DateTime::now();
    // For cmd10DaySchedule this gives [now - 1 day, now + 10 days], bound in order to BETWEEN ?
    // AND ?.
    for (const int days : statement.nowDays)
        values.emplace_back(now.addDays(days));
    // The key goes last; the keyed commands carry no dates, so it fills their only placeholder.
    if (statement.keyed)
        values.emplace_back(key.toStdString());

    // The connection is opened only when closed, so it stays open from one run to the next.
    if (!conReport.isOpen())
        conReport.Open();
    ado::RecordsetPtr rows = conReport.Execute(statement.sql, values);
    // A failed or empty Execute throws before close, so recordsets_ keeps whatever it held.
    if (!rows)
        throw ado::AdoError(ado::kUnspecifiedError, "The command returned no recordset.");
    // The old recordset is closed and dropped only once the new rows exist.
    close(command);
    recordsets_[static_cast<std::size_t>(command)] = std::move(rows);
}

bool DataReport::isOpen(Command command) const
{
    return recordsets_[static_cast<std::size_t>(command)] != nullptr;
}

void DataReport::close(Command command)
{
    auto& recordset = recordsets_[static_cast<std::size_t>(command)];
    if (recordset)
        recordset->Close();
    // After this, isOpen reports false even if nothing was open.
    recordset.reset();
}

std::shared_ptr<const ado::Recordset> DataReport::recordset(Command command) const
{
    return recordsets_[static_cast<std::size_t>(command)];
}

}  // namespace reports
