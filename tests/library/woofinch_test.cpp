// The class itself: creation, the frames and their error handling, the error
// log, and the text routines, proven on the four members built with it.

#include "library/ErrorLog.h"
#include "library/Woofinch.h"
#include "tests/library/LibraryTesting.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using namespace testing_support;
using namespace library_testing;
using kennel::Woofinch;

namespace {

kennel::TextArray clientRecord(const std::string& key, const std::string& lastName)
{
    // The record has sixteen elements, all empty except these. The key is element 0, the last name
    // 1, the first name 2, the full name 12, and element 13 holds "NO", which ends up in
    // XtraText1.
    kennel::TextArray record(16);
    record[0] = key;
    record[1] = lastName;
    record[2] = "Pat";
    record[12] = lastName + ", Pat";
    record[13] = "NO";
    return record;
}

}  // namespace

TEST(Clean, EscapesTheCallersTextAndReturnsItTrimmed)
{
    struct Case { std::string given; std::string returned; std::string element; };
    // The pattern is that the returned text is escaped and trimmed, while the element is only
    // escaped. Apostrophes are doubled in both, and "''" becomes "''''". Embedded NULs are dropped
    // from both. Only spaces are trimmed, so the tab in " O'Neil\t" survives in the returned
    // "O''Neil\t".
    const Case cases[] = {
        {"O'Neil", "O''Neil", "O''Neil"},
        {"a''b", "a''''b", "a''''b"},
        {"  Rex  ", "Rex", "  Rex  "},
        {std::string("R\0e\0x", 5), "Rex", "Rex"},
        {" O'Neil\t", "O''Neil\t", " O''Neil\t"},
        {"", "", ""},
    };
    // The folder doesn't exist, and Clean and StripSpaces don't need a database.
    Woofinch library{std::filesystem::path("/nonexistent")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        std::string element = c.given;
        EXPECT_EQ(library.Clean(element), c.returned);
        EXPECT_EQ(element, c.element);
    }
    std::string spaced = " a b  c ";
    // StripSpaces removes every space, including inner ones, and writes the result back into its
    // argument.
    EXPECT_EQ(library.StripSpaces(spaced), "abc");
    EXPECT_EQ(spaced, "abc");
}

TEST(Woofinch, CreationTouchesNoFileAndHidesThePassword)
{
    TempFolder folder;
    // An unanswered scripted box would reveal any box shown during creation or by the failed load.
    ScriptedMsgBox boxes;  // nothing may be shown
    Woofinch library{folder.path()};
    // The connect string must not contain this literal anywhere, yet it still names the database
    // path.
    EXPECT_EQ(library.strConnect().find("qx5283"), std::string::npos);
    EXPECT_NE(library.strConnect().find("Data Source=" + (folder.path() / "kennel" / "kennel_db.wfd").string()),
              std::string::npos);
    // With no database under the folder, loading returns nullptr. The is_empty check then shows
    // the failed load created no folder or file.
    EXPECT_EQ(library.LoadClients(), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(Woofinch, AddClientStoresTheTrimmedTextWithApostrophesAsTyped)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    auto record = clientRecord("C-1", "O'Neil ");
    ASSERT_TRUE(library.AddClient(record));
    // The element has its apostrophe doubled but keeps its trailing space. The stored LName is
    // trimmed to "O'Neil".
    EXPECT_EQ(record[1], "O''Neil ");
    const auto stored = database.execute("SELECT * FROM tblClients");
    EXPECT_EQ(stored->Field("LName").toString(), "O'Neil");
    // FullName is built from element 12, which is "O'Neil , Pat". Trimming only touches the ends,
    // so the space before the comma is stored.
    EXPECT_EQ(stored->Field("FullName").toString(), "O'Neil , Pat");
    EXPECT_EQ(stored->Field("XtraText1").toString(), "NO");

    const auto loaded = library.LoadClients();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->RecordCount(), 1);
}

