/*
 * Tests the shared procedures that start-up relies on: releasing the shared recordset, waiting out
 * a second, choosing a registry hive from flags, reading registry strings and ending the program.
 * Every test runs on the InstallationTest fixture. The two exit tests run their body in a forked
 * child through EXPECT_EXIT, then check its exit code and what it wrote to stderr.
 * processorSeconds lets the wait test tell a paused wait from a busy loop. TellingDialog prints
 * when its close handler runs, so an exit test can show that no handler ran.
 */
#include "app/setup/frmNewConfig.h"
#include "app/shell/modGlobal.h"
#include "platform/registry/registry.h"
#include "tests/app/shell/StartupTesting.h"

#include <QCloseEvent>
#include <QDialog>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <chrono>
#include <thread>

using namespace startup_testing;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

class SharedProcedures : public InstallationTest {
protected:
    // The fast style forks and runs the statement directly in the child, so the child starts with
    // the installation and Qt state the fixture has already set up.
    SharedProcedures() { GTEST_FLAG_SET(death_test_style, "fast"); }
};

double processorSeconds()
{
    // This is CPU time used by the whole process, not wall time. Seconds and nanoseconds are
    // joined into one double, so 2 s and 500000000 ns give 2.5.
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// A window whose closing handler would say so.
class TellingDialog : public QDialog {
protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Written to stderr because that is the stream EXPECT_EXIT matches, where the words
        // "closing handler" prove the handler ran.
        std::fprintf(stderr, "closing handler ran\n");
        QDialog::closeEvent(event);
    }
};

}  // namespace

TEST_F(SharedProcedures, CloseRecordsetReleasesWhatItFindsAndNothingElse)
{
    // With nothing to release, CloseRecordset must leave the pointer null and must not fail.
    CloseRecordset();
    EXPECT_EQ(rsShared, nullptr);

    // Both an open recordset and an already closed one must be released without an exception.
    for (const bool closedAlready : {false, true}) {
        SCOPED_TRACE(closedAlready);
        rsShared = std::make_unique<ado::Recordset>(std::vector<std::string>{"ID"},
                                                    std::vector<ado::Recordset::Row>{{1}});
        if (closedAlready)
            rsShared->Close();
        EXPECT_NO_THROW(CloseRecordset());
        EXPECT_EQ(rsShared, nullptr);
    }
}

TEST_F(SharedProcedures, WaitZeroReturnsAtTheNextSecondAndKeepsWindowsAliveWithoutSpinning)
{
    // Start right after a boundary, so the whole wait is one full second.
    const std::time_t before = std::time(nullptr);
    while (std::time(nullptr) == before)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    bool handlerRan = false;
    // A zero-delay timer fires only when events are processed, so handlerRan turning true shows
    // that Wait pumped the event loop while it waited.
    QTimer::singleShot(0, [&handlerRan] { handlerRan = true; });
    const std::time_t start = std::time(nullptr);
    const double processorAtStart = processorSeconds();

    EXPECT_TRUE(Wait(0));

    // Starting just after a tick, Wait(0) must return at the very next tick: start + 1, not start
    // + 2.
    EXPECT_EQ(std::time(nullptr), start + 1);
    EXPECT_TRUE(handlerRan);
    // A loop that never paused would have used the whole second.
    EXPECT_LT(processorSeconds() - processorAtStart, 0.25);
}

TEST_F(SharedProcedures, SelectHiveTakesTheFirstFlagSetInItsOrder)
{
    // Each case sets one or two of the seven flags; the expected value belongs to the first flag
    // set, counting from index 0.
    struct Case {
        std::array<bool, 7> flags;
        std::uint32_t hive;
    };
    // For example, flags 1 and 6 both set give the value listed for flag 1 alone, and no flag set
    // gives 0.
    const Case cases[] = {
        {{true, false, false, false, false, false, false}, 0x80000000},
        {{false, true, false, false, false, false, false}, 0x80000005},
        {{false, false, true, false, false, false, false}, 0x80000001},
        {{false, false, false, true, false, false, false}, 0x80000006},
        {{false, false, false, false, true, false, false}, 0x80000002},
        {{false, false, false, false, false, true, false}, 0x80000004},
        {{false, false, false, false, false, false, true}, 0x80000003},
        {{true, false, true, false, false, false, false}, 0x80000000},  // what every caller passes
        {{false, true, false, false, false, false, true}, 0x80000005},
        {{false, false, false, false, false, false, false}, 0},
    };
    for (const Case& c : cases) {
        const auto& f = c.flags;
        // PrintToString makes a failing case show its flag array.
        SCOPED_TRACE(testing::PrintToString(f));
        EXPECT_EQ(SelectHive(f[0], f[1], f[2], f[3], f[4], f[5], f[6]), c.hive);
    }
}

