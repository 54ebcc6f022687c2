#pragma once
// Trims the entry boxes of a window before its fields are checked.

#include <QString>

class QWidget;

namespace kit {

// The text without the blanks (spaces only) at its ends.
QString withoutBlanks(const QString& text);

// Removes the blanks (spaces only: a tab or line break at an end stays) at both
// ends of every text box (QLineEdit), rich-text box (QTextEdit) and multi-line
// box (MultiLineTextBox) of the window, hidden, disabled and read-only ones too;
// blanks inside stay. The boxes inside combo boxes and date pickers are not the
// window's entry boxes and are left alone. A rich-text box becomes plain text.
void TrimFields(QWidget* window);

}  // namespace kit
