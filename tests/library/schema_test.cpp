/*
 * Checks the tables, columns, collation, defaults and indexes that a fresh test database is
 * delivered with, plus the schema module's table lookup and its index repair. TempDatabase
 * supplies each file, and columnsOf reads column lists. The index helpers list a file's own
 * indexes, drop them, and call kennel::schema::addMissingIndexes on a separately opened
 * connection, whose result lists the unique indexes it had to leave out.
 */
#include "library/schema.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace testing_support;

namespace {

std::vector<std::string> columnsOf(TempDatabase& database, const std::string& table)
{
    std::vector<std::string> names;
    const auto info = database.execute("PRAGMA table_info(" + table + ")");
    if (!info)
        return names;
    // Column 1 of table_info is the column name; rows come in declared order.
    for (std::size_t row = 0; row < info->rowCount(); ++row)
        names.push_back(info->value(row, 1).toString());
    return names;
}

}  // namespace

// Columns must match exactly and in order; tblVendor and tblGrooming are checked by count only,
// and the three tables that only the creator members make must be absent.
TEST(Schema, DeliversEveryTableAndColumnInOrder)
{
    TempDatabase database;
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"tblBookings", {"ID", "BookingID", "Client", "CustID", "Breed", "Sex", "Age", "PetName",
                         "DogCat", "Vet", "AgvAnimals", "AgvPeople", "Bites", "Hyper", "Shy",
                         "Attention", "Friendly", "Seperate", "DayCare", "ArriveDate", "ArriveTime",
                         "DepartDate", "DepartTime", "Medication", "Feed", "BookedBy", "RunCage",
                         "XtraText1", "Rabies", "Parvo", "Distemper", "Bordetella", "Heartworm",
                         "Fecal", "XtraSng2", "Notes", "Departed", "Vacs"}},
        {"tblClients", {"ID", "CustID", "LName", "FName", "Add1", "Add2", "City", "State", "Zip",
                        "HPhone", "OPhone", "Email", "Notes", "XtraText1", "Vet", "FullName",
                        "BalDue", "TotalPaid", "Days", "LastDate", "AddDate"}},
        {"tblVets", {"ID", "VetID", "VetName", "Clinic", "Add1", "Add2", "City", "State", "Zip",
                     "OPhone", "CPhone", "Email", "Notes"}},
        {"TblGroom", {"CustID", "Customer", "Phone1"}},
        {"tblInvoices", {"ID", "InvoiceID", "Client", "Add1", "Add2", "City", "State", "Zip",
                         "PetName", "Notes", "BoardFee", "Feed", "Vet", "Accessory", "Other",
                         "SubTotal", "TotalBoard", "Tax", "PastDue", "InvTotal", "AmtPaid", "BalDue",
                         "Days", "OtherCharges", "Training", "ClientID", "InvDate", "XtraSng1",
                         "XtraSng2"}},
        {"tblreceipts", {"ID", "ReceiptID", "Client", "Add1", "Add2", "City", "State", "Zip",
                         "Payment", "BalDue", "CustID", "PayType", "PayDate"}},
        {"tblUsers", {"ID", "UserID", "UserName", "Passcode"}},
        {"tblConfig", {"MFID", "Company", "Add1", "Add2", "City", "State", "Zip", "OPhone", "Email",
                       "SmallDogFee", "MediumDogFee", "LargeDogFee", "CatFee", "DefaultDogFee",
                       "DayCareFee", "TaxRate", "XtraSng2"}},
    };
    for (const auto& [table, columns] : expected) {
        SCOPED_TRACE(table);
        EXPECT_EQ(columnsOf(database, table), columns);
    }
    EXPECT_EQ(columnsOf(database, "tblVendor").size(), 24u);
    EXPECT_EQ(columnsOf(database, "tblGrooming").size(), 79u);
    for (const char* absent : {"tblFeed", "tblInventory", "tblEquipment"})
        EXPECT_TRUE(columnsOf(database, absent).empty()) << absent;
}

