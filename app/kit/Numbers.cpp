#include "Numbers.h"

#include <cmath>

namespace kit {

std::optional<double> readNumber(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double number = locale.toDouble(text, &ok);
    // QLocale also reads "inf" and "nan", which are not numbers a box may hold.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

bool isNumeric(const QString& text, const QLocale& locale)
{
    return readNumber(text, locale).has_value();
}

}  // namespace kit
