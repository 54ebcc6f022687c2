// Schema members: the columns and tables they add, the mark they leave in the
// profile, and how they fail on a file that has no place for that mark.

#include "library/Woofinch.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace testing_support;
using kennel::Woofinch;

namespace {

// Pairs the name that both the error box and strFunction report with a member pointer, which the
// tests call as (library.*run)().
struct Member {
    const char* name;
    bool (Woofinch::*run)();
};

// Three members add columns and five create tables; every one must fail on the delivered file.
const Member kMembers[] = {
    {"AlterConfigTable", &Woofinch::AlterConfigTable},
    {"AlterBoardingTable", &Woofinch::AlterBoardingTable},
    {"AlterClientTable", &Woofinch::AlterClientTable},
    {"CreateFeedTable", &Woofinch::CreateFeedTable},
    {"CreateVendorTable", &Woofinch::CreateVendorTable},
    {"CreateInventoryTable", &Woofinch::CreateInventoryTable},
    {"CreateEquipmentTable", &Woofinch::CreateEquipmentTable},
    {"CreateGroomTable", &Woofinch::CreateGroomTable},
};

std::vector<std::string> columnNames(TempDatabase& database, const std::string& table)
{
    std::vector<std::string> names;
    // table_info yields one row per column in declared order and no rows for a missing table; the
    // null check also covers execute giving nothing back.
    const auto rows = database.execute("PRAGMA table_info(" + table + ")");
    for (; rows && !rows->Eof(); rows->MoveNext())
        names.push_back(rows->Field("name").toString());
    return names;
}

std::string schemaText(TempDatabase& database)
{
    std::string text;
    // Every stored CREATE statement, joined in name order, so comparing two snapshots shows any
    // table or index that was added, dropped or altered.
    const auto rows = database.execute("SELECT sql FROM sqlite_master ORDER BY name");
    for (; !rows->Eof(); rows->MoveNext())
        text += rows->Field("sql").toString() + ";\n";
    return text;
}

// A file whose profile has the columns that the members mark their run in.
void addMarkColumns(TempDatabase& database)
{
    // The delivered tblConfig lacks both mark columns, so only files given them here let a member
    // record its run.
    database.execute("ALTER TABLE tblConfig ADD COLUMN AddTab INTEGER");
    database.execute("ALTER TABLE tblConfig ADD COLUMN AlterTab INTEGER");
    // The mark is written into this row, which the scalar checks read back.
    database.execute("INSERT INTO tblConfig (MFID, Company) VALUES ('MFWF-73', 'Marsh Fen')");
}

}  // namespace

// Without the mark columns the final marking step fails, and even the Create members leave the
// schema unchanged, so a table creation is undone together with its failed mark.
TEST(SchemaMembers, OnTheDeliveredFileShowTheBoxAndChangeNothing)
{
    for (const auto& member : kMembers) {
        SCOPED_TRACE(member.name);
        TempDatabase database;
        database.execute("INSERT INTO tblConfig (MFID, Company) VALUES ('MFWF-73', 'Marsh Fen')");
        const std::string before = schemaText(database);
        Woofinch library{database.folder()};
        ScriptedMsgBox boxes;
        boxes.answerDefault();
        EXPECT_FALSE((library.*member.run)());
        ASSERT_EQ(boxes.shown().size(), 1u);
        // Starts-with check on the number; the description is the engine's own and is not pinned.
        EXPECT_EQ(boxes.last().prompt.rfind("ERROR # -2147217900\r\n\r\n", 0), 0u) << boxes.last().prompt;
        EXPECT_NE(boxes.last().prompt.find("\r\nIn the Dynamic Link Library\r\nFunction: " + std::string(member.name)),
                  std::string::npos) << boxes.last().prompt;
        EXPECT_EQ(library.strFunction(), member.name);
        EXPECT_EQ(schemaText(database), before);
        // Unlike the profile writes, these failures show a box but write no error log.
        EXPECT_FALSE(std::filesystem::exists(database.folder() / "error.log"));
    }
}

// tblVendor already exists in the delivered file, so CreateVendorTable must keep the table and its
// row as they are, yet still set AddTab.
TEST(SchemaMembers, ATableCreatorPassesOverAnExistingTable)
{
    TempDatabase database;
    addMarkColumns(database);
    database.execute("INSERT INTO tblVendor (VendorID, Vendor) VALUES ('VS-1', 'Kibble Co')");
    const std::string before = schemaText(database);
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;  // nothing may be shown
    EXPECT_TRUE(library.CreateVendorTable());
    EXPECT_EQ(schemaText(database), before);
    EXPECT_EQ(database.scalar("SELECT Vendor FROM tblVendor"), "Kibble Co");
    EXPECT_EQ(database.scalar("SELECT AddTab FROM tblConfig"), "100");
    // A NULL reads back as an empty string, so this shows that creators never set AlterTab.
    EXPECT_EQ(database.scalar("SELECT AlterTab FROM tblConfig"), "");
}

