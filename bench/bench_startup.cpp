// Start-up to the main window, splash left out, on a kennel database of about
// 9 MB and of about 90 MB: a new process of this program that makes its
// application object and runs start-up (the single-copy test, the library
// object, the database check, the backup question answered No, the business
// profile, the main window's load with its purge) until the main window is
// shown and drawn, then ends. The child begins as the program's main() does:
// the key derived while Qt starts.
//
// Beside it, on the same file, a new process of the bare program bare_startup
// (bench/BareStartup.cpp): the same visible work done plainly with Qt and the
// engine's calls, the passphrase open and the profile read on a thread while Qt
// starts, then the main window with the same menus, icon and picture, shown
// maximized and drawn. Both run on the offscreen platform; before the first
// round the two windows must show the same menus.
//
// Goal: at most 1.5 times the bare program, for both files alike: start-up
// reads what it needs, not the whole file.

#include "app/shell/DatabaseCheck.h"
#include "app/shell/frmMain.h"
#include "app/shell/modGlobal.h"
#include "app/shell/modMain.h"
#include "bench/ChildProcess.h"
#include "bench/Goals.h"
#include "bench/KennelRows.h"
#include "bench/MenuOutline.h"
#include "bench/QuietSizeHints.h"
#include "bench/WindowBenchmark.h"
#include "platform/msgbox/msgbox.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kPicture = "images/wf-08.png";

// Answers No to the backup question; start-up shows no other box on a sound file.
class AnswerNo : public msgbox::Presenter {
public:
    msgbox::Answer present(const std::string&, unsigned, const std::string&) override { return msgbox::vbNo; }
};

// A kennel's records (bench/KennelRows.h), with invoices and receipts of the
// last month, none old enough for the purge, until the file holds at least
// `megabytes`; and the main window's picture.
void fill(const testing_support::TempDatabase& database, int megabytes)
{
    constexpr int kChunk = 2000;
    const std::string notes(300, 'n');
    const ado::DateTime recent = ado::DateTime::now().addDays(-30);
    int next = 1;
    while (std::filesystem::file_size(database.file()) < static_cast<std::uintmax_t>(megabytes) * 1024 * 1024) {
        bench::writeRows(database, [&](ado::Connection& connection) {
            bench::addClients(connection, kChunk, next);
            bench::addBookings(connection, kChunk, next + kChunk - 1, 0, next);
            for (int i = 0; i < kChunk; ++i, ++next) {
                const std::string n = std::to_string(next);
                const bench::Client client = bench::client(next);
                connection.Execute("INSERT INTO tblInvoices (InvoiceID, ClientID, Client, InvDate, InvTotal, Notes) "
                                   "VALUES (?, ?, ?, ?, 120, ?)",
                                   {"V-" + n, client.id, client.fullName, recent, notes});
                connection.Execute("INSERT INTO tblreceipts (ReceiptID, CustID, Client, PayDate, Payment) "
                                   "VALUES (?, ?, ?, ?, 120)",
                                   {"R-" + n, client.id, client.fullName, recent});
            }
        });
    }
    bench::writeRows(database, bench::addProfile);
    std::filesystem::create_directories(database.folder() / "images");
    std::filesystem::copy_file(std::filesystem::path(WOOFINCH_INSTALL_ASSETS) / kPicture, database.folder() / kPicture);
}

std::vector<std::string> startup(const std::filesystem::path& folder)
{
    return {"/proc/self/exe", "--startup", folder.string()};
}

std::vector<std::string> bareStartup(const std::filesystem::path& folder)
{
    return {BARE_STARTUP_PATH, folder.string()};
}

