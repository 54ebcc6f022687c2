// The client address list: one row per client, by last name.

#include "app/reports/layouts/Layouts.h"
#include "app/reports/layouts/ListGrid.h"

namespace reports::layouts {
namespace {

// The columns abut, each right edge being the next column's left edge, so neighbouring columns
// share one vertical rule across 288 to 13680 twips.
constexpr GridColumn kColumns[] = {
    {"Client", "FullName", 288, 2592},
    {"Address", "Add1", 2592, 5184},
    {"City", "City", 5184, 7056},
    {"State/Prov", "State", 7056, 8064},
    {"Post Code", "Zip", 8064, 9360},
    {"Home Phone", "HPhone", 9360, 10656},
    {"Email Address", "Email", 10656, 13680},
};

}  // namespace

void rptAddressList(Layout& layout)
{
    const Grid grid{kColumns};

    layout.pageHeader.height = 2028;
    layout.pageHeader << heading(grid, 720, QStringLiteral("Client Address List"), bold(12))
                      << rightAligned(grid.right(), 1296, QStringLiteral("%D"), bold(9), kDarkBlue);
    // The heading row's rules are 432 twips apart, the same as a value row. The header's height of
    // 2028 leaves 12 twips below the bottom rule.
    addHeadingRow(layout.pageHeader, grid, 1584, 2016, 1728);

    // Rows are 507 apart while their rules end at 432, so a 75-twip gap separates consecutive
    // rows.
    layout.detail.height = 507;
    addValueRow(layout.detail, grid);

    layout.pageFooter << footerPageNumber(grid.right());
}

}  // namespace reports::layouts
