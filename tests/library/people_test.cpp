// Client, veterinarian and user writes, and the deletes' questions of every
// deleting member of the library.

#include "library/Woofinch.h"
#include "tests/library/LibraryTesting.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;
using namespace library_testing;
using kennel::Woofinch;

namespace {

// Yes and No buttons with a question icon, and the second button, No, as the default.
constexpr unsigned kQuestion = msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2;

// A client record as the client windows pass it (elements 0 to 15).
kennel::TextArray clientRecord(const std::string& key, const std::string& lastName, const std::string& city)
{
    // Element 12 is the full name, "lastName, Pat", which the copies are checked against. Element
    // 15 is left empty.
    kennel::TextArray record(16);
    record[0] = key;
    record[1] = lastName;
    record[2] = "Pat";
    record[3] = "1 Elm St";
    record[4] = "Apt 2";
    record[5] = city;
    record[6] = "MA";
    record[7] = "01970";
    record[8] = "555-0101";
    record[9] = "555-0199";
    record[10] = "pat@example.com";
    record[11] = "Notes";
    record[12] = lastName + ", Pat";
    record[13] = "YES";
    record[14] = "Dr. Moss";
    return record;
}

// The copies of a client that UpdateClient keeps: one table, the column that
// selects the client's rows, and what it shows of the client.
struct Copy {
    const char* table;
    const char* rowKeyColumn;  // the row's own key; empty: the table has none
    // The column holding the client's key, which picks the rows for C-1 or C-2.
    const char* keyColumn;
    const char* nameColumn;
    const char* cityColumn;   // empty: the table holds no address
    const char* phoneColumn;  // empty: the table holds no phone
};
// TblGroom has no row key and no address, and tblBookings holds neither address nor phone, so the
// checks skip those columns.
constexpr Copy kCopies[] = {
    {"tblBookings", "BookingID", "CustID", "Client", "", ""},
    {"TblGroom", "", "CustID", "Customer", "", "Phone1"},
    {"tblGrooming", "GroomID", "CustID", "Customer", "City", "Phone1"},
    {"tblInvoices", "InvoiceID", "ClientID", "Client", "City", ""},
    {"tblreceipts", "ReceiptID", "CustID", "Client", "City", ""},
};

// Two copy rows for C-1 and one for C-2 in every table that copies a client.
void insertCopies(TempDatabase& database)
{
    for (const auto& copy : kCopies) {
        // True when rowKeyColumn is not the empty string.
        const bool keyed = *copy.rowKeyColumn;
        // For tblBookings this gives "INSERT INTO tblBookings (CustID, Client, BookingID) VALUES
        // (?, ?, ?)". For TblGroom it gives only the two columns and two placeholders.
        const std::string sql = std::string("INSERT INTO ") + copy.table + " (" + copy.keyColumn + ", " +
                                copy.nameColumn + (keyed ? std::string(", ") + copy.rowKeyColumn : "") +
                                ") VALUES (?, ?" + (keyed ? ", ?" : "") + ")";
        const auto insert = [&](const std::string& client, const std::string& name, const std::string& row) {
            ado::Parameters values{client, name};
            // The row key is added only for keyed tables, so the value count matches the
            // placeholders.
            if (keyed)
                values.emplace_back(row);
            database.execute(sql, values);
        };
        // Two C-1 rows show the update reaches every matching row, not just the first. The C-2 row
        // shows other clients are left alone.
        insert("C-1", "Old, Pat", "X-1");
        insert("C-1", "Old, Pat", "X-2");
        insert("C-2", "Other, Sam", "X-3");
    }
}

// Every value of every copy table that exists, in one text.
std::string everyCopy(TempDatabase& database)
{
    std::string all;
    for (const auto& copy : kCopies) {
        // Tables are matched by name without regard to case, so a dropped table is skipped instead
        // of failing the query.
        if (database.scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = ? COLLATE NOCASE",
                            {copy.table}) == "0")
            continue;
        const auto rows = database.execute(std::string("SELECT * FROM ") + copy.table + " ORDER BY " +
                                           copy.keyColumn);
        for (std::size_t row = 0; row < rows->rowCount(); ++row)
            for (std::size_t column = 0; column < rows->columns().size(); ++column)
                all += rows->value(row, column).toString() + "|";
    }
    return all;
}

