#include "Money.h"

#include "Numbers.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kit {
namespace {

using Wide = __int128;

// A decimal number as its text gives it: digits times ten to the exponent.
struct Decimal {
    bool negative = false;
    std::string digits;  // without leading zeros; empty for zero
    int exponent = 0;
};

// Reads the text of std::to_chars ("-12.5", "7e-05", "1.234568e+07").
Decimal decimalOf(std::string_view text)
{
    Decimal number;
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-') {
        number.negative = true;
        ++at;
    }
    bool afterPoint = false;
    for (; at < text.size() && text[at] != 'e'; ++at) {
        if (text[at] == '.') {
            afterPoint = true;
            continue;
        }
        if (text[at] != '0' || !number.digits.empty())
            number.digits += text[at];
        if (afterPoint)
            --number.exponent;
    }
    if (at < text.size()) {
        int power = 0;
        const char* first = text.data() + at + 1;
        if (*first == '+')
            ++first;
        std::from_chars(first, text.data() + text.size(), power);
        number.exponent += power;
    }
    return number;
}

Wide powerOfTen(int power)
{
    Wide result = 1;
    while (power-- > 0)
        result *= 10;
    return result;
}

// Divides a magnitude, rounding half away from zero.
Wide divideRounded(Wide magnitude, int powerOfTenDivisor)
{
    // Below this the quotient is 0 however the magnitudes used here round.
    if (powerOfTenDivisor > 36)
        return 0;
    const Wide divisor = powerOfTen(powerOfTenDivisor);
    Wide quotient = magnitude / divisor;
    if (2 * (magnitude % divisor) >= divisor)
        ++quotient;
    return quotient;
}

// The largest magnitude kept, well inside 64 bits so that sums of amounts fit too.
constexpr Wide kLargest = 100'000'000'000'000'000;  // 1e17 ten-thousandths: 1e13

// magnitude times ten to the power, as ten-thousandths (half away from zero); nothing
// when it does not fit.
std::optional<Money> unitsOf(bool negative, Wide magnitude, int power)
{
    if (power < 0) {
        magnitude = divideRounded(magnitude, -power);
    } else {
        for (; power > 0 && magnitude <= kLargest; --power)
            magnitude *= 10;
    }
    if (magnitude > kLargest)
        return std::nullopt;
    const auto units = static_cast<std::int64_t>(magnitude);
    return Money(negative ? -units : units);
}

std::optional<Money> moneyOf(const Decimal& number)
{
    // More digits than 64 bits hold can only be too large or cut to nothing below.
    const std::size_t kept = std::min<std::size_t>(number.digits.size(), 30);
    Wide magnitude = 0;
    for (std::size_t i = 0; i < kept; ++i)
        magnitude = magnitude * 10 + (number.digits[i] - '0');
    const int dropped = static_cast<int>(number.digits.size() - kept);
    return unitsOf(number.negative, magnitude, number.exponent + dropped + 4);
}

std::string shortestText(double value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string sevenDigitText(float value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7).ptr;
    return std::string(buffer, end);
}

Money checked(std::optional<Money> amount)
{
    if (!amount)
        throw std::out_of_range("amount out of range");
    return *amount;
}

}  // namespace

Money Money::fromFloat(float value)
{
    if (!std::isfinite(value))
        throw std::out_of_range("amount is not a number");
    return checked(moneyOf(decimalOf(sevenDigitText(value))));
}

Money Money::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw std::out_of_range("amount is not a number");
    return checked(moneyOf(decimalOf(shortestText(value))));
}

std::optional<Money> Money::parse(const QString& text, const QLocale& locale)
{
    const std::optional<double> number = readNumber(text, locale);
    if (!number)
        return std::nullopt;
    return moneyOf(decimalOf(shortestText(*number)));
}

float Money::toFloat() const
{
    const std::string text = std::to_string(units_) + "e-4";
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Money Money::roundedToCents() const
{
    const Wide magnitude = units_ < 0 ? -Wide{units_} : Wide{units_};
    return checked(unitsOf(units_ < 0, divideRounded(magnitude, 2), 2));
}

Money Money::timesRate(float rate) const
{
    if (!std::isfinite(rate))
        throw std::out_of_range("rate is not a number");
    const Decimal factor = decimalOf(sevenDigitText(rate));
    Wide magnitude = units_ < 0 ? -Wide{units_} : Wide{units_};
    Wide mantissa = 0;
    for (const char digit : factor.digits)  // at most seven digits
        mantissa = mantissa * 10 + (digit - '0');
    return checked(unitsOf((units_ < 0) != factor.negative, magnitude * mantissa, factor.exponent));
}

QString formatMoney(Money amount, const QLocale& locale)
{
    const std::int64_t cents = amount.roundedToCents().tenThousandths() / 100;
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    QString text = cents < 0 ? locale.negativeSign() : QString();
    text += QString::number(magnitude / 100);
    text += locale.decimalPoint();
    text += QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return text;
}

}  // namespace kit
