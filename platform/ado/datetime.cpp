#include "platform/ado/datetime.h"

#include <cstdio>
#include <ctime>

namespace ado {
namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
long daysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(long z, int& y, int& m, int& d)
{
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

}  // namespace

DateTime DateTime::now()
{
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour, local.tm_min, local.tm_sec};
}

DateTime DateTime::today()
{
    return now().midnight();
}

// Lists read thousands of dates: the digits are taken by position.
std::optional<DateTime> DateTime::fromText(std::string_view text)
{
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
    DateTime value{number(0, 4), number(5, 2), number(8, 2), 0, 0, 0};
    if (withTime) {
        value.hour = number(11, 2);
        value.minute = number(14, 2);
        value.second = number(17, 2);
    }
    if (value.month < 1 || value.month > 12 || value.day < 1 || value.day > 31 ||
        value.hour > 23 || value.minute > 59 || value.second > 59)
        return std::nullopt;
    return value;
}

std::string DateTime::toText() const
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day,
                  hour, minute, second);
    return buffer;
}

DateTime DateTime::addDays(int days) const
{
    DateTime moved = *this;
    civilFromDays(daysFromCivil(year, month, day) + days, moved.year, moved.month, moved.day);
    return moved;
}

}  // namespace ado