// Each test starts with the client C-1, "Old, Pat" of Salem, stored by the library.
class UpdateClient : public ::testing::Test {
protected:
    // C-1 is stored through AddClient itself, so UpdateClient starts from a row the library wrote.
    void SetUp() override
    {
        auto original = clientRecord("C-1", "Old", "Salem");
        ASSERT_TRUE(library.AddClient(original));
    }

    // The members are built in declaration order, so database must come before library, which
    // takes its folder.
    TempDatabase database;
    Woofinch library{database.folder()};
    // No answer is scripted here; a test that expects a box calls answerDefault first.
    ScriptedMsgBox boxes;
};

}  // namespace

TEST_F(UpdateClient, RewritesTheClientAndReachesEveryCopyWithTheSameText)
{
    auto other = clientRecord("C-2", "Other", "Lynn");
    ASSERT_TRUE(library.AddClient(other));
    // These columns are set behind the library to show that UpdateClient leaves them as they are.
    database.execute("UPDATE tblClients SET BalDue = 42.5, TotalPaid = 10, Days = 3");
    insertCopies(database);

    // The apostrophe and the padded city test two rules together: quotes are doubled in the
    // caller's array, while blanks are trimmed only from what is stored.
    auto record = clientRecord("C-1", "O'Malley", "  Peabody  ");
    record[8] = "555-0202";
    record[9] = "555-0303";
    record[13] = "NO";
    ASSERT_TRUE(library.UpdateClient(record));
    EXPECT_EQ(record[1], "O''Malley");
    EXPECT_EQ(record[12], "O''Malley, Pat");
    EXPECT_EQ(record[5], "  Peabody  ");

    const auto client = database.execute("SELECT * FROM tblClients WHERE CustID = 'C-1'");
    EXPECT_EQ(client->Field("LName").toString(), "O'Malley");
    EXPECT_EQ(client->Field("FullName").toString(), "O'Malley, Pat");
    EXPECT_EQ(client->Field("City").toString(), "Peabody");
    EXPECT_EQ(client->Field("HPhone").toString(), "555-0202");
    EXPECT_EQ(client->Field("XtraText1").toString(), "NO");
    EXPECT_EQ(client->Field("BalDue").toDouble(), 42.5) << "the balance is the billing's";
    EXPECT_EQ(client->Field("Days").toInt(), 3);

    for (const auto& copy : kCopies) {
        SCOPED_TRACE(copy.table);
        const auto mine = database.execute(std::string("SELECT * FROM ") + copy.table + " WHERE " +
                                           copy.keyColumn + " = 'C-1'");
        // Both C-1 copies must be present and rewritten.
        ASSERT_EQ(mine->RecordCount(), 2);
        for (; !mine->Eof(); mine->MoveNext()) {
            EXPECT_EQ(mine->Field(copy.nameColumn).toString(), "O'Malley, Pat");
            // Tables that hold a city also carry Add1 and Zip, and these must match elements 3 and
            // 7.
            if (*copy.cityColumn) {
                EXPECT_EQ(mine->Field(copy.cityColumn).toString(), "Peabody");
                EXPECT_EQ(mine->Field("Add1").toString(), "1 Elm St");
                EXPECT_EQ(mine->Field("Zip").toString(), "01970");
            }
            if (*copy.phoneColumn) {
                EXPECT_EQ(mine->Field(copy.phoneColumn).toString(), "555-0202");
            }
        }
        // The C-2 copy keeps its inserted name in every table.
        EXPECT_EQ(database.scalar(std::string("SELECT ") + copy.nameColumn + " FROM " + copy.table +
                                  " WHERE " + copy.keyColumn + " = 'C-2'"),
                  "Other, Sam");
    }
    // Element 9 reaches tblGrooming's second phone, alongside element 8 in Phone1.
    EXPECT_EQ(database.scalar("SELECT Phone2 FROM tblGrooming WHERE CustID = 'C-1'"), "555-0303");
    // C-2's full name stays as AddClient stored it from clientRecord, not as the copy rows show
    // it.
    EXPECT_EQ(database.scalar("SELECT FullName FROM tblClients WHERE CustID = 'C-2'"), "Other, Pat");
}

