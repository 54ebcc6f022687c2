/*
 * Turns a field's value and its display format into the text it prints. formatValue picks a path
 * from the format's characters: a digit placeholder with no date or time letter takes the numeric
 * path (sections split on ';', rounding by decimalText), an 'h' of either case takes the time
 * path, and any other format is applied as a date format. A value that path cannot read falls back
 * to the general form. decimalText rounds on the double's shortest fixed decimal text rather than
 * its binary value, so it rounds the digits a user sees. Decimal points, month names and the long
 * time format come from the system locale.
 */
#include "app/reports/ReportFormat.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace reports {
namespace {

// The digits of a non-negative number in fixed notation, shortest form.
std::string fixedText(double value)
{
    // Fixed notation of the largest double has 309 whole digits, so 400 characters hold any finite
    // value; with no precision to_chars writes the shortest text that reads back to the same
    // double.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::optional<double> numberOf(const ado::Variant& value)
{
    if (value.isNumber())
        return value.toDouble();
    if (value.isText()) {
        bool ok = false;
        // Numeric text counts after trimming; infinities and NaN are refused, so such text falls
        // back to the general form.
        const double number = QString::fromStdString(value.toString()).trimmed().toDouble(&ok);
        if (ok && std::isfinite(number))
            return number;
    }
    return std::nullopt;
}

std::optional<QDateTime> dateTimeOf(const ado::Variant& value)
{
    const auto when = value.toDateTime();
    if (!when)
        return std::nullopt;
    // Rebuilding through QDate and QTime rejects out-of-range parts, such as month 13, as no date.
    const QDate date(when->year(), when->month(), when->day());
    const QTime time(when->hour(), when->minute(), when->second());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

bool isBlank(char c)
{
    // The space and \t \n \v \f \r.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Reads from `at` between `fewest` and `most` decimal digits; false when there are fewer.
bool readDigits(std::string_view text, std::size_t& at, std::size_t fewest, std::size_t most, int& number)
{
    const std::size_t first = at;
    number = 0;
    // Reading stops after most digits, so "123" with most 2 gives 12 and leaves the '3', which
    // fails the end check later.
    while (at < text.size() && at - first < most && text[at] >= '0' && text[at] <= '9')
        number = number * 10 + (text[at++] - '0');
    return at - first >= fewest;
}

// Time text: an hour of one or two digits, then optionally ":mm" and ":ss",
// then optionally "AM" or "PM" in either case, blanks allowed around.
std::optional<QTime> timeOfText(std::string_view text)
{
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && isBlank(text[at]))
            ++at;
    };
    int hour = 0, minute = 0, second = 0;
    bool hasMinutes = false;
    skipBlanks();
    if (!readDigits(text, at, 1, 2, hour))
        return std::nullopt;
    if (at < text.size() && text[at] == ':') {
        ++at;
        if (!readDigits(text, at, 2, 2, minute))
            return std::nullopt;
        hasMinutes = true;
        if (at < text.size() && text[at] == ':') {
            ++at;
            if (!readDigits(text, at, 2, 2, second))
                return std::nullopt;
        }
    }
    skipBlanks();
    char half = 0;
    // "5 PM": hour 5, no minutes, half 'P', so 17:00.
    if (at + 2 <= text.size()) {
        const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
        const char next = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at + 1])));
        if ((first == 'A' || first == 'P') && next == 'M') {
            half = first;
            at += 2;
        }
    }
    skipBlanks();
    // A bare number is no time.
    if (at != text.size() || (!hasMinutes && !half))
        return std::nullopt;
    if (half) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // 12 AM gives 0, 12 PM gives 12, 1 PM gives 13; a 24-hour value such as 13 with AM or PM
        // is refused.
        hour = hour % 12 + (half == 'P' ? 12 : 0);
    }
    const QTime time(hour, minute, second);
    // "25:00" passes the reading but makes an invalid QTime, so no time.
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

// A time of day from a date/time or from time text ("10:30 AM", "22:15", and
// "5 PM", an hour with its half of the day, as the reservation window takes it).
std::optional<QTime> timeOf(const ado::Variant& value)
{
    // A date/time value gives its time part; only text goes through the time reader.
    if (const auto when = dateTimeOf(value))
        return when->time();
    if (!value.isText())
        return std::nullopt;
    return timeOfText(value.toString());
}

// The system's long time without its time zone.
QString longTimeFormat()
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // Drops the zone letters and the blanks before them, so "h:mm:ss AP t" becomes "h:mm:ss AP".
    static const QRegularExpression zone(QStringLiteral(R"(\s*\bt+\b)"));
    return format.remove(zone).trimmed();
}

