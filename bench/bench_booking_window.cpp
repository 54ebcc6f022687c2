// The new-reservation window opened on a busy kennel: 10,000 clients and 300
// veterinarians. Measures the load (library object, both list loads, the lists
// filled) until the window shows in the main window's area. Target: under 300 ms.

#include "app/boarding/frmAddBooking.h"
#include "app/shell/ChildWindows.h"
#include "app/shell/modGlobal.h"
#include "tests/support/TempDatabase.h"

#include <QApplication>
#include <QMdiArea>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kClients = 10000;
constexpr int kVets = 300;

void fill(const testing_support::TempDatabase& database)
{
    ado::Connection connection;
    connection.setDataSource(database.file(), testing_support::kTestPassword);
    connection.Open();
    connection.BeginTrans();
    for (int i = 1; i <= kClients; ++i) {
        const std::string lastName = "Walsh" + std::to_string(i);
        connection.Execute("INSERT INTO tblClients (CustID, LName, FName, HPhone, Vet, FullName) "
                           "VALUES (?, ?, 'Pat', '802-555-0100', ?, ?)",
                           {"C-" + std::to_string(i), lastName, "Dr Kim " + std::to_string(i % kVets),
                            "Pat " + lastName});
    }
    for (int i = 1; i <= kVets; ++i) {
        connection.Execute("INSERT INTO tblVets (VetID, VetName, Clinic) VALUES (?, ?, 'Fenton Animal Clinic')",
                           {"V-" + std::to_string(i), "Dr Kim " + std::to_string(i)});
    }
    connection.CommitTrans();
    connection.Close();
}

void BM_OpenAddBookingWindow(benchmark::State& state)
{
    testing_support::TempDatabase database;
    fill(database);
    QMdiArea area;
    area.resize(1400, 1000);
    area.show();
    kit::ChildWindows windows(&area);
    const auto newLibraryObject = [&database] { return std::make_unique<kennel::Woofinch>(database.folder()); };

    for (auto _ : state) {
        frmAddBooking* window = windows.show<frmAddBooking>(newLibraryObject);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window);

        state.PauseTiming();
        area.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    objWoofinch.reset();
}
BENCHMARK(BM_OpenAddBookingWindow)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
