// The reservation update window opened on a busy kennel: 5,000 reservations not
// departed (and 1,000 departed, which the list leaves out), 1,000 clients and 100
// veterinarians. Measures the load (library object, the three loads, the lists
// filled) until the window shows in the main window's area, beside the bare
// reference: the three loads' statements read by the engine alone (each one's
// column names, rows and middle row compared with the library's load before
// timing), then a plain QTreeWidget given the list's header and the 5,000 rows
// of 35 cells plain Qt writes from the values read in the system's locale (both
// compared with the window's), and shown there.
//
// Goal (bench/Goals.h): the window at most 1.3x the bare reference, about 1.5
// times the highest median measured (0.84x), so that a window twice as slow
// fails; under 70 ms on a quiet machine, for information.

#include "app/boarding/OpenBookingList.h"
#include "app/boarding/frmUpdateBooking.h"
#include "bench/Goals.h"
#include "bench/KennelRows.h"
#include "bench/LoadStatements.h"
#include "bench/WindowBenchmark.h"

namespace {

constexpr int kOpenBookings = 5000;
constexpr int kDepartedBookings = 1000;
constexpr int kClients = 1000;
constexpr int kVets = 100;

const testing_support::TempDatabase& database()
{
    static const testing_support::TempDatabase made;
    static const bool filled = [] {
        bench::writeRows(made, [](ado::Connection& connection) {
            bench::addClients(connection, kClients);
            bench::addVets(connection, kVets);
            bench::addBookings(connection, kOpenBookings + kDepartedBookings, kClients, kOpenBookings);
        });
        return true;
    }();
    (void)filled;
    return made;
}

using plain::Shown;

const window_bench::BareList kBookingList{
    {bench::loads::kClientNames, bench::loads::kVetNames, bench::loads::kUpdateBookings},
    {bench::statements::kClientNames, bench::statements::kVetNames, bench::statements::kUpdateBookings},
    {{"BookingID", "Control"}, {"DayCare", "Day Care"}, {"Client", "Client"}, {"PetName", "Pet Name"},
     {"DogCat", "Type"}, {"Breed", "Breed"}, {"Sex", "Sex"}, {"Age", "Age"}, {"Vet", "Veterinarian"},
     {"XtraText1", "Vacs"}, {"Rabies", "Rabies"}, {"Parvo", "Parvo"}, {"Distemper", "Distemper"},
     {"Bordetella", "Bordetella"}, {"HeartWorm", "Heart Worm"}, {"Fecal", "Dewormed"},
     {"AgvAnimals", "Agressive / Animals"}, {"AgvPeople", "Agressive / People"}, {"Bites", "Bites"},
     {"Hyper", "Hyper"}, {"Shy", "Shy"}, {"Attention", "Likes Attention"}, {"Friendly", "Friendly"},
     {"Seperate", "Seperate"}, {"ArriveDate", "Arrive", Shown::Date}, {"ArriveTime", "Time"},
     {"DepartDate", "Depart", Shown::Date}, {"DepartTime", "Time"}, {"RunCage", "Cage"}, {"Medication", "Medication"},
     {"Feed", "Feed"}, {"BookedBy", "By"}, {"Notes", "Notes"}, {"XtraSng2", "D C Fee", Shown::Money},
     {"Departed", "Departed"}},
};

const bool registered = window_bench::registerListWindow("BM_OpenUpdateBookingWindow", database,
                                                         &frmUpdateBooking::lvBookings, kBookingList, kOpenBookings, 3);

const bool goals = bench::addGoals(
    {{"BM_OpenUpdateBookingWindow", "BM_OpenUpdateBookingWindow_BareFill", 1.3, 70}});

}  // namespace
