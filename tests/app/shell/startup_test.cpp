/*
 * Tests Main and the start-up steps it runs: the single-copy check, the database check, the backup
 * offer, loading the business profile, making indexes, logging errors, and the boxes shown when
 * the database cannot be read. Main is handed a StartupWindows pair, a main-window factory and a
 * splash runner. Tests pass windows that record events, or ones that _Exit(3) in a child to prove
 * start-up ended before any window loaded. ScriptedMsgBox records each box and plays back the
 * scripted answers in order. EchoingMsgBox, used in forked children, makes each box appear in the
 * output the matchers check. Tests that end the process run under EXPECT_EXIT with fast death
 * tests; the others check the globals Main leaves, the files in the installation folder and
 * error.log.
 */
#include "app/shell/modGlobal.h"
#include "app/kit/RuntimeError.h"
#include "app/setup/frmNewConfig.h"
#include "app/shell/modMain.h"
#include "platform/shell/instance.h"
#include "tests/app/shell/StartupTesting.h"
#include "tests/platform/ScopedEnvironment.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/ScriptedMsgBox.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <vector>

using namespace startup_testing;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

// The question Main asks before start-up goes on; Yes is the default button.
const std::string kBackupQuestion =
    "Do you want to make a backup copy of your current database before you begin?";
constexpr unsigned kBackupQuestionStyle = msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton1;

class Startup : public InstallationTest {
protected:
    Startup() { GTEST_FLAG_SET(death_test_style, "fast"); }

    // Fills the one tblConfig row that start-up loads; passing ado::Null as the fee tests an empty
    // column.
    void addProfile(const ado::Variant& dayCareFee = 12.5)
    {
        database.execute("INSERT INTO tblConfig (MFID, Company, TaxRate, DayCareFee) VALUES (?, ?, ?, ?)",
                         {"MF-1", "Paws Inn", 0.07, dayCareFee});
    }

    // The windows Main brings up, standing in for the program's: what happened
    // is written down in order.
    StartupWindows windows()
    {
        // The main-window factory logs its call and keeps a guarded pointer to the window, so a
        // test can tell whether Main destroyed it; the splash runner only logs.
        return {[this] {
                    events.push_back("main window loaded");
                    auto window = std::make_unique<QMainWindow>();
                    loaded = window.get();
                    return window;
                },
                [this] { events.push_back("splash"); }};
    }

    std::vector<std::string> events;
    // Turns null once the window it points to is deleted.
    QPointer<QMainWindow> loaded;
};

// The windows of a child process that must end before the main window loads.
StartupWindows windowsThatMustNotLoad()
{
    // Exit code 3 matches none of the codes the tests expect, so a child that reaches either
    // window fails its test.
    return {[]() -> std::unique_ptr<QMainWindow> { std::_Exit(3); }, [] { std::_Exit(3); }};
}

// Splits the text on CR LF. Text after the last CR LF is kept with " (no CR LF)" added, so a
// missing line end shows up as a mismatch; for example "a\r\nb" gives "a" and "b (no CR LF)".
std::vector<std::string> logLines(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    const std::string text = fileText(file);
    for (std::size_t start = 0; start < text.size();) {
        const auto end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + " (no CR LF)");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// In a child process: once the first-run window is up, tries to close it twice.
void abandonFirstRunWindow()
{
    // Polls every 10 ms, because the first-run window comes up modally inside Main and is not yet
    // there when the timer first fires.
    auto* window = qobject_cast<frmNewConfig*>(QApplication::activeModalWidget());
    if (!window) {
        QTimer::singleShot(10, abandonFirstRunWindow);
        return;
    }
    // Prints the tax rate the global holds while the window is up.
    std::fprintf(stderr, "first-run window up, tax rate %g\n", static_cast<double>(sngTaxRate));
    // Each close asks whether to quit. The script answers No to the first, so the window must
    // still be open, and Yes to the second.
    window->close();
    std::fprintf(stderr, "still open: %s\n", window->isVisible() ? "yes" : "no");
    window->close();
}

// In a child process: ends it with a word when the first-run window comes up.
void reportFirstRunWindow()
{
    // _Exit(4) ends the child at once with a code no test accepts, so reaching the first-run
    // window fails the test while the printed line says why.
    if (qobject_cast<frmNewConfig*>(QApplication::activeModalWidget())) {
        std::fprintf(stderr, "first-run window up\n");
        std::_Exit(4);
    }
    QTimer::singleShot(10, reportFirstRunWindow);
}

std::filesystem::perms modeOf(const std::filesystem::path& file)
{
    // The mask keeps only the permission bits.
    return std::filesystem::status(file).permissions() & std::filesystem::perms::mask;
}

// Read and write for the owner, nothing for anyone else.
constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// A connection to a database file of the test installation, open.
std::unique_ptr<ado::Connection> opened(const std::filesystem::path& file)
{
    auto connection = std::make_unique<ado::Connection>();
    connection->setDataSource(file, testing_support::kTestPassword);
    connection->Open();
    return connection;
}

// The column named Value of a query's first row.
std::string firstValue(ado::Connection& connection, const std::string& sql)
{
    const auto rows = connection.Execute(sql);
    // "(no row)" stands for both a missing result set and an empty one, so a missing row fails any
    // comparison with a real value.
    return rows && !rows->Eof() ? rows->Field("Value").toString() : std::string("(no row)");
}

}  // namespace

