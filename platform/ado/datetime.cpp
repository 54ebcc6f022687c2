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

std::optional<DateTime> DateTime::fromText(const std::string& text)
{
    DateTime value{};
    char rest = 0;
    const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &value.year,
                                   &value.month, &value.day, &value.hour, &value.minute,
                                   &value.second, &rest);
    if (fields == 3)
        value.hour = value.minute = value.second = 0;
    else if (fields != 6)
        return std::nullopt;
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
