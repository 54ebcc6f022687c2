#include "ExactAmount.h"

#include "Numbers.h"

#include <QLineEdit>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace kit {

bool crossesExactly(const std::optional<Money>& amount)
{
    return amount && *amount == amount->roundedToCents() && -kLargestExactAmount <= *amount &&
           *amount <= kLargestExactAmount;
}

std::optional<Money> typedAmount(const QString& text, const QLocale& locale)
{
    const std::optional<double> number = readNumber(text, locale);
    if (!number)
        return std::nullopt;
    // Cents rounded half away from zero depend on the digits down to the
    // thousandths alone; rounding to ten-thousandths first would make 0.00495 a half cent.
    char buffer[1024];  // the longest fixed text of a double has about 330 characters
    const auto [end, failed] = std::to_chars(buffer, buffer + sizeof buffer, *number, std::chars_format::fixed);
    if (failed != std::errc())
        return std::nullopt;
    std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    if (const std::size_t point = digits.find('.'); point != std::string_view::npos)
        digits = digits.substr(0, std::min(digits.size(), point + 4));
    const std::optional<Money> amount =
        Money::parse(QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size())), QLocale::c());
    if (!amount)
        return std::nullopt;
    return amount->roundedToCents();
}

void showCounted(QLineEdit* box, const QLocale& locale)
{
    if (const std::optional<Money> amount = typedAmount(box->text(), locale))
        box->setText(formatMoney(*amount, locale));
}

QString tooLargeMessage(const QString& what, const QLocale& locale)
{
    return QStringLiteral("%1 is too large! \r\n\r\nAmounts from %2 to %3 can be saved. ")
        .arg(what, formatMoney(-kLargestExactAmount, locale), formatMoney(kLargestExactAmount, locale));
}

}  // namespace kit
