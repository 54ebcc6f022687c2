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

// When the keyboard or code moves the focus (Tab, Shift+Tab, Enter, an access key,
// a shortcut, a window that opens), the control that takes it is scrolled into
// view in every scroll area of its window and in the MDI area that shows its
// window, so that nothing is typed out of sight. A focus change made by a click,
// or made while a mouse button is down, scrolls nothing: the release must land on
// what was pressed. Installed once for the whole program; fitInRoom and the main
// window's child windows do it.
void keepFocusInView();

// How far a view of length pixels scrolls so that the span [from, to) of its
// content, measured from the view's start, shows whole: 0 when it does; towards
// the span otherwise, with some room around it where the view has that room,
// else by the least move; a span longer than the view shows its start.
int scrollBy(int from, int to, int length);

}  // namespace kit
