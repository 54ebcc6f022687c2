#include "app/reports/FittedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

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

}  // namespace

void drawFittedLine(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment horizontal)
{
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n|\r|\n"));
    const QString line = QString(text).replace(lineBreaks, QStringLiteral(" "));
    const QFont nominal = painter.font();
    const Fit drawn = fit(nominal, line, box.width());

    double left = box.left();
    if (horizontal & Qt::AlignHCenter)
        left += (box.width() - drawn.width) / 2;
    else if (horizontal & Qt::AlignRight)
        left += box.width() - drawn.width;

    painter.save();
    painter.setFont(drawn.font);
    painter.translate(left, box.top() + QFontMetricsF(nominal).ascent());
    painter.scale(drawn.scale, 1);
    painter.drawText(QPointF(0, 0), drawn.text);
    painter.restore();
}

}  // namespace reports
