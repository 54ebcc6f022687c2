// Which amounts the windows store: typed amounts count at the cents they show,
// and only amounts that reach the library's floats as themselves are stored.

#include "app/kit/ExactAmount.h"

#include <gtest/gtest.h>

#include <optional>

using kit::Money;

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

Money cents(std::int64_t count)
{
    return Money(count * 100);
}

// What the library stores for the amount: its float's seven-digit text.
Money asStored(Money amount)
{
    return Money::fromFloat(amount.toFloat());
}

}  // namespace

TEST(ExactAmount, ATypedAmountCountsAtTheCentsItShowsRoundedHalfAwayFromZero)
{
    struct Case {
        const char* typed;
        std::optional<std::int64_t> cents;
    };
    const Case cases[] = {
        {"12.345", 1235},         {"-12.345", -1235},        {"12.344", 1234},
        {"12.34499", 1234},       // not 12.3450 first, then 12.35
        {"0.00495", 0},           {"-0.005", -1},            {" 7 ", 700},
        {"1,234.565", 123457},    {"1e3", 100000},           {"99999.994", 9999999},
        {"abc", std::nullopt},    {"", std::nullopt},        {"1e20", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<Money> amount = kit::typedAmount(QString::fromLatin1(c.typed), english);
        ASSERT_EQ(amount.has_value(), c.cents.has_value());
        if (amount) {
            EXPECT_EQ(*amount, cents(*c.cents));
        }
    }
    EXPECT_EQ(kit::typedAmount(QStringLiteral("12,345"), german), cents(1235));
}

TEST(ExactAmount, OnlyWholeCentsWithinTheRangeCross)
{
    struct Case {
        Money amount;
        bool crosses;
    };
    const Case cases[] = {
        {cents(9999999), true},   {cents(-9999999), true},  {Money(), true},        {cents(1), true},
        {cents(10000000), false}, {cents(-10000000), false}, {cents(12345678), false},
        {Money(123450), false},  // 12.345: not whole cents
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount.tenThousandths());
        EXPECT_EQ(kit::crossesExactly(c.amount), c.crosses);
    }
}

// The rule holds what it promises: every amount it lets through is stored as
// itself, and just beyond it amounts are not. Every cent of the top band, where
// a float's spacing comes closest to a cent, and a sample below it.
TEST(ExactAmount, EveryAmountThatCrossesIsStoredAsItself)
{
    for (std::int64_t count = 0; count <= 9999999; count += count < 9000000 ? 97 : 1) {
        const Money amount = cents(count);
        if (asStored(amount) != amount || asStored(-amount) != -amount)
            FAIL() << count << " cents are stored as " << asStored(amount).tenThousandths();
    }
    for (const std::int64_t beyond : {10000001, 12345678, 999999999}) {
        SCOPED_TRACE(beyond);
        EXPECT_NE(asStored(cents(beyond)), cents(beyond));
    }
}

TEST(ExactAmount, TheMessageNamesTheAmountAndTheRangeInTheLocale)
{
    EXPECT_EQ(kit::tooLargeMessage(QStringLiteral("Sub Total"), english),
              "Sub Total is too large! \r\n\r\nAmounts from -99999.99 to 99999.99 can be saved. ");
    EXPECT_EQ(kit::tooLargeMessage(QStringLiteral("Tax"), german),
              "Tax is too large! \r\n\r\nAmounts from -99999,99 to 99999,99 can be saved. ");
}