// Why the bare program is no fair reference on the folder; empty when it is:
// the picture and the icon are where both programs look for them, and both
// windows show the same menus.
std::string unfairness(const std::filesystem::path& folder)
{
    if (!std::filesystem::exists(folder / kPicture) ||
        !std::filesystem::exists(std::filesystem::path(BARE_STARTUP_PATH).parent_path() / "images/marshfen.ico"))
        return "the picture or the icon is missing";
    std::vector<std::string> program = startup(folder);
    std::vector<std::string> bare = bareStartup(folder);
    program.push_back("--outline");
    bare.push_back("--outline");
    std::string programMenus, bareMenus;
    if (bench::runProcess(program, &programMenus) != 0 || bench::runProcess(bare, &bareMenus) != 0)
        return "a child process did not end well";
    return programMenus == bareMenus ? "" : "the bare program's menus are not the program's";
}

// An installation folder with a filled database, made on first use: a goal's
// process fills only the file it times.
struct Installation {
    testing_support::TempDatabase database;
    std::string unfair;  // why the bare program is no fair reference on it; empty when it is

    explicit Installation(int megabytes)
    {
        fill(database, megabytes);
        unfair = unfairness(database.folder());
    }
};

const Installation& installation(int megabytes)
{
    if (megabytes == 9) {
        static const Installation nine(9);
        return nine;
    }
    static const Installation ninety(90);
    return ninety;
}

void timeChild(benchmark::State& state, const Installation& installation,
               std::vector<std::string> (*command)(const std::filesystem::path&))
{
    if (!installation.unfair.empty()) {
        state.SkipWithError(installation.unfair.c_str());
        return;
    }
    const std::vector<std::string> arguments = command(installation.database.folder());
    for (auto _ : state) {
        if (bench::runProcess(arguments) != 0) {
            state.SkipWithError("the child process did not end well");
            break;
        }
    }
}

void BM_StartupOn9MBDatabase(benchmark::State& state)
{
    timeChild(state, installation(9), startup);
}

void BM_StartupOn90MBDatabase(benchmark::State& state)
{
    timeChild(state, installation(90), startup);
}

void BM_BareStartupOn9MBDatabase(benchmark::State& state)
{
    timeChild(state, installation(9), bareStartup);
}

void BM_BareStartupOn90MBDatabase(benchmark::State& state)
{
    timeChild(state, installation(90), bareStartup);
}

// The child: start-up in the given installation folder up to the main window
// shown and drawn; its end is no part of start-up. With --outline it prints the
// menu bar's outline then.
int startupChild(int argc, char** argv, const char* folder, bool outline)
{
    setInstallationFolder(QString::fromLocal8Bit(folder));
    const std::jthread key = startup::deriveKeyAhead(installationPath());
    bench::dropSizeHintWarnings();
    QApplication application(argc, argv);
    AnswerNo answers;
    msgbox::installPresenter(&answers);
    const std::unique_ptr<QMainWindow> window = Main({[] { return std::make_unique<frmMain>(); }, [] {}});
    QCoreApplication::processEvents();
    if (window && outline)
        std::fputs(bench::menuOutline(*window->menuBar()).toStdString().c_str(), stdout);
    std::fflush(stdout);
    std::_Exit(window && !window->windowIcon().isNull() ? EXIT_SUCCESS : EXIT_FAILURE);
}

const bool goals = bench::addGoals({{"BM_StartupOn9MBDatabase", "BM_BareStartupOn9MBDatabase", 1.5},
                                    {"BM_StartupOn90MBDatabase", "BM_BareStartupOn90MBDatabase", 1.5}});

}  // namespace

BENCHMARK(BM_StartupOn9MBDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartupOn90MBDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareStartupOn9MBDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareStartupOn90MBDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc >= 3 && std::strcmp(argv[1], "--startup") == 0)
        return startupChild(argc, argv, argv[2], argc > 3 && std::strcmp(argv[3], "--outline") == 0);
    // The children find no other copy of the program running, and the bare one its password.
    const testing_support::TempFolder runtime;
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    setenv("WOOFINCH_DATABASE_PASSWORD", testing_support::kTestPassword, 1);
    return bench::runBenchmarks(argc, argv);
}
