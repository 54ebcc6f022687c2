#pragma once
// What the new-appointment and update windows share around their grooming
// editor: the business name across the top, the error box that ends a failed
// Save, and the pause after the library call.

#include <functional>

class QLabel;
class QWidget;

namespace grooming {

// The label across the top that shows the business name: centred, "Arial Black" 14.25 bold.
QLabel* headerLabel(QWidget* window);

// Runs a Save's steps; an error raised in them sets the default pointer and
// shows "Error: ", its number, "  Description: " and its description.
void trapSaveErrors(const std::function<void()>& steps);

// After the library call: pending messages, the wait until the clock's next
// second, then the default pointer. Every window's events run meanwhile, so
// the caller checks that its window is still open.
void waitAfterSave();

}  // namespace grooming