TEST_F(UpdateClient, WithoutTblGroomFailsAsAWholeAndChangesNothing)
{
    insertCopies(database);
    // Dropping one copy table makes the update fail partway. The checks below show the client row
    // and the other copies are left exactly as before.
    database.execute("DROP TABLE TblGroom");
    const std::string clientBefore = database.scalar("SELECT FullName || City FROM tblClients");
    const std::string copiesBefore = everyCopy(database);

    boxes.answerDefault();
    auto record = clientRecord("C-1", "New", "Lynn");
    EXPECT_FALSE(library.UpdateClient(record));
    EXPECT_EQ(boxes.last().title, "Woofinch");
    EXPECT_NE(boxes.last().prompt.find("\r\nFunction: UpdateClient"), std::string::npos);
    const std::string log = readLog(database.folder());
    // The log title is indented 13 blanks for UpdateClient; the per-member counts in PeopleWrites
    // show it differs between members.
    EXPECT_NE(log.find("\r\n" + std::string(13, ' ') + "Woofinch - Error Log\r\n"), std::string::npos);
    EXPECT_NE(log.find("\r\nUpdateClient - DLL Function\r\n"), std::string::npos);
    EXPECT_EQ(database.scalar("SELECT FullName || City FROM tblClients"), clientBefore);
    EXPECT_EQ(everyCopy(database), copiesBefore);
}

TEST_F(UpdateClient, AKeyThatNoTableHoldsChangesNothingAndSucceeds)
{
    insertCopies(database);
    const std::string before = database.scalar("SELECT group_concat(FullName) FROM tblClients");
    auto record = clientRecord("C-9", "New", "Lynn");
    EXPECT_TRUE(library.UpdateClient(record));
    EXPECT_EQ(database.scalar("SELECT group_concat(FullName) FROM tblClients"), before);
    // No copy row takes the new name either, although copies for C-1 exist.
    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM tblBookings WHERE Client = 'New, Pat'"), "0");
}

namespace {

// Where each element of a veterinarian record goes; the key is element 0.
constexpr Placement kVetPlacements[] = {
    {"VetName", 1}, {"Clinic", 2}, {"Add1", 3},   {"Add2", 4},   {"City", 5},   {"State", 6},
    {"Zip", 7},     {"OPhone", 8}, {"CPhone", 9}, {"Email", 10}, {"Notes", 11},
};

// A veterinarian record as the windows pass it (elements 0 to 12), each its own text.
kennel::TextArray vetRecord(const std::string& key, const std::string& prefix)
{
    // Each element gets its own text derived from prefix, with the key at element 0.
    return numberedRecord(13, prefix, 0, key);
}

void expectVet(TempDatabase& database, const std::string& key, const std::string& prefix)
{
    const auto row = database.execute("SELECT * FROM tblVets WHERE VetID = ?", {key});
    // Exactly one row per key, so an update must never insert a second one.
    ASSERT_EQ(row->RecordCount(), 1);
    expectPlaced(*row, kVetPlacements, prefix, 0, key);
}

}  // namespace

TEST(AddVet, StoresEveryElementInItsColumn)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    auto record = vetRecord("V-1", "v");
    ASSERT_TRUE(library.AddVet(record));
    expectVet(database, "V-1", "v");

    auto typed = vetRecord("V-2", "v");
    // Blanks are trimmed only from the stored name. The caller's element keeps them but has its
    // apostrophe doubled.
    typed[1] = "  Dr. O'Neil ";
    ASSERT_TRUE(library.AddVet(typed));
    EXPECT_EQ(database.scalar("SELECT VetName FROM tblVets WHERE VetID = 'V-2'"), "Dr. O'Neil");
    EXPECT_EQ(typed[1], "  Dr. O''Neil ");
}

TEST(UpdateVet, RewritesThatVeterinarianAlone)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    for (const char* key : {"V-1", "V-2"}) {
        auto record = vetRecord(key, "v");
        ASSERT_TRUE(library.AddVet(record));
    }
    // These rows name a vet by its text, and UpdateVet leaves them unchanged; unlike UpdateClient,
    // it rewrites no copies.
    database.execute("INSERT INTO tblClients (CustID, Vet) VALUES ('C-1', 'v1')");
    database.execute("INSERT INTO tblBookings (BookingID, Vet) VALUES ('B-1', 'v1')");

    auto changed = vetRecord("V-1", "u");
    ASSERT_TRUE(library.UpdateVet(changed));
    expectVet(database, "V-1", "u");
    expectVet(database, "V-2", "v");
    EXPECT_EQ(database.scalar("SELECT Vet FROM tblClients"), "v1");
    EXPECT_EQ(database.scalar("SELECT Vet FROM tblBookings"), "v1");

    auto unknown = vetRecord("V-9", "w");
    // An unknown key succeeds without adding a row, so the count stays at 2.
    EXPECT_TRUE(library.UpdateVet(unknown));
    EXPECT_EQ(database.count("tblVets"), 2);
}

