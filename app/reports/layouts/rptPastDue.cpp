// The accounts with a balance due: one row per client who owes, no total.

#include "app/reports/layouts/Layouts.h"
#include "app/reports/layouts/ListGrid.h"

namespace reports::layouts {
namespace {

// Lists each client with a balance due as one grid row. The page header carries the heading and
// the column headings, and the detail section holds one value row over the same grid, set in bold
// 8.25. The balance prints right-aligned, with negatives in parentheses.
constexpr GridColumn kColumns[] = {
    {"Account No.", "CustID", 288, 1584},
    {"Client", "FullName", 1584, 4608},
    {"Balance Due", "BalDue", 4608, 5904, "0.00;(0.00)", Align::Right},
    {"Last Payment", "LastDate", 5904, 7344, "MM/dd/yyyy"},
    {"Home Phone", "HPhone", 7344, 8784},
    {"Other Phone", "OPhone", 8784, 10224},
};

}  // namespace

void rptPastDue(Layout& layout)
{
    const Grid grid{.columns = kColumns, .valueFont = bold(8.25), .ruleRight = 10233};

    layout.pageHeader.height = 1890;
    layout.pageHeader << heading(grid, 720, QStringLiteral("Accounts  With  Balance  Due"), bold(12));
    addHeadingRow(layout.pageHeader, grid, 1440, 1872, 1584);

    layout.detail.height = 450;
    addValueRow(layout.detail, grid);
}

}  // namespace reports::layouts
