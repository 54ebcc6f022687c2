// Start-up to the main window, splash left out, on a kennel database of about
// 9 MB and of about 90 MB: a new process of this program that makes its
// application object and runs start-up (the single-copy test, the library
// object, the database check, the backup question answered No, the business
// profile, the main window's load with its purge) until the main window is
// shown and drawn, then ends. Beside it a new process that shows a bare Qt main
// window the same way. Both run on the offscreen platform. The start-up child
// begins as the program's main() does: the key derived while Qt starts.
//
// Goal (median): at most 1.5 times the bare main window, for both files alike:
// start-up reads what it needs, not the whole file.

#include "app/shell/DatabaseCheck.h"
#include "app/shell/frmMain.h"
#include "app/shell/modGlobal.h"
#include "app/shell/modMain.h"
#include "bench/Goals.h"
#include "bench/WindowBenchmark.h"
#include "platform/msgbox/msgbox.h"
#include "tests/platform/ScopedEnvironment.h"

#include <QApplication>
#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// Answers No to the backup question; start-up shows no other box on a sound file.
class AnswerNo : public msgbox::Presenter {
public:
    msgbox::Answer present(const std::string&, unsigned, const std::string&) override { return msgbox::vbNo; }
};

// A kennel's records of two years, none old enough for the purge, until the
// file holds at least `megabytes`.
void fill(const testing_support::TempDatabase& database, int megabytes)
{
    const std::string notes(300, 'n');
    const ado::DateTime recent = ado::DateTime::now().addDays(-30);
    int next = 1;
    while (std::filesystem::file_size(database.file()) < static_cast<std::uintmax_t>(megabytes) * 1024 * 1024) {
        window_bench::writeRows(database, [&](ado::Connection& connection) {
            for (int i = 0; i < 2000; ++i, ++next) {
                const std::string n = std::to_string(next);
                connection.Execute("INSERT INTO tblClients (CustID, LName, FName, FullName, Notes) "
                                   "VALUES (?, ?, 'Pat', ?, ?)",
                                   {"C-" + n, "Walsh" + n, "Walsh" + n + ", Pat", notes});
                connection.Execute("INSERT INTO tblBookings (BookingID, Client, CustID, ArriveDate, DepartDate, "
                                   "Departed, Notes) VALUES (?, ?, ?, ?, ?, 'YES', ?)",
                                   {"B-" + n, "Walsh" + n + ", Pat", "C-" + n, recent, recent.addDays(3), notes});
                connection.Execute("INSERT INTO tblInvoices (InvoiceID, ClientID, Client, InvDate, InvTotal, Notes) "
                                   "VALUES (?, ?, ?, ?, 120, ?)",
                                   {"V-" + n, "C-" + n, "Walsh" + n + ", Pat", recent, notes});
                connection.Execute("INSERT INTO tblreceipts (ReceiptID, CustID, Client, PayDate, Payment) "
                                   "VALUES (?, ?, ?, ?, 120)",
                                   {"R-" + n, "C-" + n, "Walsh" + n + ", Pat", recent});
            }
        });
    }
    window_bench::writeRows(database, [](ado::Connection& connection) {
        connection.Execute("INSERT INTO tblConfig (MFID, Company, TaxRate, DayCareFee) VALUES ('MF-1', 'Paws Inn', 0.07, 12)");
    });
}

const testing_support::TempDatabase& databaseOf(int megabytes)
{
    static const testing_support::TempDatabase nine;
    static const testing_support::TempDatabase ninety;
    static const bool filled = [] {
        fill(nine, 9);
        fill(ninety, 90);
        return true;
    }();
    (void)filled;
    return megabytes == 9 ? nine : ninety;
}

// Runs this program again with the arguments and waits for it; false when it
// did not end well.
bool runChild(const std::vector<std::string>& arguments)
{
    std::vector<std::string> all{"/proc/self/exe"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void timeChild(benchmark::State& state, const std::vector<std::string>& arguments)
{
    const testing_support::TempFolder runtime;
    const ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", runtime.path().string());
    for (auto _ : state) {
        if (!runChild(arguments)) {
            state.SkipWithError("the child process did not end well");
            break;
        }
    }
}

void BM_StartupOn9MBDatabase(benchmark::State& state)
{
    timeChild(state, {"--startup", databaseOf(9).folder().string()});
}

void BM_StartupOn90MBDatabase(benchmark::State& state)
{
    timeChild(state, {"--startup", databaseOf(90).folder().string()});
}

void BM_BareMainWindow(benchmark::State& state)
{
    timeChild(state, {"--bare"});
}

// The child: start-up in the given installation folder up to the main window
// shown and drawn; its end is no part of start-up.
int startupChild(int argc, char** argv, const char* folder)
{
    setInstallationFolder(QString::fromLocal8Bit(folder));
    const std::jthread key = startup::deriveKeyAhead(installationPath());
    QApplication application(argc, argv);
    AnswerNo answers;
    msgbox::installPresenter(&answers);
    const std::unique_ptr<QMainWindow> window = Main({[] { return std::make_unique<frmMain>(); }, [] {}});
    QCoreApplication::processEvents();
    std::_Exit(window ? EXIT_SUCCESS : EXIT_FAILURE);
}

int bareChild(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.showMaximized();
    QCoreApplication::processEvents();
    std::_Exit(EXIT_SUCCESS);
}

const bool goals = bench::addGoals({{"BM_StartupOn9MBDatabase", "BM_BareMainWindow", 1.5},
                                    {"BM_StartupOn90MBDatabase", "BM_BareMainWindow", 1.5}});

}  // namespace

BENCHMARK(BM_StartupOn9MBDatabase)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(BM_StartupOn90MBDatabase)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(BM_BareMainWindow)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(9)->ReportAggregatesOnly();

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc == 3 && std::strcmp(argv[1], "--startup") == 0)
        return startupChild(argc, argv, argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "--bare") == 0)
        return bareChild(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
