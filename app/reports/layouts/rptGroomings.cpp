// The current grooming reservations: each takes a tall block, its values on
// one line at the top and its notes in a box of several lines at the right.

#include "app/reports/layouts/Layouts.h"
#include "app/reports/layouts/ListGrid.h"

namespace reports::layouts {
namespace {

constexpr GridColumn kColumns[] = {
    {"Customer", "Customer", 288, 2880, "", Align::Left},
    {"Pet Name", "PetName", 2880, 4320, "", Align::Left},
    {"Breed", "Breed", 4320, 5760, "", Align::Left},
    {"Telephone", "Phone1", 5760, 7200, "", Align::Left},
    {"Date In", "DateIn", 7200, 8496, "", Align::Left},
    {"Time In", "TimeIn", 8496, 9360, "", Align::Left},
    {"Groomer", "Groomer", 9360, 10656, "", Align::Left},
    {"Notes", "Notes", 10656, 13680, "", Align::Left},
};
constexpr std::size_t kLineColumns = 7;  // the columns on the block's first line

constexpr int kBlockHeight = 1296;  // the block's closing rule
constexpr int kNotesHeight = 1152;
constexpr int kNotesInset = 72;

}  // namespace

void rptGroomings(Layout& layout)
{
    const Grid grid{.columns = kColumns, .headingFont = std::nullopt};
    const Grid line{.columns = grid.columns.first(kLineColumns)};
    const GridColumn& notes = kColumns[kLineColumns];

    layout.pageHeader.height = 1890;
    layout.pageHeader << heading(grid, 576, QStringLiteral("Current Grooming Reservations"), bold(14.25))
                      << label(grid.left(), 1008, 2880, kPageOfPages)
                      << rightAligned(grid.right(), 1008, QStringLiteral("%D"), bold(8.25));
    addHeadingRow(layout.pageHeader, grid, 1296, layout.pageHeader.height, 1584, false);

    Section& detail = layout.detail;
    detail.height = 1400;
    addValueRow(detail, line);
    detail << hline(notes.left, notes.right, 0)
           << vline(grid.left(), kRowHeight, kBlockHeight)
           << vline(notes.left, kRowHeight, kBlockHeight)
           << vline(notes.right, 0, kBlockHeight)
           << hline(grid.left(), grid.right(), kBlockHeight)
           << textBox(notes.left + kNotesInset, kValueTop, notes.right - notes.left - 2 * kNotesInset,
                      kNotesHeight, QString::fromLatin1(notes.column));
}

}  // namespace reports::layouts
