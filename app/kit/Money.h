#pragma once
// Money, exactly: a whole number of ten-thousandths, the precision the database
// keeps. Sums and differences are exact; each rounding is a named step, half away
// from zero. No binary floating point takes part in arithmetic: a float or double
// enters through its decimal text.
//
//     const Money fee = Money::fromFloat(sngDayCareFee);         // library / globals
//     const std::optional<Money> typed = Money::parse(txtBox[7]->text());
//     const Money tax = subTotal.timesRate(sngTaxRate).roundedToCents();
//     txtBox[18]->setText(kit::formatMoney(subTotal + tax));      // "####0.#0"

#include <QLocale>
#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace kit {

class Money {
public:
    static constexpr std::int64_t kUnitsPerWhole = 10000;

    constexpr Money() = default;
    constexpr explicit Money(std::int64_t tenThousandths) : units_(tenThousandths) {}

    // A float from the library or a global: its text of 7 significant digits
    // (0.725f is 0.725), rounded half away from zero to four places.
    // Throws std::out_of_range for NaN, infinity or more than 1e13 in size.
    static Money fromFloat(float value);
    // A double (a stored amount): its shortest decimal text, rounded as above.
    static Money fromDouble(double value);
    // An amount typed into a box, read in the locale (Numbers.h), rounded as above;
    // nothing when the text is not a number or too large.
    static std::optional<Money> parse(const QString& text, const QLocale& locale = QLocale::system());

    constexpr std::int64_t tenThousandths() const { return units_; }
    // The nearest float, for the library's float parameters.
    float toFloat() const;

    // Rounded to whole cents, halves away from zero (-0.005 gives -0.01).
    Money roundedToCents() const;
    // Times a rate (0.07 for 7 percent) taken by its 7-significant-digit text; the
    // exact product rounded half away from zero to four places.
    Money timesRate(float rate) const;

    constexpr Money operator-() const { return Money(-units_); }
    constexpr Money& operator+=(Money other) { units_ += other.units_; return *this; }
    constexpr Money& operator-=(Money other) { units_ -= other.units_; return *this; }
    friend constexpr Money operator+(Money a, Money b) { return a += b; }
    friend constexpr Money operator-(Money a, Money b) { return a -= b; }
    friend constexpr Money operator*(Money a, std::int64_t times) { return Money(a.units_ * times); }
    friend constexpr auto operator<=>(Money, Money) = default;

private:
    std::int64_t units_ = 0;
};

// The amount in the format "####0.#0" (which "##0.#0" equals): at least one digit
// before the locale's decimal separator, no grouping, exactly two digits after it,
// rounded to cents half away from zero; a minus sign only when the cents are not 0.
QString formatMoney(Money amount, const QLocale& locale = QLocale::system());

}  // namespace kit
