/*
 * Tests kit::Money, an amount counted in ten-thousandths, and the number helpers beside it.
 * Amounts come from doubles, from floats by way of their seven-significant-digit text, or from
 * locale text through parse, and are compared by their ten-thousandths. formatMoney shows two
 * decimals rounded half away from zero, with no grouping. Sums, products and tax rates are checked
 * to come out exact, and rounding to cents happens only where roundedToCents is called.
 */
#include "app/kit/Money.h"
#include "app/kit/Numbers.h"

#include <gtest/gtest.h>

#include <stdexcept>

using kit::Money;

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

}  // namespace

TEST(Money, FormatsWithTwoDecimalsRoundingHalvesAwayFromZero)
{
    struct Case { double amount; const char* shown; };
    const Case cases[] = {
        {0.725, "0.73"},     {2.5, "2.50"},     {1234.5, "1234.50"}, {-0.005, "-0.01"},
        {0, "0.00"},         {12.5, "12.50"},   {0.005, "0.01"},     {0.0049, "0.00"},
        {-0.004, "0.00"},    {-12.345, "-12.35"}, {99999.995, "100000.00"},
        {1234567.891, "1234567.89"},  // no grouping however large
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // The double 0.725 lies just below 0.725 yet shows as 0.73, so rounding works on the
        // decimal amount, not the double; -0.004 shows without a minus sign.
        EXPECT_EQ(kit::formatMoney(Money::fromDouble(c.amount), english), c.shown);
    }
}

TEST(Money, FormatUsesTheLocalesDecimalSeparator)
{
    // Only the decimal separator changes; neither locale groups digits.
    EXPECT_EQ(kit::formatMoney(Money::fromDouble(1234.5), german), "1234,50");
}

TEST(Money, AFloatEntersByItsSevenDigitText)
{
    struct Case { float value; std::int64_t tenThousandths; };
    const Case cases[] = {
        {0.725f, 7250},        // 0.72500002... as a float: still 0.725
        {2.675f, 26750},       // 2.67499995... as a float: still 2.675
        {0.1f, 1000},
        {-19.99f, -199900},
        {0.00005f, 1},         // half of the last place rounds away from zero
        {-0.00005f, -1},
        {1234567.0f, 12345670000},
        {12345678.0f, 123456800000},  // 7 significant digits: 1.234568e+07
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Money::fromFloat(c.value).tenThousandths(), c.tenThousandths);
    }
    // The float 2.675f lies just below 2.675, yet it shows 2.68 because fromFloat first keeps
    // 2.6750.
    EXPECT_EQ(kit::formatMoney(Money::fromFloat(2.675f), english), "2.68");
    // A float too large for the count throws std::out_of_range rather than wrapping.
    EXPECT_THROW(Money::fromFloat(1e30f), std::out_of_range);
}

TEST(Money, GoesBackToTheLibraryAsTheNearestFloat)
{
    // The round trip through toFloat gives back the float the library handed in.
    EXPECT_EQ(Money::fromFloat(0.725f).toFloat(), 0.725f);
    EXPECT_EQ(Money(-199900).toFloat(), -19.99f);
}

TEST(Money, SumsAreExact)
{
    Money sum;
    for (int i = 0; i < 10; ++i)
        sum += Money::fromDouble(0.1);
    EXPECT_EQ(sum, Money::fromDouble(1.0));
    EXPECT_EQ(Money::fromDouble(0.3) - Money::fromDouble(0.1) - Money::fromDouble(0.2), Money());
    EXPECT_EQ(Money::fromDouble(12.5) * 3, Money::fromDouble(37.5));
}

TEST(Money, TaxIsTheExactProductRoundedWhereTheCallerSays)
{
    struct Case { double amount; float rate; std::int64_t product; const char* cents; };
    const Case cases[] = {
        {25, 0.08f, 20000, "2.00"},
        {10.05, 0.07f, 7035, "0.70"},       // 0.7035
        {0.5, 0.07125f, 356, "0.04"},       // 0.035625 -> 0.0356 -> 0.04
        {1.0, 0.00005f, 1, "0.00"},         // 0.00005 -> 0.0001
        {-10.05, 0.07f, -7035, "-0.70"},
        {19.99, 0.0f, 0, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // timesRate keeps the product in ten-thousandths: 0.5 times 0.07125 is 0.035625, held as
        // 356, and only roundedToCents brings it to 0.04.
        const Money tax = Money::fromDouble(c.amount).timesRate(c.rate);
        EXPECT_EQ(tax.tenThousandths(), c.product);
        EXPECT_EQ(kit::formatMoney(tax.roundedToCents(), english), c.cents);
    }
}

TEST(Money, ReadsTypedAmountsInTheLocale)
{
    struct Case { const char* text; std::optional<std::int64_t> tenThousandths; };
    const Case cases[] = {
        {"12.50", 125000}, {"1,234.5", 12345000}, {" 7 ", 70000}, {"-0.725", -7250},
        {"1e3", 10000000}, {"0.00005", 1},        {"", std::nullopt}, {"abc", std::nullopt},
        {"12.5.0", std::nullopt}, {"1e20", std::nullopt},  // a number, but no amount
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Text that is a number but too large for an amount, such as 1e20, gives no value.
        const auto amount = Money::parse(c.text, english);
        ASSERT_EQ(amount.has_value(), c.tenThousandths.has_value());
        if (amount) {
            EXPECT_EQ(amount->tenThousandths(), *c.tenThousandths);
        }
    }
    // In German the dot groups digits and the comma marks decimals.
    EXPECT_EQ(Money::parse("1.234,5", german), Money::fromDouble(1234.5));
}

TEST(Numbers, IsNumericFollowsTheLocale)
{
    struct Case { const char* text; const QLocale& locale; bool numeric; };
    const Case cases[] = {
        {"1,234.5", english, true}, {"1e3", english, true},   {"abc", english, false},
        {"-12", english, true},     {"+12", english, true},   {" 12 ", english, true},
        {"1.5E-2", english, true},  {"", english, false},     {"  ", english, false},
        {"12abc", english, false},  {"inf", english, false},  {"nan", english, false},
        {"1,2", english, false},    // a separator out of its place
        {"1.234,5", german, true},  {"1,234.5", german, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // isNumeric accepts signs, surrounding spaces, exponents and grouping in its place, and
        // rejects inf, nan, blanks and separators out of place.
        EXPECT_EQ(kit::isNumeric(c.text, c.locale), c.numeric);
    }
    EXPECT_EQ(kit::readNumber("1,234.5", english), 1234.5);
}
