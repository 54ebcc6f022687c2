#pragma once
// What the new-reservation and update windows share around their reservation
// editor: the business name across the top, what the editor shows when the
// window opens, the centred row of commands, and the profile sheet printed
// after a save.

#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace boarding {

class BookingEditor;

// The label across the top that shows the business name: centred, "Arial Black" 14.25 bold.
QLabel* headerLabel(QWidget* window);

// What the load shows: the business name in the header, the window's picture
// beside the behaviour frame, arrival today and departure tomorrow, and no
// AM/PM box checked.
void showOpeningEntries(QLabel* header, BookingEditor& editor);

// The commands side by side in their order, centred.
QHBoxLayout* centredCommands(std::initializer_list<QPushButton*> commands);

// Prints the reservation's profile sheet in the window's area after a second's
// wait. The wait runs every window's events: the window may be gone when it
// ends, so nothing of it is used after.
void printProfileSheet(const QWidget* window, const QString& key);

}  // namespace boarding
