// Every member call opens the encrypted file, runs one transaction and closes
// it. A member call beside a keyed bare read of the same file: the same open
// with the process's derived key, the same query and the same close through the
// engine's own interface.
//
// Goal: the member call at most 1.5x the keyed bare read; under 1 ms on a quiet
// machine, for information.

#include "bench/BareSqlite.h"
#include "bench/Difference.h"
#include "bench/Goals.h"
#include "bench/KennelRows.h"
#include "library/Woofinch.h"
#include "tests/support/TempDatabase.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kNewClientIdSql =
    "SELECT (SELECT seq FROM sqlite_sequence WHERE name = 'tblClients') AS NewClientID "
    "FROM (SELECT MAX(ID) FROM tblClients)";

testing_support::TempDatabase& database()
{
    static testing_support::TempDatabase installation;
    static const bool filled = [] {
        bench::writeRows(installation, [](ado::Connection& connection) { bench::addClients(connection, 1); });
        return true;
    }();
    (void)filled;
    return installation;
}

void BM_MemberCall(benchmark::State& state)
{
    kennel::Woofinch library{database().folder()};
    for (auto _ : state) {
        const auto rows = library.GetNewClientID();
        if (!rows || rows->Field("NewClientID").toInt() != 1) {
            state.SkipWithError("GetNewClientID did not read the counter");
            break;
        }
        benchmark::DoNotOptimize(rows);
    }
}

void BM_MemberCall_KeyedBareRead(benchmark::State& state)
{
    static bare::Columns columns;  // kept across rounds, as the library keeps its recordsets' memory
    bare::Work before = bare::done();
    for (auto _ : state) {
        bare::read(database().file(), testing_support::kTestPassword, kNewClientIdSql, columns);
        if (!bench::roundHeldTo(state, before, "the member call", {1, 1}))
            break;
        benchmark::DoNotOptimize(columns);
    }
}

const bool goals = bench::addGoals({{"BM_MemberCall", "BM_MemberCall_KeyedBareRead", 1.5, 1}});

}  // namespace

BENCHMARK(BM_MemberCall)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_MemberCall_KeyedBareRead)->Unit(benchmark::kMicrosecond)->Iterations(300);
