// The report commands over a real database: their rows, order, clock windows
// and computed columns.

#include "app/reports/DataReport.h"
#include "tests/app/reports/ReportTesting.h"

#include <fstream>

using namespace reports;
using report_testing::nowAwayFromMidnight;
using report_testing::ReportTest;

namespace {

// The column is found by its header, and its text is collected for every row; a missing column
// fails the test but still yields one empty string per row, so the row count can still be
// compared.
std::vector<std::string> column(const ado::Recordset& rows, const std::string& name)
{
    std::vector<std::string> values;
    const auto& columns = rows.columns();
    std::size_t index = 0;
    while (index < columns.size() && columns[index] != name)
        ++index;
    EXPECT_LT(index, columns.size()) << "no column " << name;
    for (std::size_t row = 0; row < rows.rowCount(); ++row)
        values.push_back(index < columns.size() ? rows.value(row, index).toString() : std::string());
    return values;
}

// The recordset is fetched after the run, so it holds that run's rows.
std::vector<std::string> run(Command command, const QString& key = {})
{
    DataReport::instance().run(command, key);
    return column(*DataReport::instance().recordset(command), "BookingID");
}

class DataReportTest : public ReportTest {
protected:
    // Values are bound to the placeholders in order; departed defaults to NO and the client is
    // fixed.
    void book(const std::string& id, const ado::DateTime& arrive, const std::string& dogCat,
              const std::string& departed = "NO")
    {
        database.execute("INSERT INTO tblBookings (BookingID, DogCat, ArriveDate, Departed, Client) "
                         "VALUES (?, ?, ?, ?, 'Client')",
                         {id, dogCat, arrive, departed});
    }
};

}  // namespace

TEST_F(DataReportTest, SchedulesReachFromADayAgoAndOrderByTypeDescendingThenArrival)
{
    // Midnight of a time kept away from midnight, so "today" cannot roll over between booking and
    // running.
    const ado::DateTime today = nowAwayFromMidnight().midnight();
    book("B-1", today.addDays(-1), "Dog");
    book("B-2", today, "Cat");
    book("B-3", today.addDays(10), "Dog");
    book("B-4", today.addDays(11), "Dog");
    // B-1, at yesterday's midnight, is more than a day before the current time and appears in no
    // schedule. The order "dog", "Dog", "Cat" is a descending case-sensitive text order with
    // lowercase above uppercase, and the two Dog rows follow arrival.
    book("B-5", today.addDays(2), "dog");

    EXPECT_EQ(run(Command::cmdSchedToday), (std::vector<std::string>{"B-2"}));
    EXPECT_EQ(run(Command::cmd10DaySchedule), (std::vector<std::string>{"B-5", "B-3", "B-2"}));
    EXPECT_EQ(run(Command::cmd30DaySchedule), (std::vector<std::string>{"B-5", "B-3", "B-4", "B-2"}));
}

TEST_F(DataReportTest, OccupancyCountsBookingsNotDepartedArrivingWithinADayInKeyTextOrder)
{
    const ado::DateTime today = nowAwayFromMidnight().midnight();
    book("B-9", today.addDays(1), "Dog");
    book("B-10", today.addDays(-3), "Cat", "no");
    book("B-11", today.addDays(-1), "Dog", "YES");
    // B-11 has departed and B-12 arrives more than a day ahead. B-10 counts with Departed "no", so
    // that match ignores case, and "B-10" sorts before "B-9" as text.
    book("B-12", today.addDays(2), "Dog");

    EXPECT_EQ(run(Command::cmdOccupancy), (std::vector<std::string>{"B-10", "B-9"}));
}

TEST_F(DataReportTest, AKeyMatchesWithoutRegardToCaseAndAnUnknownKeyGivesNoRow)
{
    book("B-7", ado::DateTime{2026, 3, 5, 0, 0, 0}, "Dog");
    EXPECT_EQ(run(Command::cmdProfile, QStringLiteral("b-7")), (std::vector<std::string>{"B-7"}));
    EXPECT_TRUE(run(Command::cmdProfile, QStringLiteral("B-404")).empty());
    // An unknown key leaves the command open with an empty recordset.
    EXPECT_TRUE(DataReport::instance().isOpen(Command::cmdProfile));
}

TEST_F(DataReportTest, KeysAreBoundNeverSpliced)
{
    book("B-1", ado::DateTime{2026, 3, 5, 0, 0, 0}, "Dog");
    // A key that would widen a spliced WHERE clause matches nothing, and the table keeps its one
    // row.
    EXPECT_TRUE(run(Command::cmdProfile, QStringLiteral("x' OR '1'='1")).empty());
    EXPECT_EQ(database.count("tblBookings"), 1);
}

