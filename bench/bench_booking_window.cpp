// The new-reservation window opened on a busy kennel: 10,000 clients and 300
// veterinarians. Measures the load (library object, both list loads, the lists
// filled) until the window shows in the main window's area. Target: under 300 ms.

#include "app/boarding/frmAddBooking.h"
#include "bench/WindowBenchmark.h"

namespace {

constexpr int kClients = 10000;
constexpr int kVets = 300;

void BM_OpenAddBookingWindow(benchmark::State& state)
{
    testing_support::TempDatabase database;
    window_bench::writeRows(database, [](ado::Connection& connection) {
        window_bench::addClientsAndVets(connection, kClients, kVets, "802-555-0100");
    });
    window_bench::timeOpening<frmAddBooking>(state, database);
}
BENCHMARK(BM_OpenAddBookingWindow)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

}  // namespace
