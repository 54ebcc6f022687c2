// A window benchmark times its bare reference only when the reference reads
// what the window's load reads: as many statements, each with the load's
// column names in its order and its rows, and a timed round of it steps as
// many statements and reads as many rows as the loads. A reference that reads
// more or less than the window would flatter or wrong it, however alike the
// cells it shows.

#include "app/billing/frmPayments.h"
#include "app/kit/ReportList.h"
#include "bench/KennelRows.h"
#include "bench/LoadStatements.h"
#include "bench/WindowBenchmark.h"

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kClients = 40;
const int kOwing = bench::owingClients(kClients);

const testing_support::TempDatabase& clientsDatabase()
{
    static const testing_support::TempDatabase made;
    static const bool filled = [] {
        bench::writeRows(made, [](ado::Connection& connection) { bench::addClients(connection, kClients); });
        return true;
    }();
    (void)filled;
    return made;
}

// The error a benchmark reported, when it did.
class ErrorReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            ran = true;
            if (run.error_occurred)
                error = run.error_message;
        }
    }
    bool ran = false;
    std::string error;
};

struct Reference {
    const char* kind;
    std::vector<const char*> reads;
    const char* refusal;  // how its error begins; "" when it is timed
    window_bench::BareRead read = window_bench::readAll;  // a timed round's
};

// The statements read twice a round, the second read over the first.
const bare::Columns& readTwice(const testing_support::TempDatabase& database, const window_bench::BareList& list,
                               std::vector<bare::Columns>& reads)
{
    window_bench::readAll(database, list, reads);
    return window_bench::readAll(database, list, reads);
}

void PrintTo(const Reference& reference, std::ostream* out)
{
    *out << reference.kind;
}

class PaymentsReference : public testing::TestWithParam<Reference> {};

TEST_P(PaymentsReference, IsTimedOnlyWhenItReadsWhatTheWindowLoads)
{
    using plain::Shown;
    const window_bench::BareList list{
        {bench::loads::kClientsPastDue},
        GetParam().reads,
        {{"CustID", "Account No."}, {"BalDue", "Balance Due", Shown::Money}, {"FullName", "Client"},
         {"Add1", "Address"}, {"Add2", "Address"}, {"City", "City"}, {"State", "State"}, {"Zip", "Zip"}},
        GetParam().read,
    };
    const std::string name = std::string("Payments_") + GetParam().kind;
    window_bench::registerListWindow(name.c_str(), clientsDatabase, &frmPayments::lvClients, list, kOwing, 1);

    ErrorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, "^" + name + "_BareFill(/|$)");  // "/iterations:1" follows

    ASSERT_TRUE(reporter.ran);
    const std::string refusal = GetParam().refusal;
    if (refusal.empty())
        EXPECT_EQ(reporter.error, "");
    else
        EXPECT_TRUE(reporter.error.starts_with(refusal)) << reporter.error;
}

INSTANTIATE_TEST_SUITE_P(
    Changed, PaymentsReference,
    testing::Values(
        Reference{"Unchanged", {bench::statements::kClientsPastDue}, ""},
        Reference{"ColumnsReadTwice",
                  {"SELECT CustID,FullName,Add1,Add2,City,State,Zip,HPhone,OPhone,BalDue,"
                   "CustID,FullName,Add1,Add2,City,State,Zip,HPhone,OPhone,BalDue "
                   "FROM tblClients WHERE BalDue > 0.00 ORDER BY LName"},
                  "statement 1: the column header differs: the reference's "
                  "\"CustID|FullName|Add1|Add2|City|State|Zip|HPhone|OPhone|BalDue|CustID|"},
        Reference{"StatementRunTwice",
                  {bench::statements::kClientsPastDue, bench::statements::kClientsPastDue},
                  "the reference runs 2 statements, the window's load 1"},
        Reference{"ColumnFewer",
                  {"SELECT CustID,FullName,Add1,Add2,City,State,Zip,HPhone,BalDue "
                   "FROM tblClients WHERE BalDue > 0.00 ORDER BY LName"},
                  "statement 1: the column header differs: the reference's "
                  "\"CustID|FullName|Add1|Add2|City|State|Zip|HPhone|BalDue\", the library's "
                  "\"CustID|FullName|Add1|Add2|City|State|Zip|HPhone|OPhone|BalDue\""},
        Reference{"AnotherOrder",
                  {"SELECT FullName,CustID,Add1,Add2,City,State,Zip,HPhone,OPhone,BalDue "
                   "FROM tblClients WHERE BalDue > 0.00 ORDER BY LName"},
                  "statement 1: the column header differs: the reference's \"FullName|CustID|"},
        Reference{"ReadTwiceInItsTimedRound", {bench::statements::kClientsPastDue},
                  "a timed round of the reference steps 2 statements reading 46 rows, the window's loads 1 "
                  "statement reading 23 rows",
                  readTwice}),
    [](const testing::TestParamInfo<Reference>& info) { return std::string(info.param.kind); });

}  // namespace