TEST(AddUser, StoresThePasscodeWithoutBlanksAsTheCallersElementNowHoldsIt)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    // Element 1 is the passcode with inner and outer blanks. Element 2 is not used, and element 3
    // is the key.
    kennel::TextArray record{" Dana ", " 9f3a 07c1 ", "not read", "WFU-1", ""};
    ASSERT_TRUE(library.AddUser(record));
    EXPECT_EQ(record[1], "9f3a07c1");
    EXPECT_EQ(record[2], "not read");
    const auto row = database.execute("SELECT * FROM tblUsers");
    ASSERT_EQ(row->RecordCount(), 1);
    EXPECT_EQ(row->Field("UserID").toString(), "WFU-1");
    EXPECT_EQ(row->Field("UserName").toString(), "Dana");
    EXPECT_EQ(row->Field("Passcode").toString(), "9f3a07c1");

    // The blanks go before the database is opened, so also when it cannot be.
    TempFolder empty;
    // A folder with no database makes the store fail. The caller's passcode is still stripped,
    // since that happens first.
    Woofinch nowhere{empty.path()};
    boxes.answerDefault();
    kennel::TextArray again{"Lee", "a b", "", "WFU-2", ""};
    EXPECT_FALSE(nowhere.AddUser(again));
    EXPECT_EQ(again[1], "ab");
}

TEST(ValidatePassCode, ReadsTheStoredPasscodeOfOneUser)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    kennel::TextArray record{"Dana", "9f3a07c1", "", "WFU-1", ""};
    ASSERT_TRUE(library.AddUser(record));

    // The result holds a single PassCode column. An unknown user gives an empty recordset at Eof,
    // while a failed query gives a null pointer.
    const auto found = library.ValidatePassCode("WFU-1");
    ASSERT_TRUE(found);
    ASSERT_EQ(found->RecordCount(), 1);
    EXPECT_EQ(found->columns().size(), 1u);
    EXPECT_EQ(found->Field("PassCode").toString(), "9f3a07c1");

    const auto missing = library.ValidatePassCode("WFU-9");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->Eof());

    database.execute("DROP TABLE tblUsers");
    EXPECT_EQ(library.ValidatePassCode("WFU-1"), nullptr);
}

TEST(UpdateCage, SetsTheRunOfThatBookingAlone)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    database.execute("INSERT INTO tblBookings (BookingID, RunCage) VALUES ('B-1', 'Run 1')");
    database.execute("INSERT INTO tblBookings (BookingID, RunCage) VALUES ('B-2', 'Run 1')");
    // Element 0 is the booking key and element 1 the run. Only B-1's run changes; B-2 shares the
    // old text.
    kennel::TextArray record{"B-1", " Sam's run ", ""};
    ASSERT_TRUE(library.UpdateCage(record));
    EXPECT_EQ(record[1], " Sam''s run ");
    EXPECT_EQ(database.scalar("SELECT RunCage FROM tblBookings WHERE BookingID = 'B-1'"), "Sam's run");
    EXPECT_EQ(database.scalar("SELECT RunCage FROM tblBookings WHERE BookingID = 'B-2'"), "Run 1");
}

