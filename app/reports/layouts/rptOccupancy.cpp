// The two occupancy lists: the boarders not yet departed, and the day-care
// pets among them. Both end with a count of their rows and the date.

#include "app/reports/layouts/Layouts.h"
#include "app/reports/layouts/ListGrid.h"

namespace reports::layouts {
namespace {

constexpr GridColumn kColumns[] = {
    {"Client", "Client", 144, 2880},
    {"Dog / Cat", "DogCat", 2880, 4176},
    {"Breed", "Breed", 4176, 5904},
    {"Sex", "Sex", 5904, 6624},
    {"Run / Cage", "RunCage", 6624, 8064},
    {"Depart Date", "DepartDate", 8064, 9360, "M/d/yyyy"},
    {"Depart Time", "DepartTime", 9360, 10656, "h:mm AMPM"},
    {"Day Care", "DayCare", 10656, 11952},
    {"Pet Name", "PetName", 11952, 13536, "", Align::Center, true},
};

// The page footer's page numbers end here, a little past the grid.
constexpr int kPageNumberRight = 13539;
// The count line: its label, the count right after it, then the date.
constexpr int kCountWidth = 576;
constexpr int kLineTop = 144;

struct OccupancyList {
    const char* heading;
    bool pageOfPages;      // "Page n of m" at the left of the date line
    int detailHeight;
    const char* countLabel;
    int countLabelWidth;   // wide enough for the label and a blank
};

void occupancy(Layout& layout, const OccupancyList& list)
{
    const Grid grid{kColumns};

    layout.pageHeader.height = 2028;
    layout.pageHeader << heading(grid, 720, QString::fromLatin1(list.heading), bold(12))
                      << rightAligned(grid.right(), 1296, QStringLiteral("%D"), bold(9));
    if (list.pageOfPages)
        layout.pageHeader << label(grid.left(), 1296, 2880, kPageOfPages);
    addHeadingRow(layout.pageHeader, grid, 1584, 2016, 1728);

    layout.detail.height = list.detailHeight;
    addValueRow(layout.detail, grid);

    layout.pageFooter << footerPageNumber(kPageNumberRight);

    const Font line = bold(8.25);
    const int countLeft = grid.left() + list.countLabelWidth;
    const int dateLeft = countLeft + kCountWidth;
    layout.reportFooter.height = 450;
    layout.reportFooter << hline(grid.left(), grid.right(), 0)
                        << label(grid.left(), kLineTop, list.countLabelWidth,
                                 QString::fromLatin1(list.countLabel), line)
                        << function(countLeft, kLineTop, kCountWidth, Aggregate::Count,
                                    QStringLiteral("Client"), line, Align::Left, QStringLiteral("0"))
                        << label(dateLeft, kLineTop, grid.right() - dateLeft, QStringLiteral("%D"), line);
}

}  // namespace

void rptOccupancy(Layout& layout)
{
    occupancy(layout, {"Current  Occupancy  List", true, 447, "Current Occupancy:", 1728});
}

void rptDayCareOnly(Layout& layout)
{
    occupancy(layout, {"Current  Day Care Occupants", false, 507, "Current Day Care Occupancy:", 2448});
}

}  // namespace reports::layouts
