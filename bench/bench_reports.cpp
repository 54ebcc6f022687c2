// A 1,000-row occupancy list laid out and written to PDF, beside a bare
// QPdfWriter that draws the same texts and grid lines at the same places, in
// the same fonts and on the same number of pages: every text fixed beforehand
// and drawn in its box, every rule drawn with the same pen.
//
// Goal (bench/Goals.h): the report at most 1.5x the bare drawing; under 400 ms
// on a quiet machine, for information.

#include "app/reports/DataReport.h"
#include "app/reports/ReportFormat.h"
#include "app/reports/ReportFrame.h"
#include "app/reports/ReportOutput.h"
#include "app/reports/ReportPages.h"
#include "bench/Goals.h"
#include "bench/KennelRows.h"
#include "tests/support/TempDatabase.h"

#include <QDate>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace reports;

namespace {

constexpr int kRows = 1000;
constexpr int kClients = 600;

struct Fixture {
    testing_support::TempDatabase database;
    DataReport environment{database.folder()};
    // Members are built in declaration order, so database must stay above environment, layout and
    // pdf, which read its folder.
    Layout layout = buildLayout(definition(ReportId::rptOccupancy), QStringLiteral("www.woofinch.example"));
    QString pdf = QString::fromStdString((database.folder() / "occupancy.pdf").string());

    Fixture()
    {
        // The rows are written before the occupancy command runs, so the recordset the report and
        // the bare drawing both read holds 1,000 bookings over 600 clients.
        bench::writeRows(database, [](ado::Connection& connection) {
            bench::addBookings(connection, kRows, kClients, kRows);
        });
        environment.run(Command::cmdOccupancy);
    }
};

Fixture& fixture()
{
    // Built on first call and shared by both benchmarks and reportPages, so the database is filled
    // and the command run only once per process.
    static Fixture made;
    return made;
}

int reportPages()
{
    // Laid out once, untimed, so the bare drawing's %P texts and its page check use the engine's
    // own page count.
    static const int count =
        ReportPages(fixture().layout, fixture().environment.recordset(Command::cmdOccupancy),
                    QStringLiteral("Happy Tails Kennel"), fixture().database.folder())
            .pageCount();
    return count;
}

void BM_OccupancyListToPdf(benchmark::State& state)
{
    for (auto _ : state) {
        // The layout is inside the timed loop, so the report's time includes paging as well as
        // drawing.
        const ReportPages pages(fixture().layout, fixture().environment.recordset(Command::cmdOccupancy),
                                QStringLiteral("Happy Tails Kennel"), fixture().database.folder());
        renderToPdf(pages, fixture().pdf);
        state.counters["pages"] = pages.pageCount();
    }
}

// One thing the bare drawing draws: a rule, or a text in its box.
struct Drawn {
    bool rule = false;
    // For a rule, the line runs from this box's top left to its bottom right, the box built from
    // the control's left, top, width and height.
    QRectF box;  // a rule from its top left to its bottom right corner
    int flags = 0;
    // Index into BareReport::fonts, so each text carries an int instead of a copied QFont.
    int font = 0;  // in fonts()
    QString text;
};
using BarePage = std::vector<Drawn>;

struct BareReport {
    std::vector<QFont> fonts;
    std::vector<BarePage> pages;
};

QFont bareFont(const Font& font)
{
    QFont qt(QStringLiteral("Liberation Sans"));
    // The writer draws at 1440 dots per inch, 20 dots to a point, so a 9 pt font becomes 180
    // pixels; the floor of 1 keeps a zero-point font a valid pixel size.
    qt.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 20))));
    qt.setBold(font.bold);
    qt.setHintingPreference(QFont::PreferNoHinting);
    return qt;
}