TEST(SchemaMembers, CreateFeedTableCreatesItsTable)
{
    TempDatabase database;
    addMarkColumns(database);
    Woofinch library{database.folder()};
    EXPECT_TRUE(library.CreateFeedTable());
    EXPECT_EQ(database.scalar("SELECT AddTab FROM tblConfig"), "100");

    const auto columns = columnNames(database, "tblFeed");
    // 33 matches the column count that schema::findTable reports for tblFeed.
    ASSERT_EQ(columns.size(), 33u);
    EXPECT_EQ(std::vector<std::string>(columns.begin(), columns.begin() + 6),
              (std::vector<std::string>{"ID", "FeedID", "FeedName", "FeedType", "FeedBrand", "FeedSize"}));
    EXPECT_EQ(columns[22], "Contact");
    EXPECT_EQ(columns[27], "TotalCost");
    EXPECT_EQ(columns.back(), "ModDate");

    // Its counter, defaults and key as the other tables have them.
    database.execute("INSERT INTO tblFeed (FeedID) VALUES ('F-1')");
    const auto row = database.execute("SELECT ID, OnHand, Cost, AddDate, ModDate FROM tblFeed");
    // The first ID is 1, OnHand and Cost default to 0, AddDate is filled in and ModDate stays
    // NULL.
    EXPECT_EQ(row->Field("ID").toInt(), 1);
    EXPECT_EQ(row->Field("OnHand").toInt(), 0);
    EXPECT_EQ(row->Field("Cost").toDouble(), 0.0);
    EXPECT_TRUE(row->Field("AddDate").isDateTime());
    EXPECT_TRUE(row->Field("ModDate").isNull());
    // A row without a FeedID is refused, so FeedID is required.
    EXPECT_THROW(database.execute("INSERT INTO tblFeed (FeedName) VALUES ('Kibble')"), ado::AdoError);
}

TEST(SchemaMembers, ColumnAddersAddTheirColumnsAndMarkTheRun)
{
    struct Case {
        const char* member;
        bool (Woofinch::*run)();
        const char* table;
        std::vector<std::string> added;
    };
    const Case cases[] = {
        {"AlterBoardingTable", &Woofinch::AlterBoardingTable, "tblBookings", {"DayCareFee", "DayCareFees"}},
        {"AlterClientTable", &Woofinch::AlterClientTable, "tblClients", {"VetPhone", "Contact", "ContactPhone"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        TempDatabase database;
        addMarkColumns(database);
        // New columns must come after all existing ones and in the listed order.
        auto expected = columnNames(database, c.table);
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        Woofinch library{database.folder()};
        EXPECT_TRUE((library.*c.run)());
        EXPECT_EQ(columnNames(database, c.table), expected);
        // Column adders mark AlterTab with 100 and leave AddTab alone, the reverse of the
        // creators.
        EXPECT_EQ(database.scalar("SELECT AlterTab FROM tblConfig"), "100");
        EXPECT_EQ(database.scalar("SELECT AddTab FROM tblConfig"), "");
    }

    // A booking stored before the change reads 0 in the new money columns.
    TempDatabase database;
    addMarkColumns(database);
    database.execute("INSERT INTO tblBookings (BookingID) VALUES ('B-1')");
    Woofinch library{database.folder()};
    ASSERT_TRUE(library.AlterBoardingTable());
    // DayCareFees reads "0" for the older booking, so the column was added with a default of 0
    // rather than NULL.
    EXPECT_EQ(database.scalar("SELECT DayCareFees FROM tblBookings"), "0");
}

TEST(SchemaMembers, AColumnAdderRunTwiceUndoesItsSecondRun)
{
    TempDatabase database;
    addMarkColumns(database);
    Woofinch library{database.folder()};
    ASSERT_TRUE(library.AlterClientTable());
    const std::string before = schemaText(database);
    ScriptedMsgBox boxes;
    boxes.answerDefault();
    EXPECT_FALSE(library.AlterClientTable());
    // The second run fails on VetPhone, the first column it would add, and the unchanged schema
    // shows that nothing from that run is kept.
    EXPECT_NE(boxes.last().prompt.find("duplicate column name: VetPhone"), std::string::npos);
    EXPECT_EQ(schemaText(database), before);
}
