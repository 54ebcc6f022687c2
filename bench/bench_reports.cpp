// A 1,000-row occupancy list laid out and written to PDF: target under 1 s.

#include "app/reports/DataReport.h"
#include "app/reports/ReportFrame.h"
#include "app/reports/ReportOutput.h"
#include "app/reports/ReportPages.h"
#include "tests/support/TempDatabase.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace reports;

namespace {

void BM_OccupancyListToPdf(benchmark::State& state)
{
    int argc = 1;
    char name[] = "bench_reports";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);

    testing_support::TempDatabase database;
    ado::Connection connection;
    connection.setDataSource(database.file(), testing_support::kTestPassword);
    connection.Open();
    connection.BeginTrans();
    const ado::DateTime today = ado::DateTime::today();
    for (int i = 0; i < 1000; ++i) {
        connection.Execute("INSERT INTO tblBookings (BookingID, Client, DogCat, Breed, Sex, RunCage, "
                           "ArriveDate, DepartDate, DepartTime, DayCare, PetName) "
                           "VALUES (?, ?, 'Dog', 'Labrador Retriever', 'Female', ?, ?, ?, '10:30 AM', 'NO', ?)",
                           {"B-" + std::to_string(i + 1), "Client Number " + std::to_string(i),
                            "R-" + std::to_string(i % 40), today.addDays(-2), today.addDays(3),
                            "Pet " + std::to_string(i)});
    }
    connection.CommitTrans();

    DataReport environment(database.folder());
    environment.run(Command::cmdOccupancy);
    const Layout layout = buildLayout(definition(ReportId::rptOccupancy), QStringLiteral("www.woofinch.example"));
    const QString pdf = QString::fromStdString((database.folder() / "occupancy.pdf").string());

    for (auto _ : state) {
        const ReportPages pages(layout, environment.recordset(Command::cmdOccupancy),
                                QStringLiteral("Happy Tails Kennel"), database.folder());
        renderToPdf(pages, pdf);
        state.counters["pages"] = pages.pageCount();
    }
}

}  // namespace

BENCHMARK(BM_OccupancyListToPdf)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