TEST(Schema, NamesMatchWithoutRegardToCase)
{
    TempDatabase database;
    database.execute("INSERT INTO TblReceipts (ReceiptID) VALUES ('P-1')");
    EXPECT_EQ(database.scalar("SELECT ReceiptID FROM tblreceipts"), "P-1");
    database.execute("INSERT INTO tblConfig (OPHone) VALUES ('555')");
    EXPECT_EQ(database.scalar("SELECT OPhone FROM tblConfig"), "555");
    database.execute("INSERT INTO tblBookings (HeartWorm) VALUES ('YES')");
    EXPECT_EQ(database.scalar("SELECT Heartworm FROM TblBookings"), "YES");
    database.execute("INSERT INTO tblGrooming (GroomID, LegsDemat, Medbath) VALUES ('G-1', 'NO', 2)");
    // Medbath was given 2 but reads back as "2.0", so that column stores reals; LegsDemat keeps
    // the text NO.
    EXPECT_EQ(database.scalar("SELECT LegsDeMat || MedBath FROM tblGrooming"), "NO2.0");
}

TEST(Schema, TextComparesAndSortsWithoutRegardToCase)
{
    TempDatabase database;
    for (const char* name : {"Evans", "de Vries", "Dale"})
        database.execute("INSERT INTO tblClients (LName) VALUES (?)", {name});
    const auto rows = database.execute("SELECT LName FROM tblClients ORDER BY LName");
    std::vector<std::string> order;
    for (std::size_t row = 0; row < rows->rowCount(); ++row)
        order.push_back(rows->value(row, 0).toString());
    // Plain binary order would give Dale, Evans, de Vries, because capitals sort before lowercase;
    // "de Vries" second shows that LName sorts without regard to case, and the = 'EVANS' match
    // shows the same for equality.
    EXPECT_EQ(order, (std::vector<std::string>{"Dale", "de Vries", "Evans"}));
    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM tblClients WHERE LName = 'EVANS'"), "1");
}

TEST(Schema, NewRowsReadTheDefaultsThatWorkingPathsRelyOn)
{
    TempDatabase database;
    database.execute("INSERT INTO tblBookings (BookingID) VALUES ('B-1')");
    database.execute("INSERT INTO tblClients (CustID) VALUES ('C-1')");
    // A booking is not departed until marked, so new rows default to "NO".
    EXPECT_EQ(database.scalar("SELECT Departed FROM tblBookings"), "NO");
    const auto client = database.execute("SELECT * FROM tblClients");
    EXPECT_EQ(client->Field("BalDue").toDouble(), 0.0);
    EXPECT_EQ(client->Field("TotalPaid").toDouble(), 0.0);
    EXPECT_EQ(client->Field("Days").toInt(), 0);
    const auto added = client->Field("AddDate").toDateTime();
    ASSERT_TRUE(added);
    // AddDate is stamped at insert, checked only to be no older than a day.
    EXPECT_LE(ado::DateTime::now().addDays(-1), *added);
}

TEST(Schema, CounterIsNeverGivenAgain)
{
    TempDatabase database;
    for (const char* key : {"C-1", "C-2", "C-3"})
        database.execute("INSERT INTO tblClients (CustID) VALUES (?)", {key});
    database.execute("DELETE FROM tblClients WHERE ID = 3");
    database.execute("INSERT INTO tblClients (CustID) VALUES ('C-4')");
    // Deleting ID 3, the highest, would let plain rowid assignment hand out 3 again; getting 4
    // shows the counter is never reused.
    EXPECT_EQ(database.scalar("SELECT ID FROM tblClients WHERE CustID = 'C-4'"), "4");
}

TEST(Schema, OnlyTheCreatorTablesAreLookedUpBeyondTheDelivered)
{
    // Lookup ignores case, so "TBLFEED" and "tblfeed" find the same table.
    ASSERT_TRUE(kennel::schema::findTable("TBLFEED"));
    EXPECT_EQ(kennel::schema::findTable("tblfeed")->columns.size(), 33u);
    EXPECT_EQ(kennel::schema::findTable("tblInventory")->columns.size(), 41u);
    EXPECT_EQ(kennel::schema::findTable("tblEquipment")->columns.size(), 29u);
    EXPECT_FALSE(kennel::schema::findTable("tblNothing"));
}

namespace {

// The names of the file's own indexes (not the engine's automatic ones), sorted.
std::vector<std::string> indexNames(TempDatabase& database)
{
    std::vector<std::string> names;
    const auto rows = database.execute(
        "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name");
    for (std::size_t row = 0; row < rows->rowCount(); ++row)
        names.push_back(rows->value(row, 0).toString());
    return names;
}

void dropIndexes(TempDatabase& database)
{
    // The names are read in full before any drop, so the loop never reads sqlite_master while
    // changing it.
    for (const std::string& name : indexNames(database))
        database.execute("DROP INDEX " + name);
}

std::vector<kennel::schema::LeftOutIndex> addMissingIndexes(TempDatabase& database)
{
    ado::Connection connection;
    // addMissingIndexes takes a connection of its own, opened on the same file with the test
    // password.
    connection.setDataSource(database.file(), kTestPassword);
    connection.Open();
    return kennel::schema::addMissingIndexes(connection);
}

}  // namespace