// The report's pages with every text fixed: laid out as the engine lays them
// out (bands that do not fit move to a new page), set down untimed.
BareReport bareReport()
{
    const Layout& layout = fixture().layout;
    const auto rows = fixture().environment.recordset(Command::cmdOccupancy);
    const QLocale locale = QLocale::system();
    const QString today = locale.toString(QDate::currentDate(), QLocale::LongFormat);
    BareReport report;
    // Linear search by QFont equality: a font seen before reuses its index, a new one is appended
    // and gets the last index.
    const auto fontIndex = [&report](const Font& font) {
        const QFont wanted = bareFont(font);
        for (std::size_t i = 0; i < report.fonts.size(); ++i) {
            if (report.fonts[i] == wanted)
                return static_cast<int>(i);
        }
        report.fonts.push_back(wanted);
        return static_cast<int>(report.fonts.size()) - 1;
    };
    const int pages = reportPages();
    // Row is -1 for bands without a record. Fields read the row's value by the column named in the
    // control's text; functions print the row count; other texts expand %p to the 1-based page
    // number, %P to the total and %D to today's long date.
    const auto place = [&](BarePage& page, const Section& section, int top, int row, int pageIndex) {
        for (const Control& control : section.controls) {
            const QRectF box(layout.margins.left + control.left, top + control.top, control.width, control.height);
            if (control.kind == Control::Kind::Line) {
                page.push_back({true, box, 0, 0, {}});
                continue;
            }
            QString text;
            if (control.kind == Control::Kind::Field)
                text = formatValue(rows->value(static_cast<std::size_t>(row), static_cast<std::size_t>(
                                                   rows->columnIndex(control.text.toStdString()))),
                                   control.format);
            else if (control.kind == Control::Kind::Function)
                text = QString::number(rows->rowCount());
            else
                text = QString(control.text)
                           .replace(QLatin1String("%p"), QString::number(pageIndex + 1))
                           .replace(QLatin1String("%P"), QString::number(pages))
                           .replace(QLatin1String("%D"), today);
            // Anything not centre or right falls back to left; every text is top-aligned on a
            // single line.
            const int align = control.align == Align::Center  ? Qt::AlignHCenter
                              : control.align == Align::Right ? Qt::AlignRight
                                                              : Qt::AlignLeft;
            page.push_back({false, box, align | Qt::AlignTop | Qt::TextSingleLine,
                            fontIndex(control.font.value_or(layout.font)), text});
        }
    };
    // In landscape the paper's height is the letter's width.
    const int paperHeight = layout.orientation == Orientation::Landscape ? kLetterWidth : kLetterHeight;
    // The page footer sits at a fixed place: the paper height less the bottom margin and the
    // footer's own height.
    const int footerTop = paperHeight - layout.margins.bottom - layout.pageFooter.height;
    BarePage page;
    int y = layout.margins.top;
    const auto band = [&](const Section& section, int row) {
        place(page, section, y, row, static_cast<int>(report.pages.size()));
        y += section.height;
    };
    // A band that would run past footerTop closes the page: its footer is placed, the page stored,
    // y reset to the top margin and the page header repeated; the report header appears only on
    // the first page.
    const auto makeRoom = [&](const Section& section) {
        if (y + section.height > footerTop) {
            place(page, layout.pageFooter, footerTop, -1, static_cast<int>(report.pages.size()));
            report.pages.push_back(std::move(page));
            page = {};
            y = layout.margins.top;
            band(layout.pageHeader, -1);
        }
    };
    band(layout.reportHeader, -1);
    band(layout.pageHeader, -1);
    for (int row = 0; row < static_cast<int>(rows->rowCount()); ++row) {
        makeRoom(layout.detail);
        band(layout.detail, row);
    }
    makeRoom(layout.reportFooter);
    band(layout.reportFooter, -1);
    // makeRoom places a footer only when it breaks a page, so the last page's footer is placed
    // here.
    place(page, layout.pageFooter, footerTop, -1, static_cast<int>(report.pages.size()));
    report.pages.push_back(std::move(page));
    return report;
}

void BM_OccupancyListToPdf_Bare(benchmark::State& state)
{
    const BareReport report = bareReport();
    // Drawing a different number of pages would make the comparison unfair, so the round is
    // skipped instead.
    if (static_cast<int>(report.pages.size()) != reportPages()) {
        state.SkipWithError("the bare drawing does not have the report's pages");
        return;
    }
    const QString pdf = QString::fromStdString((fixture().database.folder() / "bare.pdf").string());
    // 10 dots at 1440 dpi is a half-point rule; flat caps keep its ends at the box corners.
    const QPen rule(Qt::black, 10, Qt::SolidLine, Qt::FlatCap);
    for (auto _ : state) {
        // Made inside the loop so each round writes a whole file; the painter, declared later, is
        // destroyed first, ending the painting before the writer goes.
        QPdfWriter writer(pdf);
        writer.setResolution(1440);
        // Zero margins, so box coordinates count from the paper's edge, as place already adds the
        // layout's left margin.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF()));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (std::size_t index = 0; index < report.pages.size(); ++index) {
            // A new page only between pages: the writer starts with the first one open.
            if (index > 0)
                writer.newPage();
            for (const Drawn& drawn : report.pages[index]) {
                if (drawn.rule) {
                    painter.setPen(rule);
                    painter.drawLine(drawn.box.topLeft(), drawn.box.bottomRight());
                } else {
                    painter.setPen(Qt::black);
                    painter.setFont(report.fonts[static_cast<std::size_t>(drawn.font)]);
                    painter.drawText(drawn.box, drawn.flags, drawn.text);
                }
            }
        }
    }
}

// The report may take at most 1.5 times the bare drawing; 400 ms is the figure for information.
const bool goals = bench::addGoals({{"BM_OccupancyListToPdf", "BM_OccupancyListToPdf_Bare", 1.5, 400}});

}  // namespace

// Two timed rounds each, as every round writes a whole PDF.
BENCHMARK(BM_OccupancyListToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_OccupancyListToPdf_Bare)->Unit(benchmark::kMillisecond)->Iterations(2);
