/*
 * Builds the Control values that layout files place into sections. label sets a one-line height
 * from the font, and field, textBox and function each start from the helper before them and change
 * only the kind and the members they add, so all four share label's sizing. Lines and pictures set
 * only their kind and geometry, and a picture also its file.
 */
#include "app/reports/ReportLayout.h"

#include <cmath>

namespace reports {

int lineHeight(const std::optional<Font>& font)
{
    // With no font the default of 8.25 points is used: 8.25 × 20 × 1.25 = 206.25, rounded up to
    // 207 twips.
    const double points = font ? font->points : Font{}.points;
    // 20 twips to the point; Liberation Sans needs 1.15 of its size for a
    // line, and a little air keeps descenders clear of the box's edge.
    return static_cast<int>(std::ceil(points * 20 * 1.25));
}

Control label(int left, int top, int width, const QString& caption, std::optional<Font> font,
              Align align, QColor color)
{
    Control control;
    control.kind = Control::Kind::Label;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = lineHeight(font);
    control.text = caption;
    control.font = std::move(font);
    control.align = align;
    control.color = color;
    return control;
}

Control field(int left, int top, int width, const QString& column, std::optional<Font> font,
              Align align, const QString& format, QColor color)
{
    // Starts as a label, so the column name sits in text and the height is one line.
    Control control = label(left, top, width, column, std::move(font), align, color);
    control.kind = Control::Kind::Field;
    control.format = format;
    return control;
}

Control textBox(int left, int top, int width, int height, const QString& column,
                std::optional<Font> font)
{
    // Replaces the one-line height with the given one and turns on wrapping; alignment stays left
    // and the format empty.
    Control control = field(left, top, width, column, std::move(font));
    control.height = height;
    control.wraps = true;
    return control;
}

Control function(int left, int top, int width, Aggregate aggregate, const QString& column,
                 std::optional<Font> font, Align align, const QString& format)
{
    Control control = field(left, top, width, column, std::move(font), align, format);
    control.kind = Control::Kind::Function;
    control.aggregate = aggregate;
    return control;
}

Control hline(int x1, int x2, int y)
{
    Control control;
    control.kind = Control::Kind::Line;
    control.left = x1;
    control.top = y;
    // Height stays 0, so the line is horizontal.
    control.width = x2 - x1;
    return control;
}

Control vline(int x, int y1, int y2)
{
    Control control;
    control.kind = Control::Kind::Line;
    control.left = x;
    control.top = y1;
    // Width stays 0, so the line is vertical.
    control.height = y2 - y1;
    return control;
}

Control picture(int left, int top, int width, int height, const QString& file)
{
    Control control;
    control.kind = Control::Kind::Picture;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    // A picture keeps its file in text, as a label keeps its caption.
    control.text = file;
    return control;
}

}  // namespace reports