QString generalText(const ado::Variant& value)
{
    if (value.isText())
        return QString::fromStdString(value.toString());
    const QLocale locale = QLocale::system();
    if (value.isDateTime()) {
        const QDateTime when = *dateTimeOf(value);
        // A date part of 30 Dec 1899 counts as no date and midnight as no time; a value with
        // neither prints its short date only.
        const bool hasDate = when.date() != QDate(1899, 12, 30);
        const bool hasTime = when.time() != QTime(0, 0);
        QStringList parts;
        if (hasDate || !hasTime)
            parts << locale.toString(when.date(), QLocale::ShortFormat);
        if (hasTime)
            parts << locale.toString(when.time(), longTimeFormat());
        return parts.join(QLatin1Char(' '));
    }
    if (value.isNumber()) {
        QString text = QString::fromStdString(value.toString());
        // Only the point of the value's own text is localized; no digit grouping is added.
        return text.replace(QLatin1Char('.'), locale.decimalPoint());
    }
    return QString::fromStdString(value.toString());
}

// One section of a numeric format: literal text around a digit pattern.
struct NumberSection {
    QString prefix, suffix;
    int places = 0;
};

NumberSection numberSection(const QString& section)
{
    NumberSection parsed;
    const auto isDigit = [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); };
    qsizetype first = 0;
    // The prefix runs up to the first 0, # or '.', and the suffix starts after the last 0 or #:
    // "(0.00)" gives "(", ")" and 2 places.
    while (first < section.size() && !isDigit(section[first]) && section[first] != QLatin1Char('.'))
        ++first;
    qsizetype last = section.size();
    while (last > first && !isDigit(section[last - 1]))
        --last;
    parsed.prefix = section.left(first);
    parsed.suffix = section.mid(last);
    const qsizetype point = section.indexOf(QLatin1Char('.'), first);
    // Places count everything between the point and the last placeholder: "####0.#0" gives 2.
    if (point >= 0 && point < last)
        parsed.places = static_cast<int>(last - point - 1);
    return parsed;
}

// A digit placeholder and no letter of a date or time format.
bool isNumberFormat(const QString& format)
{
    // The test is case sensitive, so lowercase 'm' and 'y' are among the letters.
    static const QString dateOrTime = QStringLiteral("dMyhHmsA");
    return (format.contains(QLatin1Char('0')) || format.contains(QLatin1Char('#'))) &&
           std::none_of(format.begin(), format.end(), [](QChar c) { return dateOrTime.contains(c); });
}

bool isTimeFormat(const QString& format)
{
    // Checked only after the numeric test has failed.
    return format.contains(QLatin1Char('h'), Qt::CaseInsensitive);
}

QString numberText(double number, const QString& format)
{
    const QStringList sections = format.split(QLatin1Char(';'));
    // The second section is used only for negative numbers; with a single section a negative keeps
    // decimalText's minus.
    const bool negativeSection = sections.size() > 1 && number < 0;
    const NumberSection section = numberSection(negativeSection ? sections[1] : sections[0]);
    QString digits = decimalText(negativeSection ? -number : number, section.places);
    if (negativeSection && digits.startsWith(QLatin1Char('-')))
        digits.remove(0, 1);
    digits.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
    return section.prefix + digits + section.suffix;
}

}  // namespace

QString decimalText(double value, int places)
{
    // Infinity and NaN skip rounding and print as QString::number writes them.
    if (!std::isfinite(value))
        return QString::number(value);
    const bool negative = std::signbit(value);
    std::string text = fixedText(std::fabs(value));
    const auto point = text.find('.');
    std::string whole = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);

    // Half up on the first dropped digit of the shortest text: 1.005 has the text "1.005", its
    // third fraction digit is '5', so it gives "1.01".
    const bool roundUp = fraction.size() > static_cast<std::size_t>(places) &&
                         fraction[static_cast<std::size_t>(places)] >= '5';
    fraction.resize(static_cast<std::size_t>(places), '0');
    std::string digits = whole + fraction;
    if (roundUp) {
        std::size_t i = digits.size();
        // The carry runs left through the nines: 9.995 to 2 places makes "999", then "000", then
        // "1000", printed as "10.00".
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    const std::size_t wholeLength = digits.size() - static_cast<std::size_t>(places);
    std::string result = digits.substr(0, wholeLength);
    if (places > 0)
        result += '.' + digits.substr(wholeLength);
    // A negative that rounds to zero prints unsigned: -0.001 to 2 places gives "0.00".
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return QString::fromStdString((negative && !zero ? "-" : "") + result);
}

QString formatValue(const ado::Variant& value, const QString& format)
{
    // Null and Empty print nothing, whatever the format.
    if (value.isNull() || value.isEmpty())
        return {};
    if (format.isEmpty())
        return generalText(value);

    if (isNumberFormat(format)) {
        if (const auto number = numberOf(value))
            return numberText(*number, format);
    } else if (isTimeFormat(format)) {
        if (const auto time = timeOf(value)) {
            QString qtFormat = format;
            qtFormat.replace(QLatin1String("AMPM"), QLatin1String("AP"), Qt::CaseInsensitive);
            // "AMPM" becomes Qt's "AP", so "h:mm AMPM" prints 10:30 as "10:30 AM".
            return QLocale::system().toString(*time, qtFormat);
        }
    } else if (const auto when = dateTimeOf(value)) {
        return QLocale::system().toString(when->date(), format);
    }
    // Reached when the value does not fit the chosen path, such as text under a date format.
    return generalText(value);
}

}  // namespace reports
