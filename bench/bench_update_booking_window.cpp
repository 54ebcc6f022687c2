// The reservation update window opened on a busy kennel: 5,000 reservations not
// departed (and 1,000 departed, which the list leaves out), 1,000 clients and 100
// veterinarians. Measures the load (library object, the three loads, the lists
// filled) until the window shows in the main window's area. Target: under 500 ms.

#include "app/boarding/OpenBookingList.h"
#include "app/boarding/frmUpdateBooking.h"
#include "bench/WindowBenchmark.h"

namespace {

constexpr int kOpenBookings = 5000;
constexpr int kDepartedBookings = 1000;
constexpr int kClients = 1000;
constexpr int kVets = 100;

void addBookings(ado::Connection& connection)
{
    const ado::DateTime today = ado::DateTime::today();
    for (int i = 1; i <= kOpenBookings + kDepartedBookings; ++i) {
        const int client = i % kClients + 1;
        connection.Execute(
            "INSERT INTO tblBookings (BookingID, Client, CustID, Breed, Sex, Age, PetName, DogCat, Vet, AgvAnimals, "
            "AgvPeople, Bites, Hyper, Shy, Attention, Friendly, Seperate, DayCare, ArriveDate, ArriveTime, "
            "DepartDate, DepartTime, Medication, Feed, BookedBy, RunCage, XtraText1, Rabies, Parvo, Distemper, "
            "Bordetella, Heartworm, Fecal, XtraSng2, Notes, Departed, Vacs) "
            "VALUES (?, ?, ?, 'Beagle', 'Female', 4, ?, 'Large Dog', 'Dr Kim 7', 'NO', 'NO', 'NO', 'YES', 'NO', "
            "'YES', 'YES', 'NO', ?, ?, '8:30 AM', ?, '5:30 PM', 'Half a pill at breakfast, one at supper', "
            "'Two cups of kibble twice a day', 'Ann', 'Run 12', 'YES', 'YES', 'YES', 'YES', 'YES', 'NO', 'YES', "
            "12.5, 'Afraid of thunder; likes the blue ball', ?, 'YES')",
            {"B-" + std::to_string(i), "Pat Walsh" + std::to_string(client), "C-" + std::to_string(client),
             "Rex " + std::to_string(i), i % 3 == 0 ? "YES" : "NO", today.addDays(i % 30),
             today.addDays(i % 30 + 4), i > kOpenBookings ? "YES" : "NO"});
    }
}

void BM_OpenUpdateBookingWindow(benchmark::State& state)
{
    testing_support::TempDatabase database;
    window_bench::writeRows(database, [](ado::Connection& connection) {
        window_bench::addClientsAndVets(connection, kClients, kVets, ado::Null{});
        addBookings(connection);
    });
    window_bench::timeOpening<frmUpdateBooking>(
        state, database, [](benchmark::State& timed, const frmUpdateBooking& window) {
            if (window.lvBookings->topLevelItemCount() != kOpenBookings)
                timed.SkipWithError("the list does not hold every open reservation");
        });
}
BENCHMARK(BM_OpenUpdateBookingWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

}  // namespace