TEST_F(SharedProcedures, ReadRegistryStringTrimsLimitsAndEndsFolderPaths)
{
    const std::string key = "Software\\Marshfen\\Woofinch";
    struct Case {
        const char* name;
        std::string stored;
        bool trailingBackslash;
        QString read;
    };
    // The backslash flag ends a value with one backslash unless it already has one, and it turns
    // empty text into a lone backslash. Spaces are trimmed at both ends but tabs are not. 254
    // characters is the longest value read back; 255 or more read as empty, even with the
    // backslash flag.
    const Case cases[] = {
        {"folder", "C:\\Kennel", true, "C:\\Kennel\\"},
        {"folder ending in backslash", "C:\\Kennel\\", true, "C:\\Kennel\\"},
        {"empty", "", true, "\\"},
        {"padded", "  xdg-open %1  ", false, "xdg-open %1"},
        {"tab kept", "\tx\t", false, "\tx\t"},
        {"254 characters", std::string(254, 'a'), false, QString(254, 'a')},
        {"255 characters", std::string(255, 'a'), false, ""},
        {"300 characters", std::string(300, 'a'), true, ""},
    };
    // ASSERT ends the test if a write fails, since every read below depends on the value being
    // there.
    for (const Case& c : cases)
        ASSERT_TRUE(registry::writeString(registry::HKEY_CURRENT_USER, key, c.name, c.stored));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Of the seven flags after the value name only the third is set, and it reads the hive the
        // values were written to above.
        EXPECT_EQ(ReadRegistryString(QString::fromStdString(key), c.name, false, false, true, false, false,
                                     false, false, c.trailingBackslash),
                  c.read);
    }
    // Nothing to read: empty text, the backslash flag notwithstanding.
    EXPECT_EQ(ReadRegistryString(QString::fromStdString(key), "absent", false, false, true, false, false, false,
                                 false, true),
              "");
    // With no hive flag set there is nowhere to read, so even a stored value comes back empty and
    // no backslash is added.
    EXPECT_EQ(ReadRegistryString(QString::fromStdString(key), "folder", false, false, false, false, false, false,
                                 false, true),
              "");
}

TEST_F(SharedProcedures, ExitProgramEndsAtOnceInTheInstallationFolderWithoutClosingHandlers)
{
    EchoingMsgBox boxes;
    // The child sets up two objects that ExitProgram must release, a shown dialog whose close
    // handler must not run, a hidden first-run window and a current folder elsewhere. The matcher
    // then requires the output to show the installation folder as current, both objects released,
    // no handler run and no Continue or Exit box.
    EXPECT_EXIT(
        {
            objWoofinch = std::make_unique<kennel::Woofinch>(database.folder());
            conRptData = std::make_unique<ado::Connection>();
            TellingDialog open;
            open.show();
            frmNewConfig completed;  // a first-run window saved and hidden
            completed.show();
            completed.hide();
            std::filesystem::current_path(elsewhere.path());
            reportStateAtExit();
            ExitProgram();
        },
        testing::ExitedWithCode(0),
        AllOf(HasSubstr("current folder: " + database.folder().string() + "\n"), HasSubstr("objWoofinch released"),
              HasSubstr("conRptData released"), Not(HasSubstr("closing handler")), Not(HasSubstr("Continue or Exit"))));
}

TEST_F(SharedProcedures, ExitProgramEndsFromAModalWindowBeforeTheEventLoopRuns)
{
    EchoingMsgBox boxes;
    // The timer fires inside the modal dialog's own event loop, so ExitProgram must end the
    // process right there and the line after exec never prints.
    EXPECT_EXIT(
        {
            QDialog modal;
            QTimer::singleShot(0, [] { ExitProgram(); });
            modal.exec();
            std::fprintf(stderr, "the modal window returned\n");
        },
        testing::ExitedWithCode(0), Not(HasSubstr("returned")));
}
