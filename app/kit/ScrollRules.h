#pragma once
// When a window scrolls, for every window of the program: one program-wide filter,
// installed once by installWindowRules (WindowRules.h).
//
// - The focus brought by the keyboard comes into view. When a key moves the focus
//   within the window it was pressed in, whatever the key (Tab, Shift+Tab, an
//   access key, an arrow between options, check boxes or buttons), or a command
//   gives it through setFocusInView (Enter, a shortcut, the code after a message
//   box), the control that takes it is scrolled into view in every scroll area of
//   its window and in the MDI area that shows its window, though it held the
//   focus already. The focus that Qt moves on by itself from a control that
//   hides, as a window that a key closes does, scrolls nothing.
// - A window that opens shows from its top-left corner, and scrolls only where
//   the caret of the box holding the focus would not show there, never so far
//   that its own frame's top and left edge leave the view. Only the first focus
//   in a window is its opening: nothing else in a window's life scrolls it.
//   A focus that comes back on a restore, an activation or the close of the
//   window in front leaves every window where the user left it.
// - A click scrolls nothing: neither its own focus change nor any focus that code
//   moves while the window handles the press, release or double click (copying a
//   clicked row into the boxes, say), so that the clicked control stays under
//   the pointer. The click is handled until its event is done or a message box
//   asks the user meanwhile: the box to fix after a validation box comes into view.
// - Nothing is typed out of sight: a key or an input method's text (AltGr, a dead
//   key) that changes the focused control, its text, caret, current row or check
//   state, leaves the place it changed in view once it has acted; a control larger
//   than the view shows that place, its caret or current row. A key that changes
//   nothing there scrolls nothing of ours. A key that opens a drop-down list (F4,
//   Alt+Down, Space) brings its box into view first, so that the list opens at
//   its box and what is picked there is seen; on an empty box it opens nothing
//   and moves nothing.
// - A focus that comes back to the control that had it, from the menu bar, a
//   menu or a drop-down list, scrolls nothing.
// - The wheel scrolls. A drop-down list, a date box or any other box that steps a
//   value with the wheel steps it only while it holds the keyboard focus, and the
//   wheel never gives it the focus; otherwise the wheel goes on to what holds the
//   box: the window's own scroll area or the main window's area. Lists and text
//   boxes scroll their own rows and lines.

#include <Qt>

class QWidget;

namespace kit {

void installScrollRules();

// A message box shows: the click being handled, if any, is over. The window
// kit's boxes call it; the event loop that a box runs tells the rules as well.
void noteMessageBox();

// Gives control the focus for the reason, and brings it into view as the
// keyboard's moves do, though it held the focus already. Every command that
// gives the focus gives it here.
void setFocusInView(QWidget* control, Qt::FocusReason reason);

// How far a view of length pixels scrolls so that the span [from, to) of its
// content, measured from the view's start, shows whole: 0 when it does; towards
// the span otherwise, with some room around it where the view has that room,
// else by the least move; a span longer than the view shows its start.
int scrollBy(int from, int to, int length);

}  // namespace kit
