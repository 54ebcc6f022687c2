#include "app/reports/layouts/ListGrid.h"

namespace reports::layouts {
namespace {

// Keeps text clear of the vertical rules on both sides of its box; text
// aligned to one side keeps a wider gap to the rule it is aligned to.
constexpr int kInset = 36;
constexpr int kAlignedInset = 72;
// Wide enough for the longest date the long format prints.
constexpr int kCaptionWidth = 5040;
// The footer's page numbers: "%p of %P" in a box this wide.
constexpr int kPageNumberWidth = 1155;
// The page footer's labels sit this far below its rule.
constexpr int kFooterTextTop = 144;

void addVerticalRules(Section& section, const Grid& grid, int top, int bottom)
{
    if (!grid.verticalRules)
        return;
    section << vline(grid.left(), top, bottom);
    for (const GridColumn& column : grid.columns)
        section << vline(column.right, top, bottom);
}

}  // namespace

void addHeadingRow(Section& pageHeader, const Grid& grid, int top, int bottom, int textTop, bool closed)
{
    pageHeader << hline(grid.left(), grid.rulesEnd(), top);
    if (closed)
        pageHeader << hline(grid.left(), grid.rulesEnd(), bottom);
    addVerticalRules(pageHeader, grid, top, bottom);
    for (const GridColumn& column : grid.columns) {
        const std::optional<Font> font = column.plainHeading ? std::nullopt : grid.headingFont;
        pageHeader << label(column.left + kInset, textTop, column.right - column.left - 2 * kInset,
                            QString::fromLatin1(column.heading), font, Align::Center);
    }
}

void addValueRow(Section& detail, const Grid& grid)
{
    detail << hline(grid.left(), grid.rulesEnd(), 0) << hline(grid.left(), grid.rulesEnd(), kRowHeight);
    addVerticalRules(detail, grid, 0, kRowHeight);
    for (const GridColumn& column : grid.columns) {
        const int inset = column.align == Align::Center ? kInset : kAlignedInset;
        detail << field(column.left + inset, kValueTop, column.right - column.left - 2 * inset,
                        QString::fromLatin1(column.column), grid.valueFont, column.align,
                        QString::fromLatin1(column.format));
    }
}

Control heading(const Grid& grid, int top, const QString& text, const Font& font)
{
    return label(grid.left(), top, grid.right() - grid.left(), text, font, Align::Center);
}

Control rightAligned(int right, int top, const QString& caption, const Font& font, const QColor& color)
{
    return label(right - kCaptionWidth, top, kCaptionWidth, caption, font, Align::Right, color);
}

Control footerPageNumber(int right)
{
    return label(right - kPageNumberWidth, kFooterTextTop, kPageNumberWidth, kPageNumber,
                 std::nullopt, Align::Right);
}

}  // namespace reports::layouts