TEST_F(Startup, BringsUpTheMainWindowWithTheBusinessProfileLoaded)
{
    addProfile();
    writeRecordingProgram(path("regsvr"), path("registered"));
    // The password comes from the environment for this test.
    const ScopedEnvironment password("WOOFINCH_DATABASE_PASSWORD", testing_support::kTestPassword);
    // Seeded so the test can show that start-up empties the clipboard.
    QGuiApplication::clipboard()->setText("left from before");
    testing_support::ScriptedMsgBox boxes;
    // No to the backup question, which is the only box expected.
    boxes.answer(msgbox::vbNo);

    const std::unique_ptr<QMainWindow> window = Main(windows());

    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // The main window must load before the splash runs.
    EXPECT_EQ(events, (std::vector<std::string>{"main window loaded", "splash"}));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_NE(objWoofinch, nullptr);
    EXPECT_EQ(strCompany, "Paws Inn");
    EXPECT_FLOAT_EQ(sngTaxRate, 0.07f);
    EXPECT_FLOAT_EQ(sngDayCareFee, 12.5f);
    EXPECT_EQ(rsShared, nullptr);
    EXPECT_FALSE(QApplication::overrideCursor());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, kBackupQuestion);
    EXPECT_EQ(boxes.last().style, kBackupQuestionStyle);
    EXPECT_EQ(boxes.last().title, "Woofinch");
    // The registration tool beside the program, quiet, on the library by its bare name.
    EXPECT_EQ(recordedArguments(path("registered")), "/s\nlibkennel.so\n");
    // The settings, the database password among them, stay in the program.
    EXPECT_THAT(recordedEnvironment(path("registered")), Not(HasSubstr("WOOFINCH_")));
    EXPECT_FALSE(std::filesystem::exists(path("error.log")));
}

TEST_F(Startup, ASecondCopySaysSoAndEndsWithoutTouchingTheDatabaseOrTheLog)
{
    const std::string before = fileText(database.file());
    const auto modified = std::filesystem::last_write_time(database.file());
    // This process holds the instance lock, so Main sees another copy running; the holder does not
    // count itself as one.
    const shell::InstanceLock firstCopy;
    ASSERT_FALSE(firstCopy.anotherCopyRunning());
    EchoingMsgBox boxes;

    // Main must show the warning and exit with 0 before touching anything. The database bytes and
    // write time, the log and the backup folder are all checked afterwards.
    EXPECT_EXIT(Main(windowsThatMustNotLoad()), testing::ExitedWithCode(0),
                HasSubstr(echoed("Woofinch", msgbox::vbExclamation,
                                 "Woofinch is already running on this computer! ")));

    EXPECT_EQ(fileText(database.file()), before);
    EXPECT_EQ(std::filesystem::last_write_time(database.file()), modified);
    EXPECT_FALSE(std::filesystem::exists(path("error.log")));
    EXPECT_FALSE(std::filesystem::exists(path("DataBackup")));
}

