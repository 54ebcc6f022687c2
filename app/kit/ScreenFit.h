#pragma once

#include <QSize>

class QBoxLayout;
class QWidget;

namespace kit {

// The room a top-level window has on its screen, less its frame and title bar.
QSize roomOnScreen(const QWidget* window);

// A top-level window of fixed size keeps its size when it fits in room; one that
// does not (a small screen or a large scale factor) shows content in a scroll
// area and takes the room, so that every control can still be reached.
void fitInRoom(QWidget* window, QBoxLayout* layout, QWidget* content, QSize room);

// Wherever the focus goes (Tab, Enter, a click or code), the control that takes it
// is scrolled into view in every scroll area of its window and in the MDI area
// that shows its window, so that nothing is typed out of sight. Installed once
// for the whole program; fitInRoom and the main window's child windows do it.
void keepFocusInView();

}  // namespace kit
