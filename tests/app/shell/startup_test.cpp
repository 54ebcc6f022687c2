#include "app/shell/modGlobal.h"
#include "app/kit/RuntimeError.h"
#include "app/setup/frmNewConfig.h"
#include "app/shell/modMain.h"
#include "platform/shell/instance.h"
#include "tests/app/shell/StartupTesting.h"
#include "tests/support/ScriptedMsgBox.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

using namespace startup_testing;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::string kBackupQuestion =
    "Do you want to make a backup copy of your current database before you begin?";
constexpr unsigned kBackupQuestionStyle = msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton1;

class Startup : public InstallationTest {
protected:
    Startup() { GTEST_FLAG_SET(death_test_style, "fast"); }

    void addProfile(const ado::Variant& dayCareFee = 12.5)
    {
        database.execute("INSERT INTO tblConfig (MFID, Company, TaxRate, DayCareFee) VALUES (?, ?, ?, ?)",
                         {"MF-1", "Paws Inn", 0.07, dayCareFee});
    }

    // The windows Main brings up, standing in for the program's: what happened
    // is written down in order.
    StartupWindows windows()
    {
        return {[this] {
                    events.push_back("main window loaded");
                    auto window = std::make_unique<QMainWindow>();
                    loaded = window.get();
                    return window;
                },
                [this] { events.push_back("splash"); }};
    }

    std::vector<std::string> events;
    QPointer<QMainWindow> loaded;
};

// The windows of a child process that must end before the main window loads.
StartupWindows windowsThatMustNotLoad()
{
    return {[]() -> std::unique_ptr<QMainWindow> { std::_Exit(3); }, [] { std::_Exit(3); }};
}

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
    auto* window = qobject_cast<frmNewConfig*>(QApplication::activeModalWidget());
    if (!window) {
        QTimer::singleShot(10, abandonFirstRunWindow);
        return;
    }
    std::fprintf(stderr, "first-run window up, tax rate %g\n", static_cast<double>(sngTaxRate));
    window->close();
    std::fprintf(stderr, "still open: %s\n", window->isVisible() ? "yes" : "no");
    window->close();
}

}  // namespace

TEST_F(Startup, BringsUpTheMainWindowWithTheBusinessProfileLoaded)
{
    addProfile();
    writeRecordingProgram(path("regsvr"), path("registered"));
    QGuiApplication::clipboard()->setText("left from before");
    testing_support::ScriptedMsgBox boxes;
    boxes.answer(msgbox::vbNo);

    const std::unique_ptr<QMainWindow> window = Main(windows());

    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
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
    EXPECT_FALSE(std::filesystem::exists(path("error.log")));
}

