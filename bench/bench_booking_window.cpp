// The new-reservation window opened on a busy kennel: 10,000 clients and 300
// veterinarians. Measures the load (library object, both list loads, the lists
// filled) until the window shows in the main window's area, beside an empty
// child window shown the same way.
//
// No goal is judged: the ratio to the empty window is printed, and for
// information what a quiet machine shows, under 45 ms.

#include "app/boarding/frmAddBooking.h"
#include "bench/Goals.h"
#include "bench/KennelRows.h"
#include "bench/WindowBenchmark.h"

#include <QVBoxLayout>

namespace {

constexpr int kClients = 10000;
constexpr int kVets = 300;

const testing_support::TempDatabase& database()
{
    static const testing_support::TempDatabase made;
    static const bool filled = [] {
        bench::writeRows(made, [](ado::Connection& connection) {
            bench::addClients(connection, kClients);
            bench::addVets(connection, kVets);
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

// A child window with nothing in it, shown the same way.
class EmptyWindow : public kit::ChildWindow {
public:
    template <class LibraryFactory>
    explicit EmptyWindow(LibraryFactory&&) : kit::ChildWindow(QStringLiteral("Empty"))
    {
        new QVBoxLayout(this);  // a size to be shown at
    }
};

void BM_OpenEmptyWindow(benchmark::State& state)
{
    window_bench::timeOpening<EmptyWindow>(state, database());
}

const bool goals = bench::addGoals({{"BM_OpenAddBookingWindow", "BM_OpenEmptyWindow", 0, 45}});

}  // namespace

BENCHMARK(BM_OpenAddBookingWindow)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenEmptyWindow)->Unit(benchmark::kMillisecond)->Iterations(5);
