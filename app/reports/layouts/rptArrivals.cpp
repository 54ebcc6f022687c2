// The five arrival schedules: one row per booking due to arrive, dogs before
// cats. Today's list leaves out the arrival date, which is today for every
// row; the four longer schedules print it.

#include "app/reports/layouts/Layouts.h"
#include "app/reports/layouts/ListGrid.h"

namespace reports::layouts {
namespace {

// Builds the five arrival schedule layouts from one routine. Each public entry point fills a
// Schedule with its heading, its column table, whether it is today's list and, optionally, a row
// height, then hands it to arrivals. arrivals writes the page header (the heading, a date line and
// the column headings) and a detail section holding one value row over the same grid. Today's
// table drops the arrival date and widens the other columns, so both tables still end at 13680.
constexpr GridColumn kTodayColumns[] = {
    {"Control", "BookingID", 144, 1152},
    {"Client", "Client", 1152, 3888},
    {"Type", "DogCat", 3888, 4464},
    {"Breed", "Breed", 4464, 6336},
    {"Gender", "Sex", 6336, 7200},
    {"Age", "Age", 7200, 7776},
    {"Pet's  Name", "PetName", 7776, 10080},
    {"Due In By", "ArriveTime", 10080, 11232},
    {"Leaving On", "DepartDate", 11232, 12528},
    {"Depart Time", "DepartTime", 12528, 13680},
};

constexpr GridColumn kScheduleColumns[] = {
    {"Control", "BookingID", 144, 1152},
    {"Client", "Client", 1152, 3600},
    {"Type", "DogCat", 3600, 4176},
    {"Breed", "Breed", 4176, 5904},
    {"Gender", "Sex", 5904, 6768},
    {"Age", "Age", 6768, 7344},
    {"Pet's  Name", "PetName", 7344, 9360},
    {"Arrive Date", "ArriveDate", 9360, 10656},
    {"Due In By", "ArriveTime", 10656, 11664},
    {"Leaving On", "DepartDate", 11664, 12816},
    {"Time", "DepartTime", 12816, 13680},
};

struct Schedule {
    const char* heading;
    std::span<const GridColumn> columns;
    bool today;                // the date line large and centred under the heading
    // Every schedule keeps 507 except the twelve-month one, which passes 500.
    int detailHeight = 507;
};

void arrivals(Layout& layout, const Schedule& schedule)
{
    // The grid spans whichever column table the schedule carries, so the heading, the headings row
    // and the values all line up with it.
    const Grid grid{schedule.columns};
    const QString date = QStringLiteral("%D");

    layout.pageHeader.height = 2028;
    layout.pageHeader << heading(grid, 720, QString::fromLatin1(schedule.heading), bold(12));
    // Today's date spans the full grid width at 1152 in 12-point bold, centred. The longer
    // schedules instead put a 9-point date against the grid's right edge, lower down at 1296.
    if (schedule.today)
        layout.pageHeader << label(grid.left(), 1152, grid.right() - grid.left(), date, bold(12),
                                   Align::Center, kDarkBlue);
    else
        layout.pageHeader << rightAligned(grid.right(), 1296, date, bold(9), kDarkBlue);
    addHeadingRow(layout.pageHeader, grid, 1584, 2016, 1728);

    layout.detail.height = schedule.detailHeight;
    addValueRow(layout.detail, grid);
}

}  // namespace

void rptArrivalsToday(Layout& layout)
{
    arrivals(layout, {"Arrivals Due Today", kTodayColumns, true});
}

void rptArrivals10Days(Layout& layout)
{
    arrivals(layout, {"10  Day  Arrival  Schedule", kScheduleColumns, false});
}

void rptArrivals30Days(Layout& layout)
{
    arrivals(layout, {"30  Day  Arrival  Schedule", kScheduleColumns, false});
}

void rptArrivals183Days(Layout& layout)
{
    arrivals(layout, {"6  Month  Arrival  Schedule", kScheduleColumns, false});
}

void rptArrivals365Days(Layout& layout)
{
    // The only entry point that overrides the detail height.
    arrivals(layout, {"12  Month  Arrival  Schedule", kScheduleColumns, false, 500});
}

}  // namespace reports::layouts
