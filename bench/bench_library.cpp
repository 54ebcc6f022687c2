// The library's big list loads on a busy kennel, each beside a bare read of the
// same rows from the same file through the engine's own interface into one
// vector per column. Every member call opens the file, reads in one
// transaction and closes it; so does the bare read.
//
// Goals (medians): LoadClients on 10,000 clients at most 1.2x the bare read and
// under 30 ms on a quiet machine; LoadUpdateBookings on 20,000 bookings with
// 5,000 open at most 1.2x and under 40 ms; with all 20,000 open at most 1.3x.

#include "bench/BareSqlite.h"
#include "bench/Goals.h"
#include "library/Woofinch.h"
#include "library/schema.h"
#include "tests/support/TempDatabase.h"

#include <benchmark/benchmark.h>

namespace {

using testing_support::kTestPassword;
using testing_support::TempFolder;

constexpr int kClients = 10000;
constexpr int kBookings = 20000;
constexpr int kOpenBookings = 5000;

const char* const kLastNames[] = {"Adams", "Baker", "de Vries", "Evans", "O'Neil", "Nguyen", "Smith", "Walsh"};

constexpr const char* kClientsSql = "SELECT * FROM tblClients ORDER BY LName";
constexpr const char* kUpdateBookingsSql =
    "SELECT Client,Vet,ArriveDate,ArriveTime,DepartDate,DepartTime,Departed,"
    "PetName,Breed,Sex,DogCat,Age,RunCage,BookingID,AgvAnimals,"
    "AgvPeople,Bites,Hyper,Shy,Attention,Friendly,Seperate,"
    "XtraText1,DayCare,Vacs,Rabies,Parvo,Distemper,Bordetella,"
    "HeartWorm,Fecal,Medication,Feed,BookedBy,Notes,CustID,XtraSng2 "
    "FROM tblBookings WHERE Departed = 'NO' ORDER BY Client,BookingID";

void fill(ado::Connection& connection, int openBookings)
{
    connection.BeginTrans();
    for (int i = 1; i <= kClients; ++i) {
        const std::string lastName = kLastNames[i % 8] + std::to_string(i % 1000);
        connection.Execute("INSERT INTO tblClients (CustID, LName, FName, Add1, City, State, Zip, HPhone, "
                           "Email, Notes, XtraText1, Vet, FullName, BalDue) "
                           "VALUES (?, ?, 'Pat', '12 Marsh Road', 'Fenton', 'VT', '05401', '802-555-0100', "
                           "'pat@example.test', 'Prefers the quiet run.', 'NO', 'Dr Kim', ?, ?)",
                           {"C-" + std::to_string(i), lastName, lastName + ", Pat", (i % 5) * 12.5});
    }
    const ado::DateTime today = ado::DateTime::today();
    for (int i = 1; i <= kBookings; ++i) {
        const int client = i % kClients + 1;
        const std::string lastName = kLastNames[client % 8] + std::to_string(client % 1000);
        connection.Execute(
            "INSERT INTO tblBookings (BookingID, Client, CustID, Breed, Sex, Age, PetName, DogCat, Vet, "
            "AgvAnimals, AgvPeople, Bites, Hyper, Shy, Attention, Friendly, Seperate, DayCare, ArriveDate, "
            "ArriveTime, DepartDate, DepartTime, Medication, Feed, BookedBy, RunCage, XtraText1, Rabies, "
            "Parvo, Distemper, Bordetella, Heartworm, Fecal, XtraSng2, Notes, Departed) "
            "VALUES (?, ?, ?, 'Beagle', 'M', 4, 'Rex', 'Dog - Medium', 'Dr Kim', 'NO', 'NO', 'NO', 'YES', "
            "'NO', 'YES', 'YES', 'NO', 'NO', ?, '09:00 AM', ?, '05:00 PM', 'Half a tablet at breakfast.', "
            "'Two cups of kibble, morning and evening.', 'Sam', 'R-12', 'YES', 'YES', 'YES', 'YES', "
            "'YES', 'YES', 'YES', 0, 'Likes long walks.', ?)",
            {"B-" + std::to_string(i), lastName + ", Pat", "C-" + std::to_string(client),
             today.addDays(i % 400 - 300), today.addDays(i % 400 - 295), i <= openBookings ? "NO" : "YES"});
    }
    connection.CommitTrans();
}

// An installation folder holding a filled database made as kennel-initdb makes it.
struct Installation {
    TempFolder folder;
    std::filesystem::path file = folder.path() / "kennel" / "kennel_db.wfd";

