#pragma once

#include <QSize>

class QBoxLayout;
class QWidget;

namespace kit {

// The room a top-level window has on its screen, less its frame and title bar.
QSize roomOnScreen(const QWidget* window);

// A top-level window of fixed size keeps its size when it fits in room; one that
// does not (a small screen or a large scale factor) shows content in a scroll
// area and takes the room, so that every control can still be reached; the
// focus and the wheel scroll it as they scroll every window (ScrollRules.h).
void fitInRoom(QWidget* window, QBoxLayout* layout, QWidget* content, QSize room);

}  // namespace kit
