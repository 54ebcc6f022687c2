// Every data call opens the file, runs one transaction and closes it: the
// keyed call must stay within 4x of an unencrypted file and under 1 ms.

#include "platform/ado/connection.h"
#include "tests/support/TempDatabase.h"

#include <benchmark/benchmark.h>

namespace {

void oneCall(benchmark::State& state, const std::string& password)
{
    testing_support::TempFolder folder;
    const auto file = folder.path() / "bench.wfd";
    ado::Connection::Create(file, password);
    {
        ado::Connection setup;
        setup.setDataSource(file, password);
        setup.Open();
        setup.Execute("CREATE TABLE tblClients (ID INTEGER PRIMARY KEY AUTOINCREMENT, CustID TEXT)");
        setup.Execute("INSERT INTO tblClients (CustID) VALUES ('C-1')");
    }
    for (auto _ : state) {
        ado::Connection connection;
        connection.setDataSource(file, password);
        connection.Open();
        connection.BeginTrans();
        auto rows = connection.Execute("SELECT MAX(ID) AS MaxID FROM tblClients");
        connection.CommitTrans();
        connection.Close();
        benchmark::DoNotOptimize(rows);
    }
}

void BM_OpenSelectClose_Keyed(benchmark::State& state) { oneCall(state, "qx5283"); }
void BM_OpenSelectClose_Plain(benchmark::State& state) { oneCall(state, ""); }

}  // namespace

// Repetitions report the median beside the mean.
BENCHMARK(BM_OpenSelectClose_Keyed)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_OpenSelectClose_Plain)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_MAIN();
