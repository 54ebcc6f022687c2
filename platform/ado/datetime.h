#pragma once
// A date and time of day as the database stores it: local time, to the second.
// Crosses the library boundary in place of locale text.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace ado {

struct DateTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;

    // The current local time.
    static DateTime now();
    // Today's local date at midnight.
    static DateTime today();
    // Parses "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DD"; nothing for any other text.
    static std::optional<DateTime> fromText(std::string_view text);

    // "YYYY-MM-DD HH:MM:SS", the stored form, which sorts and compares as time.
    std::string toText() const;
    // The same moment moved by whole days (negative: earlier); calendar-correct.
    DateTime addDays(int days) const;
    DateTime midnight() const { return {year, month, day, 0, 0, 0}; }

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace ado
