// Start-up to the main window, splash left out, on a kennel database of about
// 9 MB and of about 90 MB: the single-copy test, the library object, the
// database check, the backup question (answered No), the business profile, the
// main window's load with its purge, and the window shown and drawn. Beside it
// a bare Qt main window shown and drawn the same way.
//
// Goal (median): at most 1.5 times the bare main window, for both files alike:
// start-up reads what it needs, not the whole file. The file's key is derived
// once per process, so the iterations after the first leave that out.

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

#include <filesystem>
#include <string>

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

void timeStartup(benchmark::State& state, const testing_support::TempDatabase& database)
{
    const testing_support::TempFolder runtime;
    const ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", runtime.path().string());
    setInstallationFolder(QString::fromStdString(database.folder().string()));
    AnswerNo answers;
    msgbox::Presenter* previous = msgbox::installPresenter(&answers);
    const StartupWindows windows{[] { return std::make_unique<frmMain>(); }, [] {}};

    for (auto _ : state) {
        std::unique_ptr<QMainWindow> window = Main(windows);
        if (!window) {
            state.SkipWithError("start-up stopped");
            break;
        }
        QCoreApplication::processEvents();

        state.PauseTiming();
        window.reset();
        objWoofinch.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    msgbox::installPresenter(previous);
    setInstallationFolder({});
}

void BM_StartupOn9MBDatabase(benchmark::State& state)
{
    timeStartup(state, databaseOf(9));
}

void BM_StartupOn90MBDatabase(benchmark::State& state)
{
    timeStartup(state, databaseOf(90));
}

void BM_BareMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        window->showMaximized();
        QCoreApplication::processEvents();

        state.PauseTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

const bool goals = bench::addGoals({{"BM_StartupOn9MBDatabase", "BM_BareMainWindow", 1.5},
                                    {"BM_StartupOn90MBDatabase", "BM_BareMainWindow", 1.5}});

}  // namespace

BENCHMARK(BM_StartupOn9MBDatabase)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7)->ReportAggregatesOnly();
BENCHMARK(BM_StartupOn90MBDatabase)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7)->ReportAggregatesOnly();
BENCHMARK(BM_BareMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7)->ReportAggregatesOnly();