TEST(Schema, ThePurgeAndThePaymentHistorySearchThroughAnIndex)
{
    TempDatabase database;
    // Three date purges and the per-client payment lookup, each with the index its plan must use;
    // tblReceipts is written with a different case from the delivered tblreceipts.
    const std::pair<const char*, const char*> cases[] = {
        {"DELETE FROM tblInvoices WHERE InvDate <= ?", "tblInvoices_InvDate"},
        {"DELETE FROM tblBookings WHERE DepartDate <= ?", "tblBookings_DepartDate"},
        {"DELETE FROM tblreceipts WHERE PayDate <= ?", "tblreceipts_PayDate"},
        {"SELECT ReceiptID, CustID, Client, Payment, PayDate FROM tblReceipts WHERE CustID = ?", "tblreceipts_CustID"},
    };
    for (const auto& [sql, index] : cases) {
        SCOPED_TRACE(sql);
        // The one date value fills the single placeholder each statement has; the plan does not
        // depend on its value.
        const auto plan = database.execute(std::string("EXPLAIN QUERY PLAN ") + sql, {"2024-01-01 00:00:00"});
        ASSERT_EQ(plan->rowCount(), 1u);
        EXPECT_NE(plan->Field("detail").toString().find(std::string("USING INDEX ") + index), std::string::npos)
            << plan->Field("detail").toString();
    }
}

TEST(Schema, AFileWithoutItsIndexesGetsEachOfThemAndOnlyThose)
{
    TempDatabase database;
    const std::vector<std::string> delivered = indexNames(database);
    ASSERT_FALSE(delivered.empty());
    dropIndexes(database);
    // Dropping tblVendor checks that repair does not recreate the table just to index it.
    database.execute("DROP TABLE tblVendor");  // a table the file lacks keeps lacking its indexes

    EXPECT_TRUE(addMissingIndexes(database).empty());

    std::vector<std::string> expected;
    for (const std::string& name : delivered) {
        // Every delivered index except those whose names start with "tblVendor_".
        if (name.rfind("tblVendor_", 0) != 0)
            expected.push_back(name);
    }
    EXPECT_EQ(indexNames(database), expected);
    // A second run finds them all there and writes nothing.
    const auto changes = database.scalar("PRAGMA schema_version");
    EXPECT_TRUE(addMissingIndexes(database).empty());
    // An unchanged schema_version means the second run issued no CREATE INDEX at all.
    EXPECT_EQ(database.scalar("PRAGMA schema_version"), changes);
}

TEST(Schema, AUniqueKeyThatRowsShareIsLeftOutWithTheSharedKeysAndTheRestIsMade)
{
    TempDatabase database;
    dropIndexes(database);
    // C-7 and C-2 each appear twice, C-3 once, and NULL twice; NULLs do not clash under a unique
    // index, so only C-2 and C-7 count as shared, reported sorted. The explicit initializer_list
    // is needed because strings mixed with nullptr would not deduce.
    for (const char* key : std::initializer_list<const char*>{"C-7", "C-2", "C-7", "C-2", "C-3", nullptr, nullptr})
        database.execute("INSERT INTO tblClients (CustID) VALUES (?)", {key ? ado::Variant(key) : ado::Variant(ado::Null{})});

    const auto leftOut = addMissingIndexes(database);

    ASSERT_EQ(leftOut.size(), 1u);
    EXPECT_EQ(leftOut[0].table, "tblClients");
    EXPECT_EQ(leftOut[0].index, "tblClients_CustID");
    EXPECT_EQ(leftOut[0].sharedKeys, (std::vector<std::string>{"C-2", "C-7"}));
    const auto made = indexNames(database);
    EXPECT_EQ(std::count(made.begin(), made.end(), "tblClients_CustID"), 0);
    // Other indexes on the same table and on other tables are still made despite the one left out.
    EXPECT_EQ(std::count(made.begin(), made.end(), "tblClients_LName"), 1);
    EXPECT_EQ(std::count(made.begin(), made.end(), "tblVets_VetID"), 1);
}
