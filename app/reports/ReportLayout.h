#pragma once
// A banded report layout as data: five sections of controls placed in twips
// (1440 to the inch) from each section's top left corner. A layout file builds
// one of these with the helpers at the bottom:
//
//     layout.detail.height = 450;
//     layout.detail << label(288, 144, 1296, "Account No.:", bold(9.75))
//                   << field(2016, 144, 2000, "CustID", bold(9.75))
//                   << hline(288, 10224, 432);

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace reports {

enum class Align { Left, Center, Right };
enum class Orientation { Portrait, Landscape };
enum class Aggregate { Sum, Count };

// Arial stands in as Liberation Sans, which has Arial's metrics.
struct Font {
    double points = 8.25;
    bool bold = false;
    QString family = QStringLiteral("Arial");
};

// Named colours of the layouts.
inline const QColor kDarkBlue{0, 0, 192};
inline const QColor kBlue{0, 0, 255};

struct Control {
    enum class Kind { Label, Field, Function, Line, Picture };
    Kind kind = Kind::Label;
    // A line runs from (left, top) to (left + width, top + height).
    int left = 0, top = 0, width = 0, height = 0;
    // Label: its caption, which may hold the codes %i %p %P %D %d. Field and
    // function: the column. Picture: the file below the installation folder.
    QString text;
    QString format;
    std::optional<Font> font;  // none: the report's own font
    Align align = Align::Left;
    QColor color = Qt::black;
    bool wraps = false;        // as many whole lines as the box holds; otherwise one, cut at the box
    Aggregate aggregate = Aggregate::Sum;
};

struct Section {
    int height = 0;
    std::vector<Control> controls;
    Section& operator<<(Control control)
    {
        controls.push_back(std::move(control));
        return *this;
    }
};

// Page geometry in twips; margins measured from the paper's edges.
struct Margins {
    int left = 1440, right = 1440, top = 1440, bottom = 1440;
};

struct Layout {
    QString name;              // the document's name: print job, PDF title, print-to-file name
    Font font;                 // the report's own font
    int width = 0;             // report width
    Orientation orientation = Orientation::Portrait;
    Margins margins;
    Section reportHeader, pageHeader, detail, pageFooter, reportFooter;
};

// Letter paper, in twips.
inline constexpr int kLetterWidth = 12240;
inline constexpr int kLetterHeight = 15840;

// --- helpers for layout files ---

inline Font bold(double points) { return {points, true}; }
inline Font regular(double points) { return {points, false}; }

// The height of a one-line box for a font: its line and a little air.
int lineHeight(const std::optional<Font>& font);

// A fixed caption (or a code) in a box width wide, one line high.
Control label(int left, int top, int width, const QString& caption,
              std::optional<Font> font = std::nullopt, Align align = Align::Left,
              QColor color = Qt::black);
// The current row's value of a column, in a box width wide, one line high.
Control field(int left, int top, int width, const QString& column,
              std::optional<Font> font = std::nullopt, Align align = Align::Left,
              const QString& format = {}, QColor color = Qt::black);
// A box of several lines for a long text column.
Control textBox(int left, int top, int width, int height, const QString& column,
                std::optional<Font> font = std::nullopt);
// An aggregate of a column over every row.
Control function(int left, int top, int width, Aggregate aggregate, const QString& column,
                 std::optional<Font> font = std::nullopt, Align align = Align::Left,
                 const QString& format = {});
// A horizontal rule from x1 to x2 at y, and a vertical one from y1 to y2 at x.
Control hline(int x1, int x2, int y);
Control vline(int x, int y1, int y2);
// A picture file (PNG) below the installation folder, scaled into its box.
Control picture(int left, int top, int width, int height, const QString& file);

}  // namespace reports
