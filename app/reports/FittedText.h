#pragma once
// One line of report text in its box. A text wider than the box is drawn in a
// smaller size of its font, down to a readable floor; past that it is drawn
// narrower, down to a limit; past that it is cut at its end with an ellipsis.
// It never reaches past either side of its box and never loses its start.

#include <Qt>

class QPainter;
class QRectF;
class QString;

namespace reports {

// Draws text with the painter's font and pen on one line whose top is the
// box's top: the baseline stays where the font's own size puts it, so a
// smaller value lines up with its neighbours. Line breaks print as blanks.
void drawFittedLine(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment horizontal);

}  // namespace reports