TEST_F(Startup, ASecondCopySaysSoAndEndsWithoutTouchingTheDatabaseOrTheLog)
{
    const std::string before = fileText(database.file());
    const auto modified = std::filesystem::last_write_time(database.file());
    const shell::InstanceLock firstCopy;
    ASSERT_FALSE(firstCopy.anotherCopyRunning());
    EchoingMsgBox boxes;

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
    struct Case {
        const char* what;
        void (*arrange)(const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"missing", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        {"a folder of that name",
         [](const std::filesystem::path& file) {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(database.file());
        EchoingMsgBox boxes;
        EXPECT_EXIT(
            {
                std::filesystem::current_path(elsewhere.path());
                reportStateAtExit();
                Main(windowsThatMustNotLoad());
            },
            testing::ExitedWithCode(0),
            AllOf(HasSubstr(echoed(" ERROR - DATABASE NOT FOUND", msgbox::vbCritical,
                                   "Database Not Found.\r\n\r\nThe database must reside in the folder "
                                   "where it was originally installed.")),
                  HasSubstr("current folder: " + database.folder().string() + "\n"),
                  HasSubstr("objWoofinch released")));
    }
}

TEST_F(Startup, DatabaseExistsTakesOnlyARegularFileAndMakesTheInstallationFolderCurrent)
{
    struct Case {
        const char* what;
        void (*arrange)(const std::filesystem::path& kennel);
        bool found;
    };
    const Case cases[] = {
        {"the delivered file", [](const std::filesystem::path&) {}, true},
        {"missing", [](const std::filesystem::path& kennel) { std::filesystem::remove_all(kennel); }, false},
        {"a folder of that name",
         [](const std::filesystem::path& kennel) {
             std::filesystem::remove(kennel / "kennel_db.wfd");
             std::filesystem::create_directory(kennel / "kennel_db.wfd");
         },
         false},
        {"a test that fails (a link loop on the way)",
         [](const std::filesystem::path& kennel) {
             std::filesystem::remove_all(kennel);
             std::filesystem::create_symlink(kennel, kennel);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDatabase installation;
        setInstallationFolder(QString::fromStdString(installation.folder().string()));
        c.arrange(installation.folder() / "kennel");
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
    boxes.answer(msgbox::vbYes).answerDefault();

    BackupDatabase();

    ado::Connection copy;
    copy.setDataSource(path("DataBackup/kennel_db.wfd"), testing_support::kTestPassword);
    ASSERT_NO_THROW(copy.Open());
    EXPECT_NE(copy.Execute("SELECT COUNT(*) FROM tblConfig"), nullptr);
    copy.Close();
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].prompt, kBackupQuestion);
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
    std::filesystem::create_directory(path("DataBackup"));
    std::ofstream(path("DataBackup/notes.txt")) << "not a database";
    testing_support::ScriptedMsgBox boxes;
    boxes.answer(msgbox::vbYes).answerDefault();
    BackupDatabase();
    ASSERT_TRUE(std::filesystem::exists(path("DataBackup/kennel_db.wfd")));

    addProfile();
    boxes.answer(msgbox::vbYes).answerDefault();
    BackupDatabase();

    EXPECT_EQ(fileText(path("DataBackup/kennel_db.wfd")), fileText(database.file()));
    EXPECT_THAT(boxes.last().prompt, testing::StartsWith("A copy of your database has been placed"));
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
        if (c.earlierCopy) {
            EXPECT_EQ(fileText(path("DataBackup/kennel_db.wfd")), c.earlierCopy);
        }
    }
}

TEST_F(Startup, ANullDayCareFeeLeavesTheGlobalAtZero)
{
    addProfile(ado::Null{});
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
    boxes.answer(msgbox::vbNo).answer(msgbox::vbNo).answer(msgbox::vbYes);
    sngTaxRate = 0.05f;

    const std::string question = echoed("Continue or Exit", msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2,
                                        "This form must be completed before Woofinch can continue! \r\n\r\n"
                                        "Do you want to close the Woofinch program now? ");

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
    const Case cases[] = {
        {91, false, "Error: 91"},
        {-2147467259, true, "Error:-2147467259"},
    };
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
        const std::size_t stampAt = expected.size() + 1;
        expected.insert(expected.end(), {frameRow, "(stamp)", "SubMain Load Procedure", "---",
                                         "Object variable not set", rule});
        ASSERT_EQ(lines.size(), expected.size());
        EXPECT_THAT(lines[stampAt], testing::EndsWith(c.stampEnd));
        EXPECT_GT(lines[stampAt].size(), std::string(c.stampEnd).size());
        lines[stampAt] = "(stamp)";
        EXPECT_EQ(lines, expected);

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
    failingSplash.runSplash = [] { throw RuntimeError(91, "Object variable not set"); };

    EXPECT_EQ(Main(failingSplash), nullptr);

    EXPECT_EQ(events, std::vector<std::string>{"main window loaded"});
    EXPECT_TRUE(loaded.isNull()) << "the hidden main window would keep the process running";
    EXPECT_THAT(boxes.last().prompt, testing::StartsWith("ERROR #91\r\n"));
}

TEST_F(Startup, AMissingFileOrPathErrorIsPassedOver)
{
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
        database.execute("DELETE FROM tblConfig");
    }
}
