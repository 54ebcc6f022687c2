#pragma once
// A command button pressed as the user presses it: a click, a click that waits
// in the event queue, Enter on the focused button, or the button's access key
// (Alt and its underlined letter) typed in the window.

#include <QString>

class QPushButton;

namespace presses {

enum class Press { Click, QueuedClick, Enter, AccessKey };

// Delivers the press. A queued click runs when events are next processed; an
// access key's click, once its animation ends (see settle()).
void deliver(QPushButton* button, Press press);

// Processes what waits, until an access key's click has run.
void settle();

// The name of a press, for test output.
const char* nameOf(Press press);

}  // namespace presses
