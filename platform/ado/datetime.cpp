/*
 * Validates, parses, prints and shifts calendar dates for DateTime. Every value is built through
 * the constructor's namesADay check, so parsing, now, addDays and midnight all yield a real day in
 * years 100 to 9999 or the all-zero no date. addDays converts to a count of days since 1970-01-01
 * and back, so month ends, year ends and leap days fall out of the arithmetic.
 */
#include "platform/ado/datetime.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace ado {
namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
long daysFromCivil(int y, int m, int d)
{
    // Counting years from March puts the leap day at a year's end: 1970-01-01 becomes year 1969,
    // shifted day 306, giving era 4, day of era 135080, and 4 × 146097 + 135080 − 719468 = 0.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(long z, int& y, int& m, int& d)
{
    // This is the inverse of daysFromCivil. Day 0 gives era 4, day of era 135080, year of era 369,
    // shifted day 306 and month index 10, which maps to January 1970.
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// The engine's dates run from the year 100 to 9999.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

int daysInMonth(int year, int month)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool namesADay(int year, int month, int day, int hour, int minute, int second)
{
    // The month is checked before daysInMonth runs, so its table is never indexed outside 1 to 12.
    return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    if (namesADay(year, month, day, hour, minute, second)) {
        year_ = year;
        month_ = month;
        day_ = day;
        hour_ = hour;
        minute_ = minute;
        second_ = second;
    } else {
        // Only the date parts are zeroed, and the time parts keep their zero defaults, so every no
        // date compares equal to every other.
        year_ = month_ = day_ = 0;
    }
}

DateTime DateTime::now()
{
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // A leap second (tm_sec 60) counts as the last second of its minute.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour, local.tm_min, std::min(local.tm_sec, 59)};
}

DateTime DateTime::today()
{
    return now().midnight();
}

// Lists read thousands of dates: the digits are taken by position.
std::optional<DateTime> DateTime::fromText(std::string_view text)
{
    // A 10-character text is checked only against the date part of kShape. "2026-02-30" passes the
    // shape and is then refused by the constructor.
    const bool withTime = text.size() == 19;
    if (!withTime && text.size() != 10)
        return std::nullopt;
    constexpr std::string_view kShape = "dddd-dd-dd dd:dd:dd";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i])
            return std::nullopt;
    }
    const auto number = [text](std::size_t at, std::size_t digits) {
        int value = 0;
        for (std::size_t i = at; i < at + digits; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const auto time = [&](std::size_t at) { return withTime ? number(at, 2) : 0; };
    const DateTime value(number(0, 4), number(5, 2), number(8, 2), time(11), time(14), time(17));
    if (!value.isValid())
        return std::nullopt;
    return value;
}

std::string DateTime::toText() const
{
    if (!isValid())
        return {};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year_, month_, day_,
                  hour_, minute_, second_);
    return buffer;
}

DateTime DateTime::addDays(int days) const
{
    if (!isValid())
        return *this;
    int year = 0, month = 0, day = 0;
    civilFromDays(daysFromCivil(year_, month_, day_) + days, year, month, day);
    return {year, month, day, hour_, minute_, second_};
}

}  // namespace ado