TEST_F(Startup, WithoutTheDatabaseFileSaysSoAndEndsInTheInstallationFolder)
{
    std::filesystem::remove(database.file());
    EchoingMsgBox boxes;
    // The current folder is moved away first, so the output can show that Main made the
    // installation folder current before exiting, with the program object released.
    EXPECT_EXIT(
        {
            std::filesystem::current_path(elsewhere.path());
            reportStateAtExit();
            Main(windowsThatMustNotLoad());
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        AllOf(HasSubstr(echoed(" ERROR - DATABASE NOT FOUND", msgbox::vbCritical,
                               "Database Not Found.\r\n\r\nThe database must reside in the folder "
                               "where it was originally installed.")),
              HasSubstr("current folder: " + database.folder().string() + "\n"), HasSubstr("objWoofinch released")));
}

TEST_F(Startup, DatabaseExistsTellsWhetherAnythingBearsItsNameAndMakesTheInstallationFolderCurrent)
{
    struct Case {
        const char* what;
        void (*arrange)(const std::filesystem::path& kennel);
        bool found;
    };
    // Anything that bears the database's name counts as found, a folder included, and a check that
    // itself fails with an error is also taken as found.
    const Case cases[] = {
        {"the delivered file", [](const std::filesystem::path&) {}, true},
        {"missing", [](const std::filesystem::path& kennel) { std::filesystem::remove_all(kennel); }, false},
        {"a folder of that name, which the check tells",
         [](const std::filesystem::path& kennel) {
             std::filesystem::remove(kennel / "kennel_db.wfd");
             std::filesystem::create_directory(kennel / "kennel_db.wfd");
         },
         true},
        {"a test that fails (a link loop on the way)",
         [](const std::filesystem::path& kennel) {
             std::filesystem::remove_all(kennel);
             // kennel becomes a link to itself, so resolving any path inside it fails with a loop.
             std::filesystem::create_symlink(kennel, kennel);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDatabase installation;
        setInstallationFolder(QString::fromStdString(installation.folder().string()));
        c.arrange(installation.folder() / "kennel");
        // Starting elsewhere proves that DatabaseExists makes the installation folder current.
        std::filesystem::current_path(elsewhere.path());

        EXPECT_EQ(DatabaseExists(), c.found);
        EXPECT_EQ(std::filesystem::current_path(), installation.folder());
        EXPECT_FALSE(QApplication::overrideCursor());
        std::filesystem::current_path(elsewhere.path());
    }
}

TEST_F(Startup, BackupYesPlacesACopyThatOpensWithThePassword)
{
    testing_support::ScriptedMsgBox boxes;
    // Yes to the backup question; the confirmation takes its default.
    boxes.answer(msgbox::vbYes).answerDefault();

    BackupDatabase();

    ado::Connection copy;
    copy.setDataSource(path("DataBackup/kennel_db.wfd"), testing_support::kTestPassword);
    // The copy must open with the same password as the database.
    ASSERT_NO_THROW(copy.Open());
    EXPECT_NE(copy.Execute("SELECT COUNT(*) FROM tblConfig"), nullptr);
    copy.Close();
    // Encrypted like the database and readable by its owner only.
    EXPECT_EQ(fileText(path("DataBackup/kennel_db.wfd")).find("SQLite format 3"), std::string::npos);
    EXPECT_EQ(modeOf(path("DataBackup/kennel_db.wfd")), kOwnerOnly);
    EXPECT_EQ(modeOf(database.file()), kOwnerOnly);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].prompt, kBackupQuestion);
    // The prompt names the installation folder followed by /DataBackup.
    EXPECT_EQ(boxes.shown()[1].prompt,
              "A copy of your database has been placed in the " + database.folder().string() +
                  "/DataBackup folder \r\n\r\nRefer to the help file for instructions on restoring this "
                  "database in case your current database is lost or damaged. ");
    EXPECT_EQ(boxes.shown()[1].style, msgbox::vbInformation + msgbox::vbOKOnly);
    EXPECT_EQ(boxes.shown()[1].title, "Woofinch");
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(Startup, ASecondBackupReplacesTheCopyAndAnEmptyBackupFolderGetsOne)
{
    // A backup folder that exists but holds only an unrelated file must still receive the copy.
    std::filesystem::create_directory(path("DataBackup"));
    std::ofstream(path("DataBackup/notes.txt")) << "not a database";
    testing_support::ScriptedMsgBox boxes;
    boxes.answer(msgbox::vbYes).answerDefault();
    BackupDatabase();
    ASSERT_TRUE(std::filesystem::exists(path("DataBackup/kennel_db.wfd")));

    // The second backup must replace the first copy, so after the new row the copy holds the
    // company.
    addProfile();
    boxes.answer(msgbox::vbYes).answerDefault();
    BackupDatabase();

    EXPECT_EQ(firstValue(*opened(path("DataBackup/kennel_db.wfd")), "SELECT Company AS Value FROM tblConfig"), "Paws Inn");
    EXPECT_THAT(boxes.last().prompt, testing::StartsWith("A copy of your database has been placed"));
    // The copy is first written under the .partial name, as the blocked case below shows, and none
    // may be left once the copy is in place.
    EXPECT_FALSE(std::filesystem::exists(path("DataBackup/kennel_db.wfd.partial")));
}

TEST_F(Startup, BackupNoShowsNothingMore)
{
    testing_support::ScriptedMsgBox boxes;
    boxes.answer(msgbox::vbNo);

    BackupDatabase();

    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(path("DataBackup")));
}

TEST_F(Startup, ABackupThatCannotBeWrittenSaysSoAndKeepsTheEarlierCopy)
{
    struct Case {
        const char* what;
        void (*arrange)(const std::filesystem::path& backup);
        const char* earlierCopy;  // what must still be there afterwards, if anything
    };
    // A file named DataBackup keeps the folder from being made. A non-empty folder at the .partial
    // name keeps the new copy from being written, and the earlier copy must then stay unchanged.
    const Case cases[] = {
        {"a file where the folder belongs",
         [](const std::filesystem::path& backup) { std::ofstream(backup) << "in the way"; }, nullptr},
        {"the copy cannot be written beside the earlier one",
         [](const std::filesystem::path& backup) {
             std::filesystem::create_directories(backup / "kennel_db.wfd.partial" / "blocked");
             std::ofstream(backup / "kennel_db.wfd") << "the earlier copy";
         },
         "the earlier copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(path("DataBackup"));
        c.arrange(path("DataBackup"));
        testing_support::ScriptedMsgBox boxes;
        boxes.answer(msgbox::vbYes).answerDefault();

        BackupDatabase();

        ASSERT_EQ(boxes.shown().size(), 2u);
        EXPECT_EQ(boxes.last().prompt, "A copy of your database could NOT be placed in the " +
                                           database.folder().string() +
                                           "/DataBackup folder \r\n\r\nAny earlier copy there was left as it was. ");
        EXPECT_EQ(boxes.last().style, msgbox::vbExclamation + msgbox::vbOKOnly);
        // Only the second case has an earlier copy to check.
        if (c.earlierCopy) {
            EXPECT_EQ(fileText(path("DataBackup/kennel_db.wfd")), c.earlierCopy);
        }
    }
}

TEST_F(Startup, ANullDayCareFeeLeavesTheGlobalAtZero)
{
    // A null day-care fee must leave the global at 0.
    addProfile(ado::Null{});
    // Made beforehand, as Main does before loading the profile.
    objWoofinch = std::make_unique<kennel::Woofinch>(database.folder());

    LoadConfiguration();

    EXPECT_EQ(strCompany, "Paws Inn");
    EXPECT_FLOAT_EQ(sngTaxRate, 0.07f);
    EXPECT_EQ(sngDayCareFee, 0.0f);
    EXPECT_EQ(rsShared, nullptr);
}

TEST_F(Startup, AnEmptyProfileShowsTheFirstRunWindowBeforeTheMainWindowAndAbandoningItEnds)
{
    EchoingMsgBox boxes;
    // In order: No to the backup offer, No to the first question whether to quit, Yes to the
    // second.
    boxes.answer(msgbox::vbNo).answer(msgbox::vbNo).answer(msgbox::vbYes);
    // Set non-zero beforehand, so the printed 0 shows that loading the empty profile reset it
    // before the window showed.
    sngTaxRate = 0.05f;

    // echoed builds the text the quit box is expected to leave in the child's output.
    const std::string question = echoed("Continue or Exit", msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2,
                                        "This form must be completed before Woofinch can continue! \r\n\r\n"
                                        "Do you want to close the Woofinch program now? ");

    // The expected output is the quit question, the window still open after the No, then the
    // question again; the Yes that follows ends the child with 0.
    EXPECT_EXIT(
        {
            QTimer::singleShot(0, abandonFirstRunWindow);
            Main(windowsThatMustNotLoad());
        },
        testing::ExitedWithCode(0),
        AllOf(HasSubstr("first-run window up, tax rate 0\n"), HasSubstr(question + "\nstill open: yes\n" + question)));
}

TEST_F(Startup, AStartupErrorWritesTheProgramsBlockAndShowsItsBox)
{
    struct Case {
        long number;
        bool logExists;
        const char* stampEnd;
    };
    // A new log first gets a three-line header; an existing log gets the block after its earlier
    // text. The stamp line ends differently for the two numbers: "Error: 91" with a space,
    // "Error:-2147467259" without one.
    const Case cases[] = {
        {91, false, "Error: 91"},
        {-2147467259, true, "Error:-2147467259"},
    };
    // A rule is a percent sign, 51 dashes and a percent sign; a frame row has 51 spaces between
    // the percent signs.
    const std::string rule = "%" + std::string(51, '-') + "%";
    const std::string frameRow = "%" + std::string(51, ' ') + "%";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        addProfile();
        std::filesystem::remove(path("error.log"));
        if (c.logExists)
            std::ofstream(path("error.log"), std::ios::binary) << "earlier\r\n";
        testing_support::ScriptedMsgBox boxes;
        boxes.answer(msgbox::vbNo).answerDefault();
        // The factory throws before anything is shown, so the splash must never run.
        const StartupWindows failing{
            [&]() -> std::unique_ptr<QMainWindow> { throw RuntimeError(c.number, "Object variable not set"); },
            [this] { events.push_back("splash"); }};

        EXPECT_EQ(Main(failing), nullptr);

        EXPECT_TRUE(events.empty()) << "start-up went on after the error";
        EXPECT_EQ(strProcedure, "SubMain Load Procedure");
        EXPECT_EQ(boxes.last().prompt, "ERROR #" + std::to_string(c.number) +
                                           "\r\n\r\nObject variable not set\r\nIn the: ModMain code module\r\n"
                                           "Procedure: SubMain Load Procedure");
        EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
        EXPECT_EQ(boxes.last().title, "Woofinch");
        EXPECT_FALSE(QApplication::overrideCursor());

        std::vector<std::string> lines = logLines(path("error.log"));
        std::vector<std::string> expected;
        if (c.logExists)
            expected = {"earlier"};
        else
            expected = {rule, "           Woofinch - Error Log", rule};
        // The stamp follows the frame row. With a new log the three header lines come before it,
        // giving index 4; with only "earlier" before it, the index is 2.
        const std::size_t stampAt = expected.size() + 1;
        expected.insert(expected.end(), {frameRow, "(stamp)", "SubMain Load Procedure", "---",
                                         "Object variable not set", rule});
        ASSERT_EQ(lines.size(), expected.size());
        EXPECT_THAT(lines[stampAt], testing::EndsWith(c.stampEnd));
        // Something must stand before the expected ending.
        EXPECT_GT(lines[stampAt].size(), std::string(c.stampEnd).size());
        // Replaced so that the remaining lines compare exactly.
        lines[stampAt] = "(stamp)";
        EXPECT_EQ(lines, expected);

        // Clears the profile and the object, so the next case starts from the same state.
        database.execute("DELETE FROM tblConfig");
        objWoofinch.reset();
    }
}

TEST_F(Startup, AnErrorAfterTheMainWindowLoadedTakesTheWindowAlong)
{
    addProfile();
    testing_support::ScriptedMsgBox boxes;
    boxes.answer(msgbox::vbNo).answerDefault();
    StartupWindows failingSplash = windows();
    // The splash throws after the main window has been made.
    failingSplash.runSplash = [] { throw RuntimeError(91, "Object variable not set"); };

    EXPECT_EQ(Main(failingSplash), nullptr);

    EXPECT_EQ(events, std::vector<std::string>{"main window loaded"});
    EXPECT_TRUE(loaded.isNull()) << "the hidden main window would keep the process running";
    EXPECT_THAT(boxes.last().prompt, testing::StartsWith("ERROR #91\r\n"));
}

TEST_F(Startup, AMissingFileOrPathErrorIsPassedOver)
{
    // Errors with these two numbers are passed over: Main still returns the visible window, shows
    // no box beyond the backup question and writes no log.
    for (const long number : {kFileNotFound, kPathFileAccessError}) {
        SCOPED_TRACE(number);
        addProfile();
        testing_support::ScriptedMsgBox boxes;
        boxes.answer(msgbox::vbNo);
        StartupWindows failingSplash = windows();
        failingSplash.runSplash = [number] { throw RuntimeError(number, "File not found"); };

        const std::unique_ptr<QMainWindow> window = Main(failingSplash);

        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(boxes.shown().size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(path("error.log")));
        // Clears the profile so the next number's addProfile does not add a second row.
        database.execute("DELETE FROM tblConfig");
    }
}

// A machine that lost power in the middle of a commit leaves the database with
// some of the transaction's pages written and the journal that undoes them.
TEST_F(Startup, ACommitCutShortIsRolledBackBeforeTheBackupCopiesIt)
{
    addProfile();
    database.execute("INSERT INTO tblClients (CustID, FullName, BalDue) VALUES ('C-1', 'Pat', 40)");
    {
        testing_support::TempDatabase live;
        // Works on a copy, so the transaction can be left open while its files are copied.
        std::filesystem::copy_file(database.file(), live.file(), std::filesystem::copy_options::overwrite_existing);
        const std::string before = fileText(live.file());
        const auto writing = opened(live.file());
        // A small cache spills the transaction's pages into the file before the commit.
        writing->Execute("PRAGMA cache_size = 10");
        writing->BeginTrans();
        writing->Execute("INSERT INTO tblInvoices (InvoiceID, ClientID, InvTotal) VALUES ('V-1', 'C-1', 100)");
        writing->Execute("UPDATE tblClients SET BalDue = BalDue + 100 WHERE CustID = 'C-1'");
        // 300 rows of 2000 bytes, about 600 KB, far outgrow a ten-page cache and force pages into
        // the file before any commit.
        for (int i = 0; i < 300; ++i)
            writing->Execute("INSERT INTO tblVendor (VendorID, Notes) VALUES (?, ?)",
                             {"VS-" + std::to_string(i), std::string(2000, 'x')});
        const auto journal = std::filesystem::path(live.file()).concat("-journal");
        ASSERT_TRUE(std::filesystem::exists(journal));
        ASSERT_NE(fileText(live.file()), before) << "nothing reached the file before the commit";
        // The half-written file and its journal replace the installation's database while the
        // transaction is still open, as a power cut would leave them.
        std::filesystem::copy_file(live.file(), database.file(), std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(journal, std::filesystem::path(database.file()).concat("-journal"));
    }
    testing_support::ScriptedMsgBox boxes;
    boxes.answer(msgbox::vbYes).answerDefault();

    // The rollback must happen before the backup copies the file, with the backup answered Yes.
    ASSERT_NE(Main(windows()), nullptr);

    EXPECT_THAT(boxes.shown()[1].prompt, testing::StartsWith("A copy of your database has been placed"));
    const auto rolledBack = opened(database.file());
    const auto backup = opened(path("DataBackup/kennel_db.wfd"));
    EXPECT_EQ(backup->Execute("PRAGMA integrity_check")->Field("integrity_check").toString(), "ok");
    // The backup is the database after the rollback: neither the invoice nor the balance it raised.
    for (const std::string sql : {"SELECT COUNT(*) AS Value FROM tblInvoices",
                                  "SELECT BalDue AS Value FROM tblClients WHERE CustID = 'C-1'",
                                  "SELECT COUNT(*) AS Value FROM tblVendor"}) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(firstValue(*backup, sql), firstValue(*rolledBack, sql));
    }
    // The invoice is gone and the balance is back at 40 rather than 140.
    EXPECT_EQ(firstValue(*backup, "SELECT COUNT(*) AS Value FROM tblInvoices"), "0");
    EXPECT_EQ(firstValue(*backup, "SELECT BalDue AS Value FROM tblClients WHERE CustID = 'C-1'"), "40");
}

TEST_F(Startup, ADatabaseThatCannotBeReadGetsTheRemedyThatFitsTheCauseAndNeverCostsTheBackup)
{
    using Path = std::filesystem::path;
    enum class Backup { Good, Empty };
    // cause and remedy are pieces of the box text, and {folder} and {backup} in a remedy are
    // filled in for each case. asOrdinaryUser runs the child without privileges.
    struct Case {
        const char* what;
        void (*damage)(testing_support::TempDatabase& installation);
        Backup backup;
        const char* environmentPassword;  // nullptr: none set
        const char* cause;
        const char* remedy;  // nullptr: the box advises nothing about the file
        bool asOrdinaryUser = false;
    };
    const Case cases[] = {
        {"a wrong password in the setting",
         [](testing_support::TempDatabase& installation) {
             std::ofstream(installation.folder() / "woofinch.conf") << "database_password = not-it\n";
         },
         Backup::Good, nullptr, "' does not open with the database password.",
         "||The database password setting database_password in {folder}/woofinch.conf does not open the file; "
         "the file itself is sound. Set it to the password the database was made with, and do not replace the "
         "database file. "},
        {"a wrong password in the environment", [](testing_support::TempDatabase&) {}, Backup::Good, "not-it",
         "' does not open with the database password.",
         "||The database password setting in the environment variable WOOFINCH_DATABASE_PASSWORD does not open "
         "the file; the file itself is sound."},
        {"a damaged page that start-up reads, with a good backup",
         [](testing_support::TempDatabase& installation) { installation.damagePageOf("tblConfig"); }, Backup::Good,
         nullptr, "' is damaged", "||The last good copy of your database is {backup}. To restore it"},
        {"an empty file with an empty backup",
         [](testing_support::TempDatabase& installation) { std::filesystem::resize_file(installation.file(), 0); }, Backup::Empty, nullptr,
         "' is empty: it holds no kennel records.",
         "||There is no good copy of your database: the backup copy {backup} is empty. "},
        {"a folder in the file's place",
         [](testing_support::TempDatabase& installation) {
             std::filesystem::remove(installation.file());
             std::filesystem::create_directory(installation.file());
         },
         Backup::Good, nullptr, "' is not a file: a folder stands where the database file belongs.",
         "||Move it out of the way and put the database file back in its place. "},
        {"cut short",
         [](testing_support::TempDatabase& installation) {
             // Cuts the file to about half its size, rounded down to a multiple of 4096: 40960
             // bytes become 40960 / 8192 * 4096 = 20480.
             std::filesystem::resize_file(installation.file(),
                                          std::filesystem::file_size(installation.file()) / 8192 * 4096);
         },
         Backup::Good, nullptr, "' is damaged", "||The last good copy of your database is {backup}. "},
        {"random bytes",
         [](testing_support::TempDatabase& installation) {
             // A fixed seed gives the same bytes on every run.
             std::mt19937 bytes(7);
             std::ofstream out(installation.file(), std::ios::binary | std::ios::trunc);
             for (int i = 0; i < 65536; ++i)
                 out.put(static_cast<char>(bytes()));
         },
         Backup::Good, nullptr,
         "' cannot be read with the database password: the password is wrong or the file is not a Woofinch database.",
         "||The last good copy of your database is {backup}. "},
        {"not encrypted",
         [](testing_support::TempDatabase& installation) {
             std::filesystem::remove(installation.file());
             // A fresh database made with an empty password, so it is not encrypted.
             ado::Connection::Create(installation.file(), "");
         },
         Backup::Good, nullptr, "' cannot be read with the database password",
         "||The last good copy of your database is {backup}. "},
        {"no permission to read it",
         [](testing_support::TempDatabase& installation) {
             // A privileged process reads past file permissions, so this case drops to an ordinary
             // user in the child.
             std::filesystem::permissions(installation.file(), std::filesystem::perms::none);
         },
         Backup::Good, nullptr, "There is no permission to read and change the file '", nullptr, true},
    };
    // Replaces the first occurrence of each mark with its path.
    const auto filled = [](std::string text, const Path& folder, const Path& backup) {
        for (const auto& [mark, value] : {std::pair{std::string("{folder}"), folder.string()},
                                          std::pair{std::string("{backup}"), backup.string()}}) {
            if (const auto at = text.find(mark); at != std::string::npos)
                text.replace(at, mark.size(), value);
        }
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDatabase installation;
        setInstallationFolder(QString::fromStdString(installation.folder().string()));
        installation.execute("INSERT INTO tblConfig (MFID, Company) VALUES ('MF-1', 'Paws Inn')");
        const auto backup = installation.folder() / "DataBackup" / "kennel_db.wfd";
        std::filesystem::create_directory(backup.parent_path());
        // The backup is copied before the damage, so a good backup holds the intact database.
        std::filesystem::copy_file(installation.file(), backup);
        if (c.backup == Backup::Empty)
            std::filesystem::resize_file(backup, 0);
        const std::string earlierCopy = fileText(backup);
        // Opened to everyone so the child can still reach these folders after dropping to an
        // ordinary user.
        for (const Path& folder : {installation.folder(), installation.folder() / "kennel", runtime.path(), config.path()})
            testing_support::openToEveryone(folder);
        c.damage(installation);
        std::optional<ScopedEnvironment> password;
        if (c.environmentPassword)
            password.emplace("WOOFINCH_DATABASE_PASSWORD", c.environmentPassword);
        EchoingMsgBox boxes;

        // Where the file is not at fault, the box advises nothing about copies.
        const testing::Matcher<const std::string&> remedy =
            c.remedy ? testing::Matcher<const std::string&>(HasSubstr(filled(c.remedy, installation.folder(), backup)))
                     : Not(HasSubstr("copy of your database"));
        // Exit code 5 fails the expectation if privileges cannot be dropped. The box must carry
        // the critical style, the file's path in quotes, the cause and the remedy. Neither the
        // backup question, whose title is the program's name, nor the first-run window may appear.
        EXPECT_EXIT(
            {
                if (c.asOrdinaryUser && !testing_support::becomeOrdinaryUser())
                    std::_Exit(5);
                QTimer::singleShot(0, reportFirstRunWindow);
                Main(windowsThatMustNotLoad());
            },
            testing::ExitedWithCode(EXIT_FAILURE),
            AllOf(HasSubstr("[ ERROR - DATABASE CANNOT BE READ|" + std::to_string(msgbox::vbCritical) +
                            "] The database cannot be read.||"),
                  HasSubstr(c.cause), HasSubstr("'" + installation.file().string() + "'"), remedy,
                  Not(HasSubstr("[Woofinch|")), Not(HasSubstr("first-run window"))));

        // The failed start must not touch the backup or leave a .partial file.
        EXPECT_EQ(fileText(backup), earlierCopy);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(backup).concat(".partial")));
    }
}