TEST(PeopleWrites, AFailureIsLoggedUnderTheMembersLabelAndStoresNothing)
{
    struct Case {
        const char* member;
        // Number of blanks before the log title that each member writes.
        int titleBlanks;
        const char* table;
        const char* keyColumn;   // the seeded row, which the updates find
        const char* keptColumn;  // holds 'Kept' in that row
        std::function<bool(Woofinch&)> call;
    };
    const Case cases[] = {
        {"UpdateClient", 13, "tblClients", "CustID", "FullName", [](Woofinch& library) {
             auto record = clientRecord("K-1", "New", "Lynn");
             return library.UpdateClient(record);
         }},
        {"AddVet", 14, "tblVets", "VetID", "VetName", [](Woofinch& library) {
             auto record = vetRecord("K-2", "v");
             return library.AddVet(record);
         }},
        {"UpdateVet", 13, "tblVets", "VetID", "VetName", [](Woofinch& library) {
             auto record = vetRecord("K-1", "u");
             return library.UpdateVet(record);
         }},
        {"AddUser", 14, "tblUsers", "UserID", "UserName", [](Woofinch& library) {
             kennel::TextArray record{"Lee", "abc", "", "K-2", ""};
             return library.AddUser(record);
         }},
        {"UpdateCage", 13, "tblBookings", "BookingID", "RunCage", [](Woofinch& library) {
             kennel::TextArray record{"K-1", "Run 9", ""};
             return library.UpdateCage(record);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        TempDatabase database;
        // Updates target the seeded K-1 so they find a row. Adds use K-2, so a stored add would
        // raise the count to 2.
        database.execute(std::string("INSERT INTO ") + c.table + " (" + c.keyColumn + ", " + c.keptColumn +
                         ") VALUES ('K-1', 'Kept')");
        // From here, writes to the table fail with the kRefused message that the prompt check
        // expects.
        refuseChanges(database, c.table);
        Woofinch library{database.folder()};
        ScriptedMsgBox boxes;
        boxes.answerDefault();
        EXPECT_FALSE(c.call(library));
        // The whole prompt is compared: error code, refusal text and the member's name, as
        // errorPrompt assembles them.
        EXPECT_EQ(boxes.last().prompt, errorPrompt(-2147467259, kRefused, c.member));
        EXPECT_EQ(boxes.last().style, static_cast<unsigned>(msgbox::vbCritical));
        // strFunction holds the name of the member whose failure was last reported.
        EXPECT_EQ(library.strFunction(), c.member);
        const std::string log = readLog(database.folder());
        EXPECT_NE(log.find("\r\n" + std::string(c.titleBlanks, ' ') + "Woofinch - Error Log\r\n"),
                  std::string::npos);
        EXPECT_NE(log.find("\r\n" + std::string(c.member) + " - DLL Function\r\n"), std::string::npos);
        // A count of 1 together with 'Kept' shows that nothing was added or rewritten.
        EXPECT_EQ(database.count(c.table), 1);
        EXPECT_EQ(database.scalar(std::string("SELECT ") + c.keptColumn + " FROM " + c.table), "Kept");
    }
}

TEST(PeopleWrites, AShortArrayFailsInsteadOfBeingReadBeyondItsEnd)
{
    struct Case {
        const char* member;
        std::function<bool(Woofinch&)> call;  // with a record one element short
    };
    const Case cases[] = {
        {"AddClient", [](Woofinch& library) {
             auto record = clientRecord("C-1", "Dale", "Lynn");
             // Fourteen elements drop element 14, the vet; vetRecord's 11 drop elements 11 and 12.
             // AddUser gets 3 of 5 and UpdateCage 1 of 3.
             record.resize(14);
             return library.AddClient(record);
         }},
        {"UpdateClient", [](Woofinch& library) {
             auto record = clientRecord("C-1", "Dale", "Lynn");
             record.resize(14);
             return library.UpdateClient(record);
         }},
        {"AddVet", [](Woofinch& library) {
             auto record = vetRecord("V-1", "v");
             record.resize(11);
             return library.AddVet(record);
         }},
        {"UpdateVet", [](Woofinch& library) {
             auto record = vetRecord("V-1", "v");
             record.resize(11);
             return library.UpdateVet(record);
         }},
        {"AddUser", [](Woofinch& library) {
             kennel::TextArray record{"Lee", "abc", ""};
             return library.AddUser(record);
         }},
        {"UpdateCage", [](Woofinch& library) {
             kennel::TextArray record{"B-1"};
             return library.UpdateCage(record);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        TempDatabase database;
        Woofinch library{database.folder()};
        ScriptedMsgBox boxes;
        boxes.answerDefault();
        EXPECT_FALSE(c.call(library));
        // The failure is reported through the error box naming the member, not through a crash or
        // a silent success.
        EXPECT_NE(boxes.last().prompt.find("\r\nFunction: " + std::string(c.member)), std::string::npos);
    }
}

// Every deleting member runs its DELETE, then asks; the answer keeps or undoes
// it. One that cannot delete shows the library error box instead and asks nothing.
TEST(Deletes, AskTheirQuestionAndFollowTheAnswer)
{
    // Added to every delete prompt except RemovePasswordProtection's.
    const std::string cannotRecover = "\r\n\r\nOnce deleted it can't be recovered!";
    struct Case {
        const char* member;
        const char* table;
        const char* keyColumn;
        std::string prompt;
        const char* title;
        bool deletesAll;
        // Member pointers such as &Woofinch::DeleteBooking bind here directly, with the object as
        // the first argument.
        std::function<bool(Woofinch&, const std::string&)> call;
    };
    const Case cases[] = {
        {"DeleteBooking", "tblBookings", "BookingID", "Delete this Booking Record?" + cannotRecover,
         "** WARNING **", false, &Woofinch::DeleteBooking},
        {"DeleteGroom", "tblGrooming", "GroomID", "Delete this Grooming Record?" + cannotRecover,
         "** WARNING **", false, &Woofinch::DeleteGroom},
        {"DeleteClient", "tblClients", "CustID", "Delete this Client Record?" + cannotRecover,
         "** WARNING **", false, &Woofinch::DeleteClient},
        {"DeleteVet", "tblVets", "VetID", "Delete this Veterinarian Record?" + cannotRecover,
         "** WARNING **", false, &Woofinch::DeleteVet},
        {"DeleteUser", "tblUsers", "UserID", "Delete Dana O'Neil's User Record?" + cannotRecover,
         "** WARNING **", false,
         [](Woofinch& library, const std::string& key) { return library.DeleteUser(key, "Dana O'Neil"); }},
        {"DeleteVendor", "tblVendor", "VendorID", "Delete this Vendor Record?" + cannotRecover,
         "** WARNING **", false, &Woofinch::DeleteVendor},
        {"RemovePasswordProtection", "tblUsers", "UserID", "Disable Password Protection?",
         "** ARE YOU SURE **", true,
         [](Woofinch& library, const std::string&) { return library.RemovePasswordProtection(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        TempDatabase database;
        const std::string insert =
            std::string("INSERT INTO ") + c.table + " (" + c.keyColumn + ") VALUES (?)";
        database.execute(insert, {"K-1"});
        database.execute(insert, {"K-2"});
        // Keys left in the table, sorted and comma-joined. IFNULL gives "" for an empty table,
        // since group_concat over no rows is NULL.
        const auto remaining = [&] {
            const std::string key = c.keyColumn;
            return database.scalar("SELECT IFNULL(group_concat(" + key + "), '') FROM (SELECT " + key +
                                   " FROM " + c.table + " ORDER BY " + key + ")");
        };
        Woofinch library{database.folder()};
        ScriptedMsgBox boxes;

        // Answering No must undo the DELETE that already ran, so both rows remain.
        boxes.answer(msgbox::vbNo);
        EXPECT_FALSE(c.call(library, "K-1"));
        ASSERT_EQ(boxes.shown().size(), 1u);
        expectBox(boxes.last(), c.prompt, kQuestion, c.title);
        EXPECT_EQ(remaining(), "K-1,K-2");

        // Skipped for RemovePasswordProtection, whose key is ignored, so an unknown key cannot be
        // tested there.
        if (!c.deletesAll) {
            boxes.answer(msgbox::vbYes);
            EXPECT_TRUE(c.call(library, "K-9")) << "a key that no row has still asks";
            EXPECT_EQ(boxes.shown().size(), 2u);
            EXPECT_EQ(remaining(), "K-1,K-2");
        }

        boxes.answer(msgbox::vbYes);
        EXPECT_TRUE(c.call(library, "K-1"));
        // Yes keeps the delete: K-2 alone remains, or nothing when the whole table goes.
        EXPECT_EQ(remaining(), c.deletesAll ? "" : "K-2");

        // K-1 is put back, and then only DELETE is refused. clear() makes the box count below
        // cover just this call.
        database.execute(insert, {"K-1"});
        refuseChanges(database, c.table, {"DELETE"});
        boxes.clear();
        boxes.answerDefault();
        EXPECT_FALSE(c.call(library, "K-1"));
        ASSERT_EQ(boxes.shown().size(), 1u) << "the error box alone, no question";
        EXPECT_EQ(boxes.last().prompt, errorPrompt(-2147467259, kRefused, c.member));
        EXPECT_EQ(boxes.last().style, static_cast<unsigned>(msgbox::vbCritical));
        // When deletesAll is set, only the re-inserted K-1 was present, and it survives.
        EXPECT_EQ(remaining(), c.deletesAll ? "K-1" : "K-1,K-2");
        // A refused delete is shown but not written to error.log, unlike the refused writes above.
        EXPECT_FALSE(std::filesystem::exists(database.folder() / "error.log"));
    }
}