TEST_F(DataReportTest, InvoiceGivesBothAddressesAndTheProfilesAddressLine)
{
    database.execute("INSERT INTO tblConfig (Company, Add1, Add2, City, State, Zip) "
                     "VALUES ('Happy Tails', '1 Main St', NULL, 'Springfield', 'IL', '62701')");
    database.execute("INSERT INTO tblInvoices (InvoiceID, Client, Add1, City, State, Zip, BoardFee) "
                     "VALUES ('I-1', 'Jane Smith', '9 Elm St', 'Shelbyville', 'IL', NULL, 25)");

    // The invoice row joins the invoice with the profile, so shared column names are read
    // qualified by their table.
    auto& environment = DataReport::instance();
    environment.run(Command::cmdInvoice, QStringLiteral("i-1"));
    auto rows = environment.recordset(Command::cmdInvoice);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->Field("tblInvoices.Add1").toString(), "9 Elm St");
    EXPECT_EQ(rows->Field("tblConfig.Add1").toString(), "1 Main St");
    EXPECT_EQ(rows->Field("tblInvoices.City").toString(), "Shelbyville");
    EXPECT_EQ(rows->Field("tblConfig.City").toString(), "Springfield");
    EXPECT_TRUE(rows->Field("tblInvoices.Zip").isNull());
    EXPECT_EQ(rows->Field("Company").toString(), "Happy Tails");
    EXPECT_EQ(rows->Field("Client").toString(), "Jane Smith");
    // CompanyAddress is "City, State  Zip" with two spaces before the zip; with State null the
    // other parts still join, giving "Springfield,   62701".
    EXPECT_EQ(rows->Field("CompanyAddress").toString(), "Springfield, IL  62701");

    // A Null part leaves the rest of the line.
    database.execute("UPDATE tblConfig SET State = NULL");
    environment.run(Command::cmdInvoice, QStringLiteral("I-1"));
    EXPECT_EQ(environment.recordset(Command::cmdInvoice)->Field("CompanyAddress").toString(),
              "Springfield,   62701");

    environment.run(Command::cmdInvoice, QStringLiteral("I-404"));
    EXPECT_EQ(environment.recordset(Command::cmdInvoice)->RecordCount(), 0);
}

TEST_F(DataReportTest, ReceiptGivesAddressesWithOneBlankAndTheNewBalance)
{
    database.execute("INSERT INTO tblConfig (Company, City, State, Zip) "
                     "VALUES ('Happy Tails', 'Springfield', 'IL', '62701')");
    database.execute("INSERT INTO tblReceipts (ReceiptID, CustID, Client, Add1, City, State, Zip, "
                     "BalDue, Payment) VALUES ('P-1', 'C-1', 'Jane', '9 Elm St', 'Shelbyville', 'IL', "
                     "NULL, 100.1, 40.05)");

    auto& environment = DataReport::instance();
    environment.run(Command::cmdReceipt, QStringLiteral("P-1"));
    auto rows = environment.recordset(Command::cmdReceipt);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->Field("tblReceipts.Add1").toString(), "9 Elm St");
    EXPECT_TRUE(rows->Field("tblConfig.Add1").isNull());
    // The customer line puts one space before the zip, so a null zip leaves "Shelbyville, IL "
    // with a trailing space.
    EXPECT_EQ(rows->Field("CustAddress").toString(), "Shelbyville, IL ");
    EXPECT_EQ(rows->Field("CompanyAddress").toString(), "Springfield, IL 62701");
    // NewBalance is BalDue minus Payment: 100.1 - 40.05 = 60.05, compared with double tolerance.
    EXPECT_DOUBLE_EQ(rows->Field("NewBalance").toDouble(), 60.05);
}

TEST_F(DataReportTest, InvoiceAndReceiptGiveOneRowPerProfileRow)
{
    database.execute("INSERT INTO tblInvoices (InvoiceID) VALUES ('I-1')");
    database.execute("INSERT INTO tblReceipts (ReceiptID) VALUES ('P-1')");
    // Zero profiles give no rows and two give two, so the profile is joined per row rather than
    // looked up once.
    const struct {
        int profiles;
        long rows;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profiles);
        database.execute("DELETE FROM tblConfig");
        for (int i = 0; i < c.profiles; ++i)
            database.execute("INSERT INTO tblConfig (Company) VALUES ('Happy Tails')");
        auto& environment = DataReport::instance();
        environment.run(Command::cmdInvoice, QStringLiteral("I-1"));
        environment.run(Command::cmdReceipt, QStringLiteral("P-1"));
        EXPECT_EQ(environment.recordset(Command::cmdInvoice)->RecordCount(), c.rows);
        EXPECT_EQ(environment.recordset(Command::cmdReceipt)->RecordCount(), c.rows);
    }
}

TEST_F(DataReportTest, ConnectionOpensAtTheFirstCommandAndHoldsNoLockAfterIt)
{
    auto& environment = DataReport::instance();
    // The connection already points at the test database file but stays closed until a command
    // runs.
    EXPECT_FALSE(environment.conReport.isOpen());
    EXPECT_EQ(environment.conReport.dataSource(), database.file());
    environment.run(Command::cmdVendor);
    EXPECT_TRUE(environment.conReport.isOpen());

    // Another connection writes at once while the rows stay open.
    database.execute("INSERT INTO tblVendor (VendorID) VALUES ('V-1')");
    // The open recordset still holds the rows read before the insert; only a new run sees the
    // added vendor.
    EXPECT_EQ(environment.recordset(Command::cmdVendor)->RecordCount(), 0);
    environment.run(Command::cmdVendor);
    EXPECT_EQ(environment.recordset(Command::cmdVendor)->RecordCount(), 1);

    environment.close(Command::cmdVendor);
    EXPECT_FALSE(environment.isOpen(Command::cmdVendor));
    // Closing a command drops its recordset, so recordset() returns null.
    EXPECT_EQ(environment.recordset(Command::cmdVendor), nullptr);
}

TEST_F(DataReportTest, AConnectionThatCannotOpenFailsTheCommandAndLeavesItClosed)
{
    // The password in this config file is not accepted by the database, so opening the connection
    // fails, the command throws, and the command stays closed.
    std::ofstream(database.folder() / "woofinch.conf") << "database_password = not-it\n";
    // A separate environment over that folder, apart from the shared instance used above.
    DataReport environment(database.folder());
    EXPECT_THROW(environment.run(Command::cmdPastDue), ado::AdoError);
    EXPECT_FALSE(environment.isOpen(Command::cmdPastDue));
}