TEST_F(Startup, AProfileThatCannotBeReadEndsTheProgramInsteadOfAskingForANewOne)
{
    addProfile();
    // A wrong password in the settings file must end the program with the cannot-be-read box,
    // rather than treat the profile as empty and show the first-run window.
    std::ofstream(path("woofinch.conf")) << "database_password = not-it\n";
    // Made beforehand, as Main does before loading.
    objWoofinch = std::make_unique<kennel::Woofinch>(database.folder());
    EchoingMsgBox boxes;

    EXPECT_EXIT(
        {
            QTimer::singleShot(0, reportFirstRunWindow);
            LoadConfiguration();
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        AllOf(HasSubstr("] The database cannot be read.||The file '" + database.file().string() +
                        "' does not open with the database password.||The database password setting "
                        "database_password in " + path("woofinch.conf").string() + " does not open the file"),
              Not(HasSubstr("first-run window"))));
}

namespace {

// A file as made before its indexes were: none but the engine's own.
void dropIndexes(testing_support::TempDatabase& database)
{
    // Indexes the engine makes for itself have no SQL text, so only the ones made by statements
    // are dropped.
    const auto names = database.execute("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    for (std::size_t row = 0; row < names->rowCount(); ++row)
        database.execute("DROP INDEX " + names->value(row, 0).toString());
}

}  // namespace

TEST_F(Startup, AFileMadeBeforeItsIndexesGetsThemSoTwoSavesOfOneKeyStoreOneRow)
{
    addProfile();
    dropIndexes(database);
    testing_support::ScriptedMsgBox boxes;
    boxes.answer(msgbox::vbNo);

    // Start-up must make the missing indexes without logging an error.
    ASSERT_NE(Main(windows()), nullptr);

    EXPECT_FALSE(std::filesystem::exists(path("error.log")));
    kennel::Woofinch first{database.folder()};
    kennel::Woofinch second{database.folder()};
    // Fifteen fields, all "Walsh", with the key C-5 in the first; both objects add the same
    // record.
    kennel::TextArray record(15, "Walsh");
    record[0] = "C-5";
    kennel::TextArray sameKey = record;
    EXPECT_TRUE(first.AddClient(record));
    // Any box the failed second add shows gets its default answer.
    boxes.answerDefault();
    // The unique index made at start-up rejects the second save of the key.
    EXPECT_FALSE(second.AddClient(sameKey));
    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM tblClients WHERE CustID = 'C-5'"), "1");
}

TEST_F(Startup, KeysThatRowsAlreadyShareKeepTheirIndexOutAndOneLogBlockNamesThem)
{
    addProfile();
    dropIndexes(database);
    // C-7 stands twice and C-8 once, so the index on CustID cannot be made unique.
    for (const char* key : {"C-7", "C-7", "C-8"})
        database.execute("INSERT INTO tblClients (CustID) VALUES (?)", {key});
    for (const char* key : {"R-1", "R-1"})
        database.execute("INSERT INTO tblreceipts (ReceiptID) VALUES (?)", {key});
    testing_support::ScriptedMsgBox boxes;
    boxes.answer(msgbox::vbNo);

    ASSERT_NE(Main(windows()), nullptr);

    const std::string log = fileText(path("error.log"));
    // The log names only the key that repeats, not C-8.
    EXPECT_THAT(log, HasSubstr("The index tblClients_CustID of the table tblClients was not made: these keys stand in "
                               "more than one row of tblClients: C-7. "));
    EXPECT_THAT(log, HasSubstr("The index tblreceipts_ReceiptID of the table tblreceipts was not made: these keys "
                               "stand in more than one row of tblreceipts: R-1. "));
    // Counts the procedure name, which heads each log block; both refused indexes must share one
    // block.
    const auto blocks = [&log] {
        std::size_t count = 0;
        for (auto at = log.find("SubMain Load Procedure"); at != std::string::npos; at = log.find("SubMain Load Procedure", at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(blocks(), 1u);
    // The other indexes are still made despite the refused ones.
    for (const char* made : {"tblClients_LName", "tblVets_VetID", "tblreceipts_CustID"})
        EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = ?", {made}), "1") << made;
    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = 'tblClients_CustID'"), "0");
}

// Start-up reads the schema and the profile alone; damage elsewhere shows when
// those records are read, or when the full check runs before a backup.
TEST_F(Startup, DamageThatStartupDoesNotReadStopsTheBackupAndKeepsTheEarlierCopy)
{
    addProfile();
    database.execute("INSERT INTO tblClients (CustID) VALUES ('C-1')");
    const auto backup = path("DataBackup/kennel_db.wfd");
    std::filesystem::create_directory(backup.parent_path());
    std::filesystem::copy_file(database.file(), backup);
    const std::string earlierCopy = fileText(backup);
    // Damages a page of tblClients, which start-up does not read.
    database.damagePageOf("tblClients");
    EchoingMsgBox boxes;
    // Yes to the backup, so the full check that runs before copying meets the damage.
    boxes.answer(msgbox::vbYes);

    // The child must show the backup question, then the cannot-be-read box naming the earlier copy
    // as the last good one, and exit with failure.
    EXPECT_EXIT(Main(windowsThatMustNotLoad()), testing::ExitedWithCode(EXIT_FAILURE),
                AllOf(HasSubstr(echoed("Woofinch", kBackupQuestionStyle, kBackupQuestion)),
                      HasSubstr("] The database cannot be read.||The database '" + database.file().string() +
                                "' is damaged"),
                      HasSubstr("||The last good copy of your database is " + backup.string() + ". ")));

    // The earlier copy survives byte for byte.
    EXPECT_EQ(fileText(backup), earlierCopy);
}