TEST(Woofinch, AFailingWriteLogsThenShowsTheBoxAndLeavesNothing)
{
    TempDatabase database;
    // Only INSERT is refused, so each AddClient fails while the table stays readable for the
    // count.
    refuseChanges(database, "tblClients", {"INSERT"});
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    // There are two scripted answers, one for each failing AddClient below.
    boxes.answerDefault().answerDefault();

    auto first = clientRecord("C-1", "Dale");
    EXPECT_FALSE(library.AddClient(first));
    ASSERT_EQ(boxes.shown().size(), 1u);
    // The box carries the engine number, the refusal text and the member name. It uses the
    // critical icon and the title "Woofinch".
    expectBox(boxes.last(), errorPrompt(-2147467259, kRefused, "AddClient"), msgbox::vbCritical, "Woofinch");
    EXPECT_EQ(database.count("tblClients"), 0);

    const std::string rule = kennel::errorlog::kRule + "\r\n";
    // A new log starts with a header: a rule, the title indented 14 spaces, another rule, then the
    // frame row.
    const std::string firstBlock = rule + std::string(14, ' ') + "Woofinch - Error Log\r\n" + rule +
                                   kennel::errorlog::kFrameRow + "\r\n";
    const std::string log = readLog(database.folder());
    ASSERT_EQ(log.rfind(firstBlock, 0), 0u) << log;
    // The first entry's "Error:" has a leading space and is followed by the member name. Rules
    // surround the refusal text.
    EXPECT_NE(log.find(" Error: -2147467259\r\nAddClient - DLL Function\r\n" + rule +
                       "The change was refused.\r\n" + rule),
              std::string::npos);

    auto second = clientRecord("C-2", "Evans");
    EXPECT_FALSE(library.AddClient(second));
    // Only the text written by the second failure is checked, taken as everything past the first
    // log's length.
    const std::string appended = readLog(database.folder()).substr(log.size());
    // An appended entry starts at the frame row, with no header before it.
    EXPECT_EQ(appended.rfind(kennel::errorlog::kFrameRow + "\r\n", 0), 0u);
    EXPECT_NE(appended.find("Error: -2147467259\r\n"), std::string::npos);
    // The leading space before "Error:" appears only in the first entry after the header.
    EXPECT_EQ(appended.find(" Error: "), std::string::npos);
    EXPECT_EQ(appended.find("Woofinch - Error Log"), std::string::npos);
}

TEST(Woofinch, AnEmptyErrorLogGetsTheHeaderFirst)
{
    TempDatabase database;
    refuseChanges(database, "tblClients", {"INSERT"});
    // The log file exists but is empty, and it is still given the header, just like a missing one.
    std::ofstream(database.folder() / "error.log");  // what a full disk leaves
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    boxes.answerDefault();

    auto record = clientRecord("C-1", "Dale");
    EXPECT_FALSE(library.AddClient(record));

    const std::string rule = kennel::errorlog::kRule + "\r\n";
    const std::string log = readLog(database.folder());
    EXPECT_EQ(log.rfind(rule + std::string(14, ' ') + "Woofinch - Error Log\r\n" + rule, 0), 0u) << log;
    EXPECT_NE(log.find(" Error: -2147467259\r\nAddClient - DLL Function\r\n"), std::string::npos);
}

// The data layer tells why the file cannot be used, in the member's own box.
TEST(Woofinch, AFileThatCannotBeUsedIsToldByItsCause)
{
    TempDatabase database;
    // Writing a wrong database_password into woofinch.conf makes the file unreadable. The box then
    // names the file and this cause, under the usual error number.
    std::ofstream(database.folder() / "woofinch.conf") << "database_password = not-it\n";
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    boxes.answerDefault();

    auto record = clientRecord("C-1", "Dale");
    EXPECT_FALSE(library.AddClient(record));

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, errorPrompt(-2147467259,
                                               "The file '" + database.file().string() +
                                                   "' cannot be read with the database password: the password is "
                                                   "wrong or the file is not a Woofinch database.",
                                               "AddClient"));
}

TEST(Woofinch, ASaveThatTheFolderRefusesNamesTheFolder)
{
    // The "fast" death-test style runs the block in a forked child. This lets that child switch
    // users without changing the test process.
    GTEST_FLAG_SET(death_test_style, "fast");
    TempDatabase database;
    using std::filesystem::perms;
    openToEveryone(database.folder());
    // The database file is writable by anyone, but its kennel folder allows only reading and
    // entering. So only the folder can refuse the save.
    std::filesystem::permissions(database.file(), perms::owner_read | perms::owner_write | perms::group_read |
                                                      perms::group_write | perms::others_read | perms::others_write);
    const auto kennel = database.file().parent_path();
    std::filesystem::permissions(kennel, perms::owner_read | perms::owner_exec | perms::group_read |
                                             perms::group_exec | perms::others_read | perms::others_exec);

    // In the child, exit code 5 means the switch to an ordinary user failed, and ExitedWithCode(0)
    // then fails the test. std::_Exit skips destructors, so the parent keeps sole ownership of the
    // temporary folder. The result goes to stderr, where HasSubstr matches it against the folder
    // message.
    EXPECT_EXIT(
        {
            if (!becomeOrdinaryUser())
                std::_Exit(5);
            Woofinch library{database.folder()};
            ScriptedMsgBox boxes;
            boxes.answerDefault();
            auto record = clientRecord("C-1", "Dale");
            const bool saved = library.AddClient(record);
            std::fprintf(stderr, "%s: %s\n", saved ? "saved" : "not saved", boxes.last().prompt.c_str());
            std::_Exit(0);
        },
        testing::ExitedWithCode(0),
        testing::HasSubstr("not saved: " + errorPrompt(-2147467259,
                                                        "The folder '" + kennel.string() +
                                                            "' cannot be written: no change to the database can "
                                                            "be saved there.",
                                                        "AddClient")));
    // The parent confirms that the child stored no row.
    EXPECT_EQ(database.count("tblClients"), 0);
}

