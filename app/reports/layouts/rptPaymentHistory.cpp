// One client's payments: a row per receipt, in the engine's order, and their
// total at the end.

#include "app/reports/layouts/Layouts.h"
#include "app/reports/layouts/ListGrid.h"

namespace reports::layouts {
namespace {

constexpr const char* kMoney = "0.00;(0.00)";

constexpr GridColumn kColumns[] = {
    {"Payment No.", "ReceiptID", 288, 1728, "", Align::Left},
    {"Client No.", "CustID", 1728, 3024, "", Align::Left},
    {"Client", "Client", 3024, 7200, "", Align::Left},
    {"Amount", "Payment", 7200, 8496, kMoney, Align::Right},
    {"Date", "PayDate", 8496, 9792},
};

// The date and the page numbers end here, a little past the grid.
constexpr int kRightEdge = 9795;
constexpr int kTotalLeft = 2016;
constexpr int kTotalTop = 144;

}  // namespace

void rptPaymentHistory(Layout& layout)
{
    const Grid grid{.columns = kColumns, .headingFont = bold(9.75), .valueFont = regular(9.75),
                    .ruleRight = 9783, .verticalRules = false};

    layout.pageHeader.height = 1740;
    layout.pageHeader << heading(grid, 576, QStringLiteral("Client  Payment  History"), bold(12))
                      << rightAligned(kRightEdge, 1008, QStringLiteral("%D"), bold(8.25), kDarkBlue);
    addHeadingRow(layout.pageHeader, grid, 1296, 1728, 1440);

    layout.detail.height = 500;
    addValueRow(layout.detail, grid);

    layout.pageFooter << footerPageNumber(kRightEdge);

    layout.reportFooter.height = 430;
    layout.reportFooter << label(grid.left(), kTotalTop, kTotalLeft - grid.left(),
                                 QStringLiteral("Total Payment Amount"))
                        << function(kTotalLeft, kTotalTop, 2016, Aggregate::Sum, QStringLiteral("Payment"),
                                    std::nullopt, Align::Left, QString::fromLatin1(kMoney));
}

}  // namespace reports::layouts
