/*
 * Describes each kennel table as plain data (named columns of a Kind plus its indexes) and turns
 * those definitions into the engine's CREATE TABLE and CREATE INDEX text. Table builders assemble
 * their column lists from runs of names that share a kind. createDeliveredSchema writes the ten
 * delivered tables into a new file in one transaction. addMissingIndexes later compares an
 * existing file's index names with these definitions and adds the ones it lacks. It reports each
 * index the engine refuses, and for a unique index it lists the key values that rows already
 * share.
 */
#include "library/schema.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <strings.h>

namespace kennel::schema {
namespace {

using K = Kind;

// Columns that share one kind, in order.
std::vector<Column> run(std::initializer_list<std::string_view> names, Kind kind)
{
    // Each name is paired with the one kind, and the order of names is kept, so the table's column
    // order follows the listing.
    std::vector<Column> columns;
    for (const auto name : names)
        columns.push_back({name, kind});
    return columns;
}

// Appends the runs in the order given; e.g. the runs {ID}, {UserID, UserName, Passcode} give the
// four columns ID, UserID, UserName, Passcode.
std::vector<Column> join(std::initializer_list<std::vector<Column>> runs)
{
    std::vector<Column> columns;
    for (const auto& part : runs)
        columns.insert(columns.end(), part.begin(), part.end());
    return columns;
}

const std::vector<Column>& addressRun()
{
    // Built once on the first call; join copies it, so each table that uses it gets its own five
    // Text columns.
    static const auto columns = run({"Add1", "Add2", "City", "State", "Zip"}, K::Text);
    return columns;
}

Index uniqueKey(std::string_view column)
{
    // A one-column unique index; for tblBookings, uniqueKey("BookingID") ends up named
    // tblBookings_BookingID.
    return {{column}, true};
}

Table bookings()
{
    // Three indexes: the unique BookingID key, the pair (Departed, Client), named
    // tblBookings_Departed_Client, and DepartDate alone.
    return {"tblBookings", join({
        run({"ID"}, K::Counter),
        run({"BookingID", "Client", "CustID", "Breed", "Sex"}, K::Text),
        run({"Age"}, K::Integer),
        run({"PetName", "DogCat", "Vet", "AgvAnimals", "AgvPeople", "Bites", "Hyper", "Shy",
             "Attention", "Friendly", "Seperate", "DayCare"}, K::Text),
        run({"ArriveDate"}, K::Date),
        run({"ArriveTime"}, K::Text),
        run({"DepartDate"}, K::Date),
        run({"DepartTime", "Medication", "Feed", "BookedBy", "RunCage", "XtraText1", "Rabies",
             "Parvo", "Distemper", "Bordetella", "Heartworm", "Fecal"}, K::Text),
        run({"XtraSng2"}, K::Money),
        run({"Notes"}, K::Text),
        run({"Departed"}, K::FlagNo),
        run({"Vacs"}, K::Text),
    }), {uniqueKey("BookingID"), {{"Departed", "Client"}}, {{"DepartDate"}}}};
}

Table clients()
{
    return {"tblClients", join({
        run({"ID"}, K::Counter),
        run({"CustID", "LName", "FName"}, K::Text),
        addressRun(),
        run({"HPhone", "OPhone", "Email", "Notes", "XtraText1", "Vet", "FullName"}, K::Text),
        run({"BalDue", "TotalPaid"}, K::MoneyZero),
        run({"Days"}, K::IntegerZero),
        run({"LastDate"}, K::Date),
        run({"AddDate"}, K::DateNow),
    }), {uniqueKey("CustID"), {{"LName"}}}};
}

Table vets()
{
    return {"tblVets", join({
        run({"ID"}, K::Counter),
        run({"VetID", "VetName", "Clinic"}, K::Text),
        addressRun(),
        run({"OPhone", "CPhone", "Email", "Notes"}, K::Text),
    }), {uniqueKey("VetID"), {{"VetName", "Clinic"}}}};
}

Table vendor()
{
    return {"tblVendor", join({
        run({"ID"}, K::Counter),
        run({"VendorID"}, K::KeyText),
        run({"Vendor", "VendorType"}, K::Text),
        addressRun(),
        run({"Country", "Phone1", "Phone2", "Phone3", "Email", "WebURL", "Contact"}, K::Text),
        run({"Shipping", "Handling", "OtherCost"}, K::MoneyZero),
        run({"Shipper", "Notes", "Remarks"}, K::Text),
        run({"AddDate"}, K::DateNow),
        run({"ModDate"}, K::Date),
    }), {uniqueKey("VendorID"), {{"Vendor"}}}};
}

Table grooming()
{
    return {"tblGrooming", join({
        run({"ID"}, K::Counter),
        run({"GroomID"}, K::KeyText),
        run({"Customer", "CustID", "Phone1", "Phone2", "Phone3"}, K::Text),
        addressRun(),
        run({"VetName", "VetPhone", "Contact", "ContactPhone", "PetName", "PetType", "PetSize"}, K::Text),
        run({"PetAge"}, K::IntegerZero),
        run({"Sex", "PetColor", "Tattoo", "Chip", "GroomCode"}, K::Text),
        run({"DateIn"}, K::Date),
        run({"TimeIn"}, K::Text),
        run({"DateOut"}, K::Date),
        run({"TimeOut"}, K::Text),
        run({"Vet", "Accessories", "Food", "Basic", "Standard", "Deluxe", "Exercise", "TheWorks",
             "BrushBath", "BrushOnly", "Matt", "Oil", "FaceFeetTail", "MedBath", "Flea", "Teeth",
             "Nails", "Transport", "BasicCut", "StandardCut", "ShowCut", "SpecialCut", "OtherFee",
             "SubTotal", "Tax", "GroomTotal"}, K::MoneyZero),
        run({"LegsScissors", "LegsDeMat", "LegsBands", "BodyBands", "BodyPoms", "BodyOther",
             "OtherBody", "FaceClean", "FaceMustache", "FaceGoatee", "FeetPretty", "FeetRound",
             "FeetOther", "OtherFeet", "Tail", "Ears", "RegBlade", "StripBlade", "Notes", "Remarks",
             "Groomer", "Breed"}, K::Text),
        run({"AddDate"}, K::DateNow),
        run({"ModDate"}, K::Date),
    }), {uniqueKey("GroomID")}};
}

Table groomCopies()
{
    // No Counter column and no indexes: the Table's index list stays at its empty default.
    return {"TblGroom", run({"CustID", "Customer", "Phone1"}, K::Text)};
}

Table invoices()
{
    return {"tblInvoices", join({
        run({"ID"}, K::Counter),
        run({"InvoiceID", "Client"}, K::Text),
        addressRun(),
        run({"PetName", "Notes"}, K::Text),
        run({"BoardFee", "Feed", "Vet", "Accessory", "Other", "SubTotal", "TotalBoard", "Tax",
             "PastDue", "InvTotal", "AmtPaid", "BalDue"}, K::Money),
        run({"Days"}, K::Integer),
        run({"OtherCharges"}, K::Text),
        run({"Training"}, K::Money),
        run({"ClientID"}, K::Text),
        run({"InvDate"}, K::Date),
        run({"XtraSng1", "XtraSng2"}, K::Money),
    }), {uniqueKey("InvoiceID"), {{"InvDate"}}}};
}

Table receipts()
{
    return {"tblreceipts", join({
        run({"ID"}, K::Counter),
        run({"ReceiptID", "Client"}, K::Text),
        addressRun(),
        run({"Payment", "BalDue"}, K::Money),
        run({"CustID", "PayType"}, K::Text),
        run({"PayDate"}, K::Date),
    }), {uniqueKey("ReceiptID"), {{"CustID"}}, {{"PayDate"}}}};
}

Table users()
{
    return {"tblUsers", join({
        run({"ID"}, K::Counter),
        run({"UserID", "UserName", "Passcode"}, K::Text),
    }), {uniqueKey("UserID"), {{"UserName"}}}};
}

Table config()
{
    // Holds neither a Counter column nor any index.
    return {"tblConfig", join({
        run({"MFID", "Company"}, K::Text),
        addressRun(),
        run({"OPhone", "Email"}, K::Text),
        run({"SmallDogFee", "MediumDogFee", "LargeDogFee", "CatFee", "DefaultDogFee",
             "DayCareFee", "TaxRate", "XtraSng2"}, K::Money),
    })};
}

Table feed()
{
    // Not among the delivered tables: findTable is the only way to reach it, and neither
    // createDeliveredSchema nor addMissingIndexes touches it.
    return {"tblFeed", join({
        run({"ID"}, K::Counter),
        run({"FeedID"}, K::KeyText),
        run({"FeedName", "FeedType", "FeedBrand", "FeedSize"}, K::Text),
        run({"OnHand", "Used", "OnOrder", "ReOrder"}, K::IntegerZero),
        run({"Vendor"}, K::Text),
        addressRun(),
        run({"Country", "Phone1", "Phone2", "Phone3", "Email", "WebURL", "Contact"}, K::Text),
        run({"Cost", "Shipping", "Handling", "OtherCost", "TotalCost"}, K::MoneyZero),
        run({"Shipper", "Notes", "Remarks"}, K::Text),
        run({"AddDate"}, K::DateNow),
        run({"ModDate"}, K::Date),
    })};
}

Table inventory()
{
    return {"tblInventory", join({
        run({"ID"}, K::Counter),
        run({"ItemID"}, K::KeyText),
        run({"ItemName", "ItemType", "ItemModel", "ItemColor", "ItemLength", "LengthUnit"}, K::Text),
        run({"QuantityOrdered", "QuantityUsed", "QuantityOnHand", "ReOrderQuantity"}, K::IntegerZero),
        run({"BackOrder", "Vendor", "Contact", "Phone1", "Phone2"}, K::Text),
        addressRun(),
        run({"OrderDate", "ReceiveDate", "DateExpected"}, K::Date),
        run({"Location", "Taxable"}, K::Text),
        run({"Cost", "Handling", "OtherCost", "Tax", "SubTotal", "TotalCost", "RetailPrice",
             "CurrentValue", "ShippingCost"}, K::MoneyZero),
        run({"Shipper", "Notes", "Remarks"}, K::Text),
        run({"AddDate"}, K::DateNow),
        run({"ModDate"}, K::Date),
    })};
}

Table equipment()
{
    return {"tblEquipment", join({
        run({"ID"}, K::Counter),
        run({"EquipmentID"}, K::KeyText),
        run({"EquipName", "EquipType"}, K::Text),
        run({"Quantity"}, K::IntegerZero),
        run({"Vendor", "Contact", "Phone1", "Phone2"}, K::Text),
        addressRun(),
        run({"MaintSchedule", "MaintType", "Model", "SerialNumber"}, K::Text),
        run({"DateIn", "DateOut"}, K::Date),
        run({"Cost", "CurrentValue", "OtherFee", "SubTotal", "Tax"}, K::MoneyZero),
        run({"Notes", "Remarks"}, K::Text),
        run({"AddDate"}, K::DateNow),
        run({"ModDate"}, K::Date),
    })};
}

const std::vector<Table>& allTables()
{
    // A copy of the ten delivered tables with three more added, built once on the first call and
    // then shared.
    static const std::vector<Table> tables = [] {
        auto list = deliveredTables();
        list.push_back(feed());
        list.push_back(inventory());
        list.push_back(equipment());
        return list;
    }();
    return tables;
}

}  // namespace

const std::vector<Table>& deliveredTables()
{
    // The order here is the order createDeliveredSchema creates the tables in.
    static const std::vector<Table> tables = {bookings(), clients(), vets(), vendor(), grooming(),
                                              groomCopies(), invoices(), receipts(), users(),
                                              config()};
    return tables;
}

const Table* findTable(std::string_view name)
{
    const auto& tables = allTables();
    // Lengths are compared first, so strncasecmp over that length is a whole-name match without
    // regard to case: "TBLFEED" finds tblFeed, but "tblFee" finds nothing.
    const auto found = std::find_if(tables.begin(), tables.end(), [name](const Table& table) {
        return table.name.size() == name.size() &&
               strncasecmp(table.name.data(), name.data(), name.size()) == 0;
    });
    // The pointer is into a static vector and stays valid for the rest of the process.
    return found == tables.end() ? nullptr : &*found;
}

std::string columnClause(const Column& column)
{
    std::string clause(column.name);
    // Each Kind has its case; only a value outside the enum reaches the bare name returned after
    // the switch.
    switch (column.kind) {
    // AUTOINCREMENT is what keeps a deleted row's ID from being handed out again.
    case K::Counter: return clause + " INTEGER PRIMARY KEY AUTOINCREMENT";
    case K::KeyText: return clause + " TEXT NOT NULL COLLATE NOCASE";
    case K::Text: return clause + " TEXT COLLATE NOCASE";
    case K::Integer: return clause + " INTEGER";
    case K::IntegerZero: return clause + " INTEGER NOT NULL DEFAULT 0";
    case K::Money: return clause + " REAL";
    case K::MoneyZero: return clause + " REAL NOT NULL DEFAULT 0";
    case K::Date: return clause + " DATETIME";
    // Uses the local clock, to match the "YYYY-MM-DD HH:MM:SS" local text that Date columns hold.
    case K::DateNow: return clause + " DATETIME NOT NULL DEFAULT (datetime('now','localtime'))";
    case K::FlagNo: return clause + " TEXT COLLATE NOCASE DEFAULT 'NO'";
    }
    return clause;
}

std::string indexName(const Table& table, const Index& index)
{
    std::string name(table.name);
    // E.g. table tblReceipts with column PayDate gives tblReceipts_PayDate; addMissingIndexes
    // looks for this exact name, in lower case, to decide whether an index exists.
    for (const auto column : index.columns)
        name += "_" + std::string(column);
    return name;
}

std::string indexStatement(const Table& table, const Index& index)
{
    std::string list;
    for (const auto column : index.columns)
        list += (list.empty() ? "" : ", ") + std::string(column);
    // E.g. "CREATE INDEX tblVets_VetName_Clinic ON tblVets (VetName, Clinic)"; with unique set,
    // the text starts "CREATE UNIQUE INDEX".
    return std::string(index.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + indexName(table, index) + " ON " +
           std::string(table.name) + " (" + list + ")";
}

std::vector<std::string> indexStatements(const Table& table)
{
    std::vector<std::string> statements;
    for (const auto& index : table.indexes)
        statements.push_back(indexStatement(table, index));
    return statements;
}

std::string createStatement(const Table& table)
{
    // E.g. users gives "CREATE TABLE tblUsers (ID INTEGER PRIMARY KEY AUTOINCREMENT, UserID TEXT
    // COLLATE NOCASE, UserName TEXT COLLATE NOCASE, Passcode TEXT COLLATE NOCASE)".
    std::string sql = "CREATE TABLE " + std::string(table.name) + " (";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (i > 0)
            sql += ", ";
        sql += columnClause(table.columns[i]);
    }
    return sql + ")";
}

void createDeliveredSchema(ado::Connection& connection)
{
    // A single transaction means a failure leaves the file with none of the tables rather than
    // some of them.
    connection.BeginTrans();
    try {
        for (const auto& table : deliveredTables()) {
            // Each table is made before its indexes, since an index statement names a table that
            // must already exist.
            connection.Execute(createStatement(table));
            for (const auto& index : indexStatements(table))
                connection.Execute(index);
        }
        connection.CommitTrans();
    } catch (...) {
        // Undoes every table and index made so far, then passes the same exception to the caller
        // unchanged.
        connection.RollbackTrans();
        throw;
    }
}

namespace {

// The names of the file's tables or indexes, in lower case (the engine matches them so).
std::set<std::string> namesOf(ado::Connection& connection, const char* type)
{
    std::set<std::string> names;
    // The type is bound as a parameter, so the same query lists either tables or indexes.
    const auto rows = connection.Execute("SELECT lower(name) AS name FROM sqlite_master WHERE type = ?", {type});
    for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext())
        names.insert(rows->Field("name").toString());
    return names;
}

std::string lowered(std::string_view text)
{
    std::string lower(text);
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The values of the index's columns that more than one row shares, in order.
std::vector<std::string> sharedKeys(ado::Connection& connection, const Table& table, const Index& index)
{
    // Rows whose key is empty may share it: a unique index lets them.
    std::string shown;
    // For columns Departed and Client, the three pieces become "Departed || ' / ' || Client",
    // "Departed, Client" and "Departed IS NOT NULL AND Client IS NOT NULL".
    std::string groups;
    std::string filled;
    for (const auto column : index.columns) {
        const std::string name(column);
        shown += (shown.empty() ? "" : " || ' / ' || ") + name;
        groups += (groups.empty() ? "" : ", ") + name;
        filled += (filled.empty() ? "" : " AND ") + name + " IS NOT NULL";
    }
    // Each result row is one key that occurs more than once, shown a single time, so a key held by
    // three rows gives one entry.
    const auto rows = connection.Execute("SELECT " + shown + " AS Shared FROM " + std::string(table.name) + " WHERE " +
                                         filled + " GROUP BY " + groups + " HAVING COUNT(*) > 1 ORDER BY " + groups);
    std::vector<std::string> keys;
    for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext())
        keys.push_back(rows->Field("Shared").toString());
    return keys;
}

}  // namespace

