// The vendor and supplier list: one row per vendor.

#include "app/reports/layouts/Layouts.h"
#include "app/reports/layouts/ListGrid.h"

namespace reports::layouts {
namespace {

// Each column gives its heading, data column, left and right edge, an empty format and left
// alignment. Each right edge equals the next column's left edge, so the columns abut from 288 to
// 13968.
constexpr GridColumn kColumns[] = {
    {"Vendor", "Vendor", 288, 3024, "", Align::Left},
    {"Address", "Add1", 3024, 5616, "", Align::Left},
    {"City", "City", 5616, 7488, "", Align::Left},
    {"State / Prov", "State", 7488, 8784, "", Align::Left},
    {"Telephone", "Phone1", 8784, 10224, "", Align::Left},
    {"Email", "Email", 10224, 12672, "", Align::Left},
    {"Contact / Rep", "Contact", 12672, 13968, "", Align::Left},
};

}  // namespace

void rptVendors(Layout& layout)
{
    const Grid grid{kColumns};

    layout.pageHeader.height = 1890;
    // The title is centred over the grid at 576. The page count at the grid's left and a
    // right-aligned bold 8.25 field at its right share the 1152 line.
    layout.pageHeader << heading(grid, 576, QStringLiteral("Vendor / Supplier List"), bold(14.25))
                      << label(grid.left(), 1152, 2880, kPageOfPages)
                      << rightAligned(grid.right(), 1152, QStringLiteral("%D"), bold(8.25));
    addHeadingRow(layout.pageHeader, grid, 1440, 1872, 1584);

    // Each vendor takes one 500-high row holding the grid's value fields.
    layout.detail.height = 500;
    addValueRow(layout.detail, grid);
}

}  // namespace reports::layouts
