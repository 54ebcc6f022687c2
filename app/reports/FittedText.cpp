#include "app/reports/FittedText.h"

#include "app/kit/OneLineCells.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace reports {
namespace {

// The smallest size a value shrinks to: 6 points, in twips (the painter's unit).
constexpr int kSmallestSize = 6 * 20;
// How far a value at that size may be narrowed before it is cut.
constexpr double kNarrowest = 0.7;

double widthOf(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// How the text is drawn: its font, its horizontal scale and what is left of it.
struct Fit {
    QFont font;
    double scale = 1;
    QString text;
    double width = 0;  // as drawn
};

Fit fit(const QFont& nominal, const QString& text, double room)
{
    Fit result{nominal, 1, text, widthOf(nominal, text)};
    if (result.width <= room)
        return result;

    // A font's advances grow with its size, so the size that fits is near the
    // proportional one; step down from there until it fits or hits the floor.
    const int floor = std::min(nominal.pixelSize(), kSmallestSize);
    int size = std::clamp(static_cast<int>(std::floor(nominal.pixelSize() * room / result.width)), floor,
                          nominal.pixelSize());
    for (;; --size) {
        result.font.setPixelSize(size);
        result.width = widthOf(result.font, text);
        if (result.width <= room || size == floor)
            break;
    }
    if (result.width <= room)
        return result;

    result.scale = std::max(kNarrowest, room / result.width);
    if (result.width * result.scale > room) {
        result.text = QFontMetricsF(result.font).elidedText(text, Qt::ElideRight, room / result.scale);
        result.width = widthOf(result.font, result.text);
    }
    result.width *= result.scale;
    return result;
}

double leftEdge(const QRectF& box, double width, Qt::Alignment horizontal)
{
    if (horizontal & Qt::AlignHCenter)
        return box.left() + (box.width() - width) / 2;
    if (horizontal & Qt::AlignRight)
        return box.left() + box.width() - width;
    return box.left();
}

}  // namespace

LineFont::LineFont(const QFont& font) : font_(font)
{
    const QFontMetricsF metrics(font_);
    ascent_ = metrics.ascent();
    for (std::size_t code = 0; code < advances_.size(); ++code)
        advances_[code] = static_cast<float>(metrics.horizontalAdvance(QChar(static_cast<char16_t>(code))));
}

double LineFont::advanceSum(const QString& text) const
{
    double sum = 0;
    for (const QChar c : text) {
        if (c.unicode() >= advances_.size() || c.unicode() < 0x20)
            return -1;
        sum += advances_[c.unicode()];
    }
    return sum;
}

bool LineFont::fits(const QString& text, double room) const
{
    const double sum = advanceSum(text);
    if (sum >= 0 && sum * (1 + kShapingAllowance) <= room)
        return true;
    return widthOf(font_, kit::oneLine(text)) <= room;
}

void LineFont::draw(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment horizontal) const
{
    const double sum = advanceSum(text);
    if (sum < 0 || sum * (1 + kShapingAllowance) > box.width()) {
        drawFitted(painter, box, kit::oneLine(text), horizontal);
        return;
    }
    // It fits: laid out once, where the painter draws it.
    if (!(horizontal & (Qt::AlignHCenter | Qt::AlignRight)))
        painter.drawText(QPointF(box.left(), box.top() + ascent_), text);
    else
        painter.drawText(QRectF(box.left(), box.top(), box.width(), 2 * ascent_),
                         int(horizontal) | Qt::AlignTop | Qt::TextSingleLine, text);
}

void LineFont::drawFitted(QPainter& painter, const QRectF& box, const QString& line, Qt::Alignment horizontal) const
{
    const Fit drawn = fit(font_, line, box.width());
    if (drawn.scale == 1 && drawn.font.pixelSize() == font_.pixelSize()) {
        painter.drawText(QPointF(leftEdge(box, drawn.width, horizontal), box.top() + ascent_), drawn.text);
        return;
    }
    painter.save();
    painter.setFont(drawn.font);
    painter.translate(leftEdge(box, drawn.width, horizontal), box.top() + ascent_);
    painter.scale(drawn.scale, 1);
    painter.drawText(QPointF(0, 0), drawn.text);
    painter.restore();
}

}  // namespace reports
