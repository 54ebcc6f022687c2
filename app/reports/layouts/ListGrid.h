#pragma once
// What the list layouts share: a grid of columns whose headings sit in a ruled
// row at the foot of the page header and whose values print one record per
// detail row under them, between the same vertical rules; the heading and date
// lines above the grid; the page numbers.

#include "app/reports/ReportLayout.h"

#include <optional>
#include <span>

namespace reports::layouts {

// One column: its heading, the recordset column it prints and its box, in
// twips from the report's left edge.
struct GridColumn {
    const char* heading;
    const char* column;
    int left;
    int right;
    const char* format = "";
    Align align = Align::Center;  // of the value; headings are always centred
    bool plainHeading = false;    // heading in the report's font, not the grid's heading font
};

struct Grid {
    std::span<const GridColumn> columns;
    std::optional<Font> headingFont = bold(8.25);  // none: the report's font
    std::optional<Font> valueFont = std::nullopt;  // none: the report's font
    int ruleRight = 0;              // where the horizontal rules end; 0: the last column's edge
    bool verticalRules = true;      // false: the rows are ruled above and below only

    int left() const { return columns.front().left; }
    int right() const { return columns.back().right; }
    int rulesEnd() const { return ruleRight ? ruleRight : right(); }
};

// The height of a row of values: rules at its top and 432 twips lower.
inline constexpr int kRowHeight = 432;
// How far a value's line sits below its row's top rule.
inline constexpr int kValueTop = 120;

// The heading row: a rule at top, vertical rules (when the grid has them) at
// every column edge down to bottom, each heading centred in its box at textTop; a rule at bottom too when
// closed (otherwise the first detail row's top rule closes it).
void addHeadingRow(Section& pageHeader, const Grid& grid, int top, int bottom, int textTop,
                   bool closed = true);
// One record's values on a line framed by rules at 0 and kRowHeight and, when
// the grid has them, by vertical rules at every column edge.
void addValueRow(Section& detail, const Grid& grid);

// A heading centred over the grid.
Control heading(const Grid& grid, int top, const QString& text, const Font& font);
// A caption (the date "%D") that ends at right.
Control rightAligned(int right, int top, const QString& caption, const Font& font,
                     const QColor& color = Qt::black);

// Page numbers: "Page 1 of 3" in a page header, "1 of 3" in a page footer.
inline const QString kPageOfPages = QStringLiteral("Page %p of %P");
inline const QString kPageNumber = QStringLiteral("%p of %P");
// The footer's page numbers, right-aligned to end at right.
Control footerPageNumber(int right);

}  // namespace reports::layouts
