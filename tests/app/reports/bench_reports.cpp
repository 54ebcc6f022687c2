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

// The occupancy grid: nine centred columns between rules, while the list's
// own layout is not written yet.
void addOccupancyGrid(Layout& layout)
{
    // Each column gives its left and right edges in twips, the recordset column it shows, and a
    // display format, where an empty format means the default display.
    static const struct {
        int left, right;
        const char* column;
        const char* format;
    } columns[] = {
        {144, 2880, "Client", ""},        {2880, 4176, "DogCat", ""},
        {4176, 5904, "Breed", ""},        {5904, 6624, "Sex", ""},
        {6624, 8064, "RunCage", ""},      {8064, 9360, "DepartDate", "M/d/yyyy"},
        {9360, 10656, "DepartTime", "h:mm AMPM"}, {10656, 11952, "DayCare", ""},
        {11952, 13536, "PetName", ""},
    };
    layout.pageHeader.height = 2028;
    layout.detail.height = 447;
    // Rules run along the top and bottom of each 432-twip row.
    layout.detail << hline(144, 13536, 0) << hline(144, 13536, 432);
    for (const auto& c : columns) {
        // Each column gets a rule at its left edge, and its field is inset 36 twips on each side:
        // Client spans 2880 - 144 - 72 = 2664 twips.
        layout.detail << vline(c.left, 0, 432)
                      << field(c.left + 36, 100, c.right - c.left - 72, QString::fromLatin1(c.column),
                               std::nullopt, Align::Center, QString::fromLatin1(c.format));
    }
    // This rule closes the right edge of the last column.
    layout.detail << vline(13536, 0, 432);
    layout.reportFooter.height = 450;
    layout.reportFooter << function(2500, 144, 800, Aggregate::Count, QStringLiteral("Client"),
                                    bold(8.25), Align::Left, QStringLiteral("0"));
}

void BM_OccupancyListToPdf(benchmark::State& state)
{
    // The application lives on the stack for the whole benchmark, so its arguments are valid as
    // long as it is.
    int argc = 1;
    char name[] = "bench_reports";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);

    testing_support::TempDatabase database;
    ado::Connection connection;
    connection.setDataSource(database.file(), testing_support::kTestPassword);
    connection.Open();
    // All 1000 inserts go in one transaction and are committed once.
    connection.BeginTrans();
    const ado::DateTime today = ado::DateTime::today();
    for (int i = 0; i < 1000; ++i) {
        // Every booking arrives two days before today and departs three days after it. Runs repeat
        // every 40 rows.
        connection.Execute("INSERT INTO tblBookings (BookingID, Client, DogCat, Breed, Sex, RunCage, "
                           "ArriveDate, DepartDate, DepartTime, DayCare, PetName) "
                           "VALUES (?, ?, 'Dog', 'Labrador Retriever', 'Female', ?, ?, ?, '10:30 AM', 'NO', ?)",
                           {"B-" + std::to_string(i + 1), "Client Number " + std::to_string(i),
                            "R-" + std::to_string(i % 40), today.addDays(-2), today.addDays(3),
                            "Pet " + std::to_string(i)});
    }
    connection.CommitTrans();

    DataReport environment(database.folder());
    // The query runs once, outside the timed loop, so only page layout and PDF writing are
    // measured.
    environment.run(Command::cmdOccupancy);
    const ReportDefinition& occupancy = definition(ReportId::rptOccupancy);
    Layout layout = buildLayout(occupancy, QStringLiteral("www.woofinch.example"));
    // The grid is added only when the occupancy definition has no body of its own.
    if (!occupancy.body)
        addOccupancyGrid(layout);
    const QString pdf = QString::fromStdString((database.folder() / "occupancy.pdf").string());

    // Each iteration builds the pages again and overwrites the same file.
    for (auto _ : state) {
        const ReportPages pages(layout, environment.recordset(Command::cmdOccupancy),
                                QStringLiteral("Happy Tails Kennel"), database.folder());
        renderToPdf(pages, pdf);
        state.counters["pages"] = pages.pageCount();
    }
}

}  // namespace

// Five fixed iterations, reported in milliseconds.
BENCHMARK(BM_OccupancyListToPdf)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
