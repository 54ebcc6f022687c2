/*
 * Turns record values into list-cell text using the system locale, which is read once per writer.
 * Dates and amounts are cached in hashes keyed by day number and by the amount's bits. Each cache
 * is emptied when it reaches its limit, and the lookup then goes on.
 */
#include "CellText.h"

#include "Money.h"

#include <QDate>
#include <QTime>

#include <bit>
#include <charconv>
#include <stdexcept>

namespace kit {

CellWriter::CellWriter()
    : locale_(QLocale::system()),
      decimalPoint_(locale_.decimalPoint()),
      negativeSign_(locale_.negativeSign()),
      numbers_(locale_)
{
    // The number locale keeps the system's decimal point and drops grouping, so 1234567 shows as
    // "1234567".
    numbers_.setNumberOptions(QLocale::OmitGroupSeparator);
    // A stored local time carries no time zone.
    timeFormat_ = locale_.timeFormat(QLocale::LongFormat);
    // Every 't' in the format is removed and the blanks left at its ends are trimmed.
    timeFormat_.remove(QLatin1Char('t'));
    timeFormat_ = timeFormat_.trimmed();
}

QString CellWriter::shortDate(const ado::DateTime& when) const
{
    // Enough days for years of a kennel's records; past that the oldest go.
    constexpr qsizetype kDaysKept = 4096;
    const QDate date(when.year(), when.month(), when.day());
    const auto kept = shortDates_.constFind(date.toJulianDay());
    if (kept != shortDates_.constEnd())
        return *kept;
    // At the limit the whole cache is dropped, not only the oldest entry, and the new day is
    // stored after that.
    if (shortDates_.size() >= kDaysKept)
        shortDates_.clear();
    return *shortDates_.insert(date.toJulianDay(), locale_.toString(date, QLocale::ShortFormat));
}

// The digits written by hand: a list writes thousands of amounts, and the
// locale's separators are read once. Amounts repeat (fees, balances): each is
// written once per writer.
QString CellWriter::money(double amount) const
{
    constexpr qsizetype kAmountsKept = 4096;
    // Keying on the bits means 0.0 and -0.0 are cached separately.
    const auto bits = std::bit_cast<quint64>(amount);
    const auto kept = amounts_.constFind(bits);
    if (kept != amounts_.constEnd())
        return *kept;
    std::int64_t cents = 0;
    try {
        // For example, 1234.5 gives 12345000 ten-thousandths, then 123450 cents, then "1234" and
        // fraction 50, shown as "1234.50" with the locale's decimal point. An out-of-range amount
        // gives empty text and is not cached.
        cents = Money::fromDouble(amount).roundedToCents().tenThousandths() / 100;
    } catch (const std::out_of_range&) {
        return {};
    }
    // The magnitude is taken in unsigned arithmetic, so even the most negative cents value is
    // negated without overflow.
    const std::uint64_t magnitude = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    // 24 characters hold the 20 digits of the largest 64-bit unsigned value.
    char whole[24];
    const char* end = std::to_chars(whole, whole + sizeof whole, magnitude / 100).ptr;
    const auto fraction = static_cast<char>(magnitude % 100);
    QString text;
    text.reserve(negativeSign_.size() + (end - whole) + decimalPoint_.size() + 2);
    if (cents < 0)
        text += negativeSign_;
    text += QLatin1StringView(whole, end - whole);
    text += decimalPoint_;
    text += QLatin1Char(static_cast<char>('0' + fraction / 10));
    text += QLatin1Char(static_cast<char>('0' + fraction % 10));
    if (amounts_.size() >= kAmountsKept)
        amounts_.clear();
    return *amounts_.insert(bits, text);
}

QString CellWriter::text(const ado::Variant& value) const
{
    // Date-times are checked first. A time of exactly midnight shows the date alone, and any other
    // time adds the long time form after a blank.
    if (const auto when = value.isDateTime() ? value.toDateTime() : std::nullopt) {
        QString text = shortDate(*when);
        const QTime time(when->hour(), when->minute(), when->second());
        if (time != QTime(0, 0))
            text += QLatin1Char(' ') + locale_.toString(time, timeFormat_);
        return text;
    }
    // Numbers use the shortest exact form with no exponent, so 2.5 shows as "2.5" in a locale that
    // uses a full stop.
    if (value.isNumber())
        return numbers_.toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return QString::fromStdString(value.toString());
}

QString cellText(const ado::Variant& value)
{
    // Each call builds a fresh writer, which reads the locale again and starts with empty caches.
    return CellWriter().text(value);
}

}  // namespace kit
