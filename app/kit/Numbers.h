#pragma once
// Numbers typed into boxes, read in the system locale: blanks around, a sign, the
// locale's thousands separators (in their places) and decimal separator, and an
// exponent ("1,234.5", "-12", "1e3" in an English locale).

#include <QLocale>
#include <QString>

#include <optional>

namespace kit {

// The number the text stands for; nothing when it is not a finite number.
std::optional<double> readNumber(const QString& text, const QLocale& locale = QLocale::system());

// Whether the text reads as a number.
bool isNumeric(const QString& text, const QLocale& locale = QLocale::system());

}  // namespace kit
