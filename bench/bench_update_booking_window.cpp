// The reservation update window opened on a busy kennel: 5,000 reservations not
// departed (and 1,000 departed, which the list leaves out), 1,000 clients and 100
// veterinarians. Measures the load (library object, the three loads, the lists
// filled) until the window shows in the main window's area. Target: under 500 ms.

#include "app/boarding/OpenBookingList.h"
#include "app/boarding/frmUpdateBooking.h"
#include "app/shell/ChildWindows.h"
#include "app/shell/modGlobal.h"
#include "tests/support/TempDatabase.h"

#include <QApplication>
#include <QMdiArea>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kOpenBookings = 5000;
constexpr int kDepartedBookings = 1000;
constexpr int kClients = 1000;
constexpr int kVets = 100;

void fill(const testing_support::TempDatabase& database)
{
    ado::Connection connection;
    connection.setDataSource(database.file(), testing_support::kTestPassword);
    connection.Open();
    connection.BeginTrans();
    for (int i = 1; i <= kClients; ++i) {
        const std::string lastName = "Walsh" + std::to_string(i);
        connection.Execute("INSERT INTO tblClients (CustID, LName, FName, Vet, FullName) VALUES (?, ?, 'Pat', ?, ?)",
                           {"C-" + std::to_string(i), lastName, "Dr Kim " + std::to_string(i % kVets),
                            "Pat " + lastName});
    }
    for (int i = 1; i <= kVets; ++i) {
        connection.Execute("INSERT INTO tblVets (VetID, VetName, Clinic) VALUES (?, ?, 'Fenton Animal Clinic')",
                           {"V-" + std::to_string(i), "Dr Kim " + std::to_string(i)});
    }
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
    connection.CommitTrans();
    connection.Close();
}

void BM_OpenUpdateBookingWindow(benchmark::State& state)
{
    testing_support::TempDatabase database;
    fill(database);
    QMdiArea area;
    area.resize(1400, 1000);
    area.show();
    kit::ChildWindows windows(&area);
    const auto newLibraryObject = [&database] { return std::make_unique<kennel::Woofinch>(database.folder()); };

    for (auto _ : state) {
        frmUpdateBooking* window = windows.show<frmUpdateBooking>(newLibraryObject);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window);

        state.PauseTiming();
        if (window->lvBookings->topLevelItemCount() != kOpenBookings)
            state.SkipWithError("the list does not hold every open reservation");
        area.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    objWoofinch.reset();
}
BENCHMARK(BM_OpenUpdateBookingWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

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
