// The library's big list loads on a busy kennel, each beside a bare read of the
// same rows from the same file through the engine's own interface into one
// vector per column. Every member call opens the file, reads in one
// transaction and closes it; so does the bare read. The library keeps its
// recordsets' memory for the next load; the bare read keeps its vectors from
// one call to the next, so that neither maps new pages a call and the
// machine's load weighs on both alike.
//
// LoadClients is also timed as the first list a fresh process reads, beside the
// bare read as the first of one: memory that a process maps once counts there.
// Both processes have derived the file's key and opened it once before the
// clock starts, as the program's start-up has before any list loads.
//
// Once a process, untimed, each bare read is compared with the library's load:
// the same column names, as many rows, and a row's values the same text; and
// each timed round of it must step one statement and read the load's rows. A
// reference that reads other work than the library is an error, not a figure.
//
// The records are the kennel's of bench/KennelRows.h, each row its own.
//
// Goals (bench/Goals.h): LoadClients on 10,000 clients at most 1.2x the bare
// read, as a later call and as the first call of a process; LoadUpdateBookings
// on 20,000 bookings with 5,000 open at most 1.2x; with all 20,000 open at most
// 1.3x. For information, on a quiet machine: LoadClients under 35 ms, as the
// first call of a process under 90 ms of processor time; LoadUpdateBookings
// under 35 ms.

#include "bench/BareSqlite.h"
#include "bench/Difference.h"
#include "bench/Goals.h"
#include "bench/LoadStatements.h"
#include "bench/KennelRows.h"
#include "library/Woofinch.h"
#include "library/schema.h"
#include "tests/support/TempDatabase.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <stdexcept>

namespace {

using testing_support::kTestPassword;
using testing_support::TempFolder;

constexpr int kClients = 10000;
constexpr int kBookings = 20000;
constexpr int kOpenBookings = 5000;

void fill(ado::Connection& connection, int openBookings)
{
    connection.BeginTrans();
    bench::addClients(connection, kClients);
    bench::addBookings(connection, kBookings, kClients, openBookings);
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

// Where a bare read of `sql` differs from what `load` returns, both on the
// installation's file.
std::string differenceFrom(const Installation& installation, const char* sql, bench::loads::Load load)
{
    bare::Columns columns;
    bare::read(installation.file, kTestPassword, sql, columns);
    return bench::readDifference(columns, installation.folder.path(), load);
}

// Reads into `columns`, which the caller keeps across rounds as the library
// keeps its recordsets' memory: a round fills memory mapped already. Nothing
// is timed when `difference` tells that the read is not the library's; a round
// that steps other statements or rows than the library's one load of `rows`
// rows is an error.
void bareRead(benchmark::State& state, const Installation& installation, const char* sql, std::size_t rows,
              bare::Columns& columns, const std::string& difference)
{
    if (!difference.empty()) {
        state.SkipWithError(difference.c_str());
        return;
    }
    const bare::Work load{1, rows};
    bare::Work before = bare::done();
    for (auto _ : state) {
        bare::read(installation.file, kTestPassword, sql, columns);
        if (!bench::roundHeldTo(state, before, "the library's load", load))
            break;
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
    static bare::Columns columns;
    static const std::string difference =
        differenceFrom(someOpen(), bench::statements::kClients, bench::loads::kClients);
    bareRead(state, someOpen(), bench::statements::kClients, kClients, columns, difference);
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
    static bare::Columns columns;
    static const std::string difference =
        differenceFrom(someOpen(), bench::statements::kUpdateBookings, bench::loads::kUpdateBookings);
    bareRead(state, someOpen(), bench::statements::kUpdateBookings, kOpenBookings, columns, difference);
}

void BM_LoadUpdateBookingsAllOpen(benchmark::State& state)
{
    loadUpdateBookings(state, allOpen(), kBookings);
}

void BM_LoadUpdateBookingsAllOpen_Bare(benchmark::State& state)
{
    static bare::Columns columns;
    static const std::string difference =
        differenceFrom(allOpen(), bench::statements::kUpdateBookings, bench::loads::kUpdateBookings);
    bareRead(state, allOpen(), bench::statements::kUpdateBookings, kBookings, columns, difference);
}

std::filesystem::path databaseIn(const std::filesystem::path& folder)
{
    return folder / "kennel" / "kennel_db.wfd";
}

double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The processor time (the kernel's work for it included) of what `read` does,
// in a process that has read no list yet. The key is derived and the engine
// has opened the file once, as the program's start-up has done before any list
// loads. On a quiet machine that is its elapsed time; on a busy one it leaves
// out the waits for a processor that would swamp a single call.
template <class Open, class Read>
double firstCall(Open open, Read read)
{
    open();
    const double start = processorSeconds();
    const std::size_t rows = read();
    const double spent = processorSeconds() - start;
    if (rows != kClients)
        throw std::runtime_error("not every client was read");
    return spent;
}

const bool tasks = bench::addChildTask("LoadClients", [](const std::string& folder) {
    kennel::Woofinch library{folder};
    return firstCall([&library] { library.GetNewClientID(); },
                     [&library] {
                         const auto rows = library.LoadClients();
                         return rows ? rows->rowCount() : 0;
                     });
}) && bench::addChildTask("BareRead", [](const std::string& folder) {
    const std::filesystem::path file = databaseIn(folder);
    bare::Columns columns;
    bare::Work before;
    const double spent = firstCall(
        [&] {
            bare::read(file, kTestPassword, "SELECT 1", columns);
            before = bare::done();
        },
        [&] {
            bare::read(file, kTestPassword, bench::statements::kClients, columns);
            return columns.front().rows();
        });
    // Untimed: the timed call read once, and what it read is what the library's load returns.
    std::string difference = bench::workDifference(bare::done(before), "the library's load", {1, kClients});
    if (difference.empty())
        difference = bench::readDifference(columns, folder, bench::loads::kClients);
    if (!difference.empty())
        throw std::runtime_error(difference);
    return spent;
});

void timeFirstCall(benchmark::State& state, const char* task)
{
    const std::string folder = someOpen().folder.path().string();
    for (auto _ : state) {
        try {
            state.SetIterationTime(bench::runChildTask(task, folder));
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
            break;
        }
    }
}

void BM_LoadClientsFirstCall(benchmark::State& state)
{
    timeFirstCall(state, "LoadClients");
}

void BM_LoadClientsFirstCall_Bare(benchmark::State& state)
{
    timeFirstCall(state, "BareRead");
}

const bool goals = bench::addGoals({
    {"BM_LoadClients", "BM_LoadClients_Bare", 1.2, 35},
    {"BM_LoadClientsFirstCall", "BM_LoadClientsFirstCall_Bare", 1.2, 90},
    {"BM_LoadUpdateBookings", "BM_LoadUpdateBookings_Bare", 1.2, 35},
    {"BM_LoadUpdateBookingsAllOpen", "BM_LoadUpdateBookingsAllOpen_Bare", 1.3},
});

}  // namespace

BENCHMARK(BM_LoadClients)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadClients_Bare)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadClientsFirstCall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadClientsFirstCall_Bare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadUpdateBookings)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadUpdateBookings_Bare)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadUpdateBookingsAllOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadUpdateBookingsAllOpen_Bare)->Unit(benchmark::kMillisecond)->Iterations(3);
