#pragma once
// One line of report text in its box. A text wider than the box is drawn in a
// smaller size of its font, down to a readable floor; past that it is drawn
// narrower, down to a limit; past that it is cut at its end with an ellipsis.
// It never reaches past either side of its box and never loses its start.
//
// Most values fit their box by far: the font's advances of the Latin-1
// characters, measured once, tell so without laying the text out, and such a
// value is drawn straight away. Only a value near or past its box's width is
// measured and fitted.

#include <QFont>
#include <Qt>

#include <array>

class QPainter;
class QRectF;
class QString;

namespace reports {

class LineFont {
public:
    explicit LineFont(const QFont& font);

    const QFont& font() const { return font_; }

    // True only when the text, on one line in this font, is no wider than room.
    bool fits(const QString& text, double room) const;

    // Draws text on one line whose top is the box's top, with the painter's pen
    // and this font, which the painter must hold: the baseline stays where the
    // font's own size puts it, so a smaller value lines up with its neighbours.
    // Line breaks print as blanks.
    void draw(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment horizontal) const;

private:
    // What the measured advances leave room for: kerning and shaping that widen a
    // run, which are never more than this share of its width.
    static constexpr double kShapingAllowance = 0.03;

    // The sum of the characters' advances; a negative number when one of them
    // is not a measured character.
    double advanceSum(const QString& text) const;
    void drawFitted(QPainter& painter, const QRectF& box, const QString& line, Qt::Alignment horizontal) const;

    QFont font_;
    double ascent_ = 0;
    std::array<float, 256> advances_{};
};

}  // namespace reports
