#pragma once
// A click on a control that is only partly in view, delivered as a screen
// delivers it: the press and the release go to the control's top-level window at
// one point of the part that shows, so that the press's focus change and the
// release's hit test happen as they do for a user. The wheel arrives the same way
// and goes on to the control's parents as far as none of them takes it.

#include <QPoint>

class QAbstractScrollArea;
class QWidget;

namespace screen_clicks {

// Scrolls the area until only the top half of the control shows, cut by the
// bottom edge of the view, its left end in view. Returns a point of that half,
// in the control's coordinates.
QPoint showTopHalf(QAbstractScrollArea* area, const QWidget* control);

// Presses and releases the left button at the control's point, through its window.
void clickThroughWindow(const QWidget* control, QPoint at);

// Turns the wheel at the control's point, through its window: notches towards
// the user (down the page) when positive.
void turnWheelThroughWindow(const QWidget* control, QPoint at, int notches);

}  // namespace screen_clicks
