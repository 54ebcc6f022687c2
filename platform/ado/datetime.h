#pragma once
// A date and time of day as the database stores it: local time, to the second.
// Crosses the library boundary in place of locale text.
//
// It holds a day of the calendar or no date at all, never an impossible one:
// parts that name no day (2026-02-30, month 13, hour 25) make no date, as
// QDate does, and no statement stores no date (the connection refuses it).

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace ado {

class DateTime {
public:
    // The engine's day zero, 1899-12-30 at midnight.
    DateTime() = default;
    // The day and time of day the parts name: years 100 to 9999 (the engine's
    // range), months 1 to 12, the days the month has (leap years counted),
    // 00:00:00 to 23:59:59. Any other parts make no date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // The current local time.
    static DateTime now();
    // Today's local date at midnight.
    static DateTime today();
    // Parses "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DD"; nothing for any other text,
    // an impossible date included.
    static std::optional<DateTime> fromText(std::string_view text);

    // False for no date.
    bool isValid() const { return month_ != 0; }
    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }
    int hour() const { return hour_; }
    int minute() const { return minute_; }
    int second() const { return second_; }

    // "YYYY-MM-DD HH:MM:SS", the stored form, which sorts and compares as time;
    // empty for no date.
    std::string toText() const;
    // The same moment moved by whole days (negative: earlier); calendar-correct.
    // No date when it leaves the engine's years, or was none.
    DateTime addDays(int days) const;
    DateTime midnight() const { return {year_, month_, day_}; }

    auto operator<=>(const DateTime&) const = default;

private:
    int year_ = 1899, month_ = 12, day_ = 30;
    int hour_ = 0, minute_ = 0, second_ = 0;
};

}  // namespace ado
