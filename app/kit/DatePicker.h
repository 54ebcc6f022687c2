#pragma once

#include <QDate>

#include <optional>

class QDateEdit;
class QWidget;

namespace kit {

// A date picker with a calendar pop-up in the system's short date format. Its
// earliest date stands for "no date" and shows blank, so that a copied row
// without a date never leaves another row's date in the picker.
QDateEdit* datePicker(QWidget* parent);

// Shows the stored date, or no date when there is none (or it is not valid).
void showStoredDate(QDateEdit* picker, const std::optional<QDate>& date);
void clearDate(QDateEdit* picker);
bool hasDate(const QDateEdit* picker);

}  // namespace kit
