#pragma once
// The pointer while a window works: one state for the whole program, the
// hourglass or the default, held as the application's override cursor.
//
//     kit::Hourglass busy;            // hourglass until the end of the scope
//     ...library calls (their boxes appear over the hourglass)...
//     kit::windowMsgBox("Saved! ");  // the window's own box: default pointer first

#include "platform/msgbox/msgbox.h"

#include <QString>

namespace kit {

// Shows the hourglass; on leaving its scope puts back the pointer that showed before.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    bool wasShowing_;
};

// Whether the hourglass shows.
bool hourglassShowing();

// Shows the hourglass until showDefaultPointer(), for a procedure that sets and
// clears the pointer step by step where a scoped guard does not fit.
void showHourglass();

// Puts the default pointer back, whatever guards are still alive.
void showDefaultPointer();

// A box of the window itself: the pointer returns to the default, then the box
// shows; a click being handled ends there (ScrollRules.h).
msgbox::Answer windowMsgBox(const QString& prompt, unsigned style = msgbox::vbOKOnly,
                            const QString& title = {});

}  // namespace kit
