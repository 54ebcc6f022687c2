// Every member call opens the encrypted file, runs one transaction and closes
// it. A member call beside the same open, query and close on an unencrypted
// file through the engine's own interface.
//
// Goals (medians): the member call at most 3x the bare call and under 1 ms.

#include "bench/BareSqlite.h"
#include "bench/Goals.h"
#include "library/Woofinch.h"
#include "library/schema.h"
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
        installation.execute("INSERT INTO tblClients (CustID) VALUES ('C-1')");
        return true;
    }();
    (void)filled;
    return installation;
}

// A delivered file holding the same client, unencrypted.
const std::filesystem::path& plainFile()
{
    static testing_support::TempFolder folder;
    static const std::filesystem::path file = [] {
        const auto path = folder.path() / "plain.wfd";
        ado::Connection::Create(path, "");
        ado::Connection connection;
        connection.setDataSource(path, "");
        connection.Open();
        kennel::schema::createDeliveredSchema(connection);
        connection.Execute("INSERT INTO tblClients (CustID) VALUES ('C-1')");
        return path;
    }();
    return file;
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

void BM_MemberCall_Bare(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(bare::read(plainFile(), "", kNewClientIdSql));
}

const bool goals = bench::addGoals({{"BM_MemberCall", "BM_MemberCall_Bare", 3.0, 1}});

}  // namespace

BENCHMARK(BM_MemberCall)->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(11)->ReportAggregatesOnly();
BENCHMARK(BM_MemberCall_Bare)->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(11)->ReportAggregatesOnly();