TEST(Woofinch, StrFunctionNamesTheLastMemberWhoseHandlerRan)
{
    TempDatabase database;
    // With tblClients dropped, GetNewClientID fails and its handler runs. It shows a box but
    // writes no log.
    database.execute("DROP TABLE tblClients");
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    boxes.answerDefault();
    EXPECT_EQ(library.GetNewClientID(), nullptr);
    EXPECT_NE(boxes.last().prompt.find("Function: GetNewClientID"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(database.folder() / "error.log")) << "box-only: no log";

    database.execute("CREATE TABLE tblClients (ID INTEGER PRIMARY KEY AUTOINCREMENT, CustID, LName, "
                     "FName, Add1, Add2, City, State, Zip, HPhone, OPhone, Email, Notes, XtraText1, "
                     "Vet, FullName)");
    auto record = clientRecord("C-1", "Dale");
    // AddClient succeeds here, yet strFunction still reads "GetNewClientID". A member whose
    // handler never runs leaves the name as it was.
    EXPECT_TRUE(library.AddClient(record));
    EXPECT_EQ(library.strFunction(), "GetNewClientID");
}

TEST(Woofinch, GetNewClientIDNeverHandsOutADeletedKeyAgain)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    auto next = [&library] {
        const auto rows = library.GetNewClientID();
        EXPECT_EQ(rows->RecordCount(), 1);
        const auto& value = rows->Field("NewClientID");
        // A Null NewClientID is read as 0.
        return value.isNull() ? 0 : value.toInt();
    };
    EXPECT_EQ(next(), 0);  // empty: Null, so the key is C-1
    for (int i = 1; i <= 41; ++i)
        database.execute("INSERT INTO tblClients (CustID) VALUES (?)", {"C-" + std::to_string(i)});
    EXPECT_EQ(next(), 41);
    database.execute("DELETE FROM tblClients WHERE ID = 41");
    EXPECT_EQ(next(), 41);
}

TEST(Woofinch, DeleteClientAsksAndFollowsTheAnswer)
{
    TempDatabase database;
    database.execute("INSERT INTO tblClients (CustID) VALUES ('C-1')");
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;

    boxes.answer(msgbox::vbNo);
    EXPECT_FALSE(library.DeleteClient("C-1"));
    EXPECT_EQ(database.count("tblClients"), 1);
    // The question's default button is the second one, No, so confirming takes a deliberate Yes.
    expectBox(boxes.last(), "Delete this Client Record?\r\n\r\nOnce deleted it can't be recovered!",
              msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2, "** WARNING **");

    boxes.answer(msgbox::vbYes);
    EXPECT_TRUE(library.DeleteClient("C-1"));
    EXPECT_EQ(database.count("tblClients"), 0);
}

TEST(Woofinch, ADeleteThatCannotRunAsksNothingAndFails)
{
    TempFolder folder;  // no database below it
    Woofinch library{folder.path()};
    ScriptedMsgBox boxes;
    boxes.answerDefault();
    // With no database, the one box shown is the error box starting "ERROR #", not the question.
    // No kennel folder is created.
    EXPECT_FALSE(library.DeleteClient("C-1"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt.rfind("ERROR # -2147467259", 0), 0u);
    EXPECT_NE(boxes.last().prompt.find("Function: DeleteClient"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "kennel"));
}

// A float's 7-digit text is rounded to four places on its decimal value, halves
// away from zero, as the windows round: never on the binary product, which puts
// some halves (0.07125 is 712.4999... ten-thousandths) below the line.
TEST(Money, RoundsTheFloatsDecimalTextHalfAwayFromZero)
{
    struct Case {
        float value;
        double stored;
    };
    // Halves go away from zero for both signs, so -0.00015 gives -0.0002 and -2.00565 gives
    // -2.0057. 0.00004 falls below half a ten-thousandth and gives 0. Values with four places or
    // fewer, up to 1e9, come back unchanged.
    const Case cases[] = {
        {0.07125f, 0.0713},  {0.08875f, 0.0888},  {1.00015f, 1.0002},     {0.00015f, 0.0002},
        {-0.00015f, -0.0002}, {-2.00565f, -2.0057}, {0.00004f, 0.0},        {0.725f, 0.725},
        {9.99f, 9.99},        {123.4567f, 123.4567}, {12345.67f, 12345.67}, {-40.0f, -40.0},
        {0.0f, 0.0},          {1e9f, 1e9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(kennel::money(c.value), c.stored);
    }
}

TEST(Money, AStoredRateKeepsItsHalfUp)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    kennel::TextArray texts{"Kennel", "1 Fen Lane", "", "Marshton", "VT", "05401", "802-555-0100", "", "MFWF-73"};
    kennel::SingleArray fees{15.0f, 18.5f, 22.75f, 12.0f, 9.99f};
    ASSERT_TRUE(library.AddConfig(texts, fees, 0.07125f));
    // AddConfig stores the tax rate rounded in the same way, so 0.07125f becomes 0.0713.
    EXPECT_EQ(database.execute("SELECT TaxRate FROM tblConfig")->Field("TaxRate").toDouble(), 0.0713);
}