    explicit Installation(int openBookings)
    {
        std::filesystem::create_directories(file.parent_path());
        ado::Connection::Create(file, kTestPassword);
        ado::Connection connection;
        connection.setDataSource(file, kTestPassword);
        connection.Open();
        kennel::schema::createDeliveredSchema(connection);
        fill(connection, openBookings);
    }
};

Installation& someOpen()
{
    static Installation installation{kOpenBookings};
    return installation;
}

Installation& allOpen()
{
    static Installation installation{kBookings};
    return installation;
}

void bareRead(benchmark::State& state, const Installation& installation, const char* sql, std::size_t rows)
{
    for (auto _ : state) {
        const bare::Columns columns = bare::read(installation.file, kTestPassword, sql);
        if (columns.empty() || columns.front().size() != rows) {
            state.SkipWithError("the bare read did not return every row");
            break;
        }
        benchmark::DoNotOptimize(columns);
    }
}

void BM_LoadClients(benchmark::State& state)
{
    kennel::Woofinch library{someOpen().folder.path()};
    for (auto _ : state) {
        const auto rows = library.LoadClients();
        if (!rows || rows->RecordCount() != kClients) {
            state.SkipWithError("LoadClients did not return every client");
            break;
        }
        benchmark::DoNotOptimize(rows);
    }
}

void BM_LoadClients_Bare(benchmark::State& state)
{
    bareRead(state, someOpen(), kClientsSql, kClients);
}

void loadUpdateBookings(benchmark::State& state, const Installation& installation, long open)
{
    kennel::Woofinch library{installation.folder.path()};
    for (auto _ : state) {
        const ado::Variant rows = library.LoadUpdateBookings();
        if (!rows.isRecordset() || rows.toRecordset()->RecordCount() != open) {
            state.SkipWithError("LoadUpdateBookings did not return the open bookings");
            break;
        }
        benchmark::DoNotOptimize(rows);
    }
}

void BM_LoadUpdateBookings(benchmark::State& state)
{
    loadUpdateBookings(state, someOpen(), kOpenBookings);
}

void BM_LoadUpdateBookings_Bare(benchmark::State& state)
{
    bareRead(state, someOpen(), kUpdateBookingsSql, kOpenBookings);
}

void BM_LoadUpdateBookingsAllOpen(benchmark::State& state)
{
    loadUpdateBookings(state, allOpen(), kBookings);
}

void BM_LoadUpdateBookingsAllOpen_Bare(benchmark::State& state)
{
    bareRead(state, allOpen(), kUpdateBookingsSql, kBookings);
}

const bool goals = bench::addGoals({
    {"BM_LoadClients", "BM_LoadClients_Bare", 1.2, 30},
    {"BM_LoadUpdateBookings", "BM_LoadUpdateBookings_Bare", 1.2, 40},
    {"BM_LoadUpdateBookingsAllOpen", "BM_LoadUpdateBookingsAllOpen_Bare", 1.3},
});

}  // namespace

BENCHMARK(BM_LoadClients)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(11)->ReportAggregatesOnly();
BENCHMARK(BM_LoadClients_Bare)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(11)->ReportAggregatesOnly();
BENCHMARK(BM_LoadUpdateBookings)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(11)->ReportAggregatesOnly();
BENCHMARK(BM_LoadUpdateBookings_Bare)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(11)->ReportAggregatesOnly();
BENCHMARK(BM_LoadUpdateBookingsAllOpen)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(11)->ReportAggregatesOnly();
BENCHMARK(BM_LoadUpdateBookingsAllOpen_Bare)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(11)->ReportAggregatesOnly();