std::vector<LeftOutIndex> addMissingIndexes(ado::Connection& connection)
{
    const std::set<std::string> tables = namesOf(connection, "table");
    const std::set<std::string> indexes = namesOf(connection, "index");
    std::vector<std::pair<const Table*, const Index*>> missing;
    for (const auto& table : deliveredTables()) {
        // A table the file does not hold is skipped, so its indexes are neither made nor reported.
        if (!tables.contains(lowered(table.name)))
            continue;
        for (const auto& index : table.indexes) {
            // Names are compared in lower case on both sides, so an index whose stored name
            // differs only in case counts as present.
            if (!indexes.contains(lowered(indexName(table, index))))
                missing.emplace_back(&table, &index);
        }
    }
    std::vector<LeftOutIndex> leftOut;
    // When nothing is missing, no transaction begins and the file is not written.
    if (missing.empty())
        return leftOut;

    connection.BeginTrans();
    try {
        for (const auto& [table, index] : missing) {
            try {
                // Only an AdoError is caught here; any other exception reaches the outer handler,
                // which rolls back every index made so far.
                connection.Execute(indexStatement(*table, *index));
            } catch (const ado::AdoError& error) {
                // A failed statement undoes only itself: the other indexes still come.
                LeftOutIndex out{std::string(table->name), indexName(*table, *index), {}, error.description()};
                // Shared keys are looked up for unique indexes only. The lookup runs inside the
                // same transaction, and if it throws, the whole call rolls back.
                if (index->unique)
                    out.sharedKeys = sharedKeys(connection, *table, *index);
                leftOut.push_back(std::move(out));
            }
        }
        // Commits the indexes that were made, even when some were left out.
        connection.CommitTrans();
    } catch (...) {
        connection.RollbackTrans();
        throw;
    }
    return leftOut;
}

}  // namespace kennel::schema
