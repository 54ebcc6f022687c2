// A 1,000-row occupancy list laid out and written to PDF, beside a bare
// QPdfWriter that draws the same rows' nine cells at the same places and in the
// same number of pages.
//
// Goals (medians): the report at most 2.5x the bare drawing and under 1 s.

#include "app/reports/DataReport.h"
#include "app/reports/ReportFrame.h"
#include "app/reports/ReportOutput.h"
#include "app/reports/ReportPages.h"
#include "bench/Goals.h"
#include "tests/support/TempDatabase.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

using namespace reports;

namespace {

constexpr int kRows = 1000;

// The grid's fields and their left edges in twips, as the occupancy layout places them.
constexpr std::pair<const char*, int> kCells[] = {
    {"Client", 144},   {"DogCat", 2880},  {"Breed", 4176},     {"Sex", 5904},      {"RunCage", 6624},
    {"DepartDate", 8064}, {"DepartTime", 9360}, {"DayCare", 10656}, {"PetName", 11952},
};
constexpr int kRowHeight = 447;
constexpr int kFirstRowTop = 2028 + 720;

struct Fixture {
    testing_support::TempDatabase database;
    DataReport environment{database.folder()};
    Layout layout = buildLayout(definition(ReportId::rptOccupancy), QStringLiteral("www.woofinch.example"));
    QString pdf = QString::fromStdString((database.folder() / "occupancy.pdf").string());

    Fixture()
    {
        ado::Connection connection;
        connection.setDataSource(database.file(), testing_support::kTestPassword);
        connection.Open();
        connection.BeginTrans();
        const ado::DateTime today = ado::DateTime::today();
        for (int i = 0; i < kRows; ++i) {
            connection.Execute("INSERT INTO tblBookings (BookingID, Client, DogCat, Breed, Sex, RunCage, "
                               "ArriveDate, DepartDate, DepartTime, DayCare, PetName) "
                               "VALUES (?, ?, 'Dog', 'Labrador Retriever', 'Female', ?, ?, ?, '10:30 AM', 'NO', ?)",
                               {"B-" + std::to_string(i + 1), "Client Number " + std::to_string(i),
                                "R-" + std::to_string(i % 40), today.addDays(-2), today.addDays(3),
                                "Pet " + std::to_string(i)});
        }
        connection.CommitTrans();
        environment.run(Command::cmdOccupancy);
    }
};

Fixture& fixture()
{
    static Fixture made;
    return made;
}

int reportPages()
{
    static const int count =
        ReportPages(fixture().layout, fixture().environment.recordset(Command::cmdOccupancy),
                    QStringLiteral("Happy Tails Kennel"), fixture().database.folder())
            .pageCount();
    return count;
}

void BM_OccupancyListToPdf(benchmark::State& state)
{
    for (auto _ : state) {
        const ReportPages pages(fixture().layout, fixture().environment.recordset(Command::cmdOccupancy),
                                QStringLiteral("Happy Tails Kennel"), fixture().database.folder());
        renderToPdf(pages, fixture().pdf);
        state.counters["pages"] = pages.pageCount();
    }
}

void BM_OccupancyListToPdf_Bare(benchmark::State& state)
{
    const auto rows = fixture().environment.recordset(Command::cmdOccupancy);
    std::vector<QStringList> cells;
    for (std::size_t row = 0; row < rows->rowCount(); ++row) {
        QStringList texts;
        for (const auto& [field, left] : kCells)
            texts << QString::fromStdString(rows->value(row, static_cast<std::size_t>(rows->columnIndex(field))).toString());
        cells.push_back(texts);
    }
    const int perPage = (kRows + reportPages() - 1) / reportPages();
    const QString pdf = QString::fromStdString((fixture().database.folder() / "bare.pdf").string());
    for (auto _ : state) {
        QPdfWriter writer(pdf);
        writer.setResolution(1440);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF()));
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("Arial"), 8));
        for (std::size_t row = 0; row < cells.size(); ++row) {
            const int onPage = static_cast<int>(row) % perPage;
            if (row > 0 && onPage == 0)
                writer.newPage();
            if (onPage == 0)
                painter.drawText(144, 720, QStringLiteral("Current  Occupancy  List"));
            const int top = kFirstRowTop + onPage * kRowHeight;
            for (std::size_t cell = 0; cell < std::size(kCells); ++cell)
                painter.drawText(QRect(kCells[cell].second, top, 1700, kRowHeight), Qt::AlignLeft, cells[row][cell]);
        }
    }
}

const bool goals = bench::addGoals({{"BM_OccupancyListToPdf", "BM_OccupancyListToPdf_Bare", 2.5, 1000}});

}  // namespace

BENCHMARK(BM_OccupancyListToPdf)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(7)->ReportAggregatesOnly();
BENCHMARK(BM_OccupancyListToPdf_Bare)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(7)->ReportAggregatesOnly();
