#pragma once
// Copies a row of the open-reservation list into the reservation editor, so that
// an Update without changes writes back what the row holds. The Departed choice
// belongs to the window and is not copied here.

class QString;
class QTreeWidgetItem;

namespace boarding {

class BookingEditor;

// How a stored time ("10:30 AM") becomes the time box's text.
enum class TimeCut {
    Click,  // the text without its last two characters
    Enter,  // its first five characters when longer than six, else its first two
};

// The time box's part of a stored time (the box keeps at most five characters).
QString timePart(const QString& stored, TimeCut cut);

// Fills every field of the editor from the row, the controls' own handlers
// running as a user's choice would run them. The client is chosen by its key;
// a day-care, vaccination or AM/PM cell that is neither value leaves its pair clear.
void copyRowIntoEditor(const QTreeWidgetItem& row, BookingEditor& editor, TimeCut cut);

}  // namespace boarding
