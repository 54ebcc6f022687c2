/*
 * Builds date pickers whose earliest date stands for "no date". The picker shows a blank special
 * text at its minimum, clearing sets the minimum, and hasDate tests against it.
 */
#include "DatePicker.h"

#include <QDateEdit>
#include <QLocale>

namespace kit {

QDateEdit* datePicker(QWidget* parent)
{
    auto* picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
    picker->setSpecialValueText(QStringLiteral(" "));
    return picker;
}

void showStoredDate(QDateEdit* picker, const std::optional<QDate>& date)
{
    if (date && date->isValid())
        picker->setDate(*date);
    else
        clearDate(picker);
}

void clearDate(QDateEdit* picker)
{
    // A stored date equal to the minimum also reads as no date.
    picker->setDate(picker->minimumDate());
}

bool hasDate(const QDateEdit* picker)
{
    return picker->date() != picker->minimumDate();
}

}  // namespace kit
