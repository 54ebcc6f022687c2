#pragma once
// Four keyboard rules for every window, installed once for the whole program by
// installWindowRules (WindowRules.h):
//
// - The access keys of the child window in front win over the main window's
//   menus: in a window with an "&Update" button Alt+U presses Update instead of
//   opening "&Utilities". A menu keeps its key whenever the window in front has
//   no visible, enabled control with it; F10 and Alt alone still reach the menus.
// - A date picker is one tab stop: Tab and Shift+Tab leave it for the next or
//   previous control of the window's tab order. The arrow keys and typing still
//   move within its month, day and year.
// - F10 does what Alt alone does in a window with a menu bar: the first menu is
//   highlighted for the arrow keys and access letters, and F10 again leaves it.
// - Ctrl+F4 closes the child window in front of the main window's area, a
//   report's preview as well, however many child windows are open.

namespace kit {

void installKeyboardRules();

}  // namespace kit
