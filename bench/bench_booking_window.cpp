// The new-reservation window opened on a busy kennel: 10,000 clients and 300
// veterinarians. Measures the load (library object, both list loads, the lists
// filled) until the window shows in the main window's area, beside an empty
// child window shown there.
//
// Goals (medians): the window at most 8x the empty one and under 300 ms.

#include "app/boarding/frmAddBooking.h"
#include "bench/Goals.h"
#include "bench/WindowBenchmark.h"

#include <QMdiSubWindow>

namespace {

constexpr int kClients = 10000;
constexpr int kVets = 300;

const testing_support::TempDatabase& database()
{
    static const testing_support::TempDatabase made;
    static const bool filled = [] {
        window_bench::writeRows(made, [](ado::Connection& connection) {
            window_bench::addClientsAndVets(connection, kClients, kVets, "802-555-0100");
        });
        return true;
    }();
    (void)filled;
    return made;
}

void BM_OpenAddBookingWindow(benchmark::State& state)
{
    window_bench::timeOpening<frmAddBooking>(state, database());
}

void BM_OpenEmptyWindow(benchmark::State& state)
{
    QMdiArea area;
    area.resize(1400, 1000);
    area.show();
    for (auto _ : state) {
        area.addSubWindow(new QWidget)->show();
        QCoreApplication::processEvents();

        state.PauseTiming();
        area.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

const bool goals = bench::addGoals({{"BM_OpenAddBookingWindow", "BM_OpenEmptyWindow", 8.0, 300}});

}  // namespace

BENCHMARK(BM_OpenAddBookingWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7)->ReportAggregatesOnly();
BENCHMARK(BM_OpenEmptyWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7)->ReportAggregatesOnly();
