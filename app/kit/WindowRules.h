#pragma once
// The rules that every window of the program follows, installed once for the
// whole program: by main() before the first window, and wherever windows are
// made without it (the main window's child windows, a child window on its own,
// a top-level window that scrolls its entries), always in the same order.

namespace kit {

// The keyboard rules (KeyboardRules.h), then the scroll rules (ScrollRules.h):
// the filter installed last sees an event first, so the scroll rules note a key
// before a keyboard rule acts on it (Ctrl+F4, an access key).
void installWindowRules();

}  // namespace kit
