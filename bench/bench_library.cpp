// The library's reads on a busy kennel: 10,000 clients and 20,000 bookings
// (5,000 not departed). Every call opens the file, reads in one transaction and
// closes it. LoadClients and GetNewClientID run beside the same SELECT on an
// unencrypted copy, which shows what the encryption costs. Targets (median):
// LoadClientNames 30 ms, LoadUpdateBookings 60 ms.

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

void fill(ado::Connection& connection)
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
             today.addDays(i % 400 - 300), today.addDays(i % 400 - 295), i <= kOpenBookings ? "NO" : "YES"});
    }
    connection.CommitTrans();
}

// An installation folder holding the filled database, keyed or unencrypted.
struct Installation {
    TempFolder folder;
    std::filesystem::path file = folder.path() / "kennel" / "kennel_db.wfd";

    explicit Installation(const std::string& password)
    {
        std::filesystem::create_directories(file.parent_path());
        ado::Connection::Create(file, password);
        ado::Connection connection;
        connection.setDataSource(file, password);
        connection.Open();
        kennel::schema::createDeliveredSchema(connection);
        fill(connection);
    }
};

Installation& keyed()
{
    static Installation installation{kTestPassword};
    return installation;
}

Installation& plain()
{
    static Installation installation{""};
    return installation;
}

// What a read member does, without the library: open, one SELECT in a
// transaction, close.
void plainSelect(benchmark::State& state, const std::string& sql, const ado::Parameters& parameters = {})
{
    ado::Connection connection;
    connection.setDataSource(plain().file, "");
    for (auto _ : state) {
        connection.Open();
        connection.BeginTrans();
        auto rows = connection.Execute(sql, parameters);
        connection.CommitTrans();
        connection.Close();
        benchmark::DoNotOptimize(rows);
    }
}

void BM_LoadClients(benchmark::State& state)
{
    kennel::Woofinch library{keyed().folder.path()};
    for (auto _ : state)
        benchmark::DoNotOptimize(library.LoadClients());
}

void BM_LoadClients_PlainSelect(benchmark::State& state)
{
    plainSelect(state, "SELECT * FROM tblClients ORDER BY LName");
}

void BM_GetNewClientID(benchmark::State& state)
{
    kennel::Woofinch library{keyed().folder.path()};
    for (auto _ : state)
        benchmark::DoNotOptimize(library.GetNewClientID());
}

void BM_GetNewClientID_PlainSelect(benchmark::State& state)
{
    plainSelect(state, "SELECT (SELECT seq FROM sqlite_sequence WHERE name = ?) AS NewClientID "
                       "FROM (SELECT MAX(ID) FROM tblClients)", {"tblClients"});
}

void BM_LoadClientNames(benchmark::State& state)
{
    kennel::Woofinch library{keyed().folder.path()};
    for (auto _ : state)
        benchmark::DoNotOptimize(library.LoadClientNames());
}

void BM_LoadUpdateBookings(benchmark::State& state)
{
    kennel::Woofinch library{keyed().folder.path()};
    for (auto _ : state) {
        const ado::Variant rows = library.LoadUpdateBookings();
        if (!rows.isRecordset() || rows.toRecordset()->RecordCount() != kOpenBookings) {
            state.SkipWithError("LoadUpdateBookings did not return the open bookings");
            break;
        }
        benchmark::DoNotOptimize(rows);
    }
}

}  // namespace

// Repetitions report the median beside the mean.
BENCHMARK(BM_LoadClients)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_LoadClients_PlainSelect)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_GetNewClientID)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_GetNewClientID_PlainSelect)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_LoadClientNames)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_LoadUpdateBookings)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_MAIN();
