// Dates that the calendar does not have: every date argument of the writing
// members refuses them through the member's own handler and stores nothing,
// while a true date at the edge of the calendar is stored as given.

#include "library/Woofinch.h"
#include "tests/library/LibraryTesting.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace testing_support;
using namespace library_testing;
using kennel::Woofinch;

namespace {

// The date every member gets in the arguments that are not under test.
const ado::DateTime kDay{2024, 6, 14, 0, 0, 0};

// A writing member, called with the date in one of its date arguments and kDay
// in the other. Its row is keyed `key` in `table`; each date argument lands in
// its column.
struct Member {
    const char* name;
    const char* table;
    const char* keyColumn;
    const char* key;
    std::vector<const char*> dateColumns;
    // The index is the date argument under test. Members with a single date ignore it.
    std::function<bool(Woofinch&, std::size_t argument, const ado::DateTime& date)> call;
};

// Both booking dates are kDay except the one at `argument`, and the third entry is left default.
// For example, argument 1 gives {kDay, date, {}}.
kennel::DateArray dates(std::size_t argument, const ado::DateTime& date)
{
    kennel::DateArray both{kDay, kDay, {}};
    both[argument] = date;
    return both;
}

kennel::TextArray booking(const char* key)
{
    // 33 texts from numberedRecord with the key at position 0, as the booking members read them.
    kennel::TextArray text = numberedRecord(33, "v", 0, key);
    text[31] = "NO";
    return text;
}

kennel::SingleArray fees()
{
    // 19 fees, all 1.0, enough for every fee the grooming members read.
    return kennel::SingleArray(19, 1.0f);
}

const Member kMembers[] = {
    {"AddBooking", "tblBookings", "BookingID", "B-2", {"ArriveDate", "DepartDate"},
     [](Woofinch& library, std::size_t argument, const ado::DateTime& date) {
         auto text = booking("B-2");
         auto when = dates(argument, date);
         return library.AddBooking(text, when, 1, 0.0f);
     }},
    {"UpdateBooking", "tblBookings", "BookingID", "B-1", {"ArriveDate", "DepartDate"},
     [](Woofinch& library, std::size_t argument, const ado::DateTime& date) {
         auto text = booking("B-1");
         auto when = dates(argument, date);
         return library.UpdateBooking(text, when, 1, 0.0f);
     }},
    {"AddGrooming", "tblGrooming", "GroomID", "G-2", {"DateIn"},
     [](Woofinch& library, std::size_t, const ado::DateTime& date) {
         // Grooming records are 32 texts with the key at position 26. DateIn is their only date.
         auto text = numberedRecord(32, "v", 26, "G-2");
         auto amounts = fees();
         return library.AddGrooming(text, amounts, date);
     }},
    {"UpdateGrooming", "tblGrooming", "GroomID", "G-1", {"DateIn"},
     [](Woofinch& library, std::size_t, const ado::DateTime& date) {
         auto text = numberedRecord(32, "v", 26, "G-1");
         auto amounts = fees();
         return library.UpdateGrooming(text, amounts, date);
     }},
};

// The reservations that the updates rewrite, dated 2020-01-01.
void prepare(TempDatabase& database)
{
    // Only the update members need an existing row to rewrite. The add members insert B-2 and G-2,
    // which do not exist beforehand.
    database.execute("INSERT INTO tblBookings (BookingID, Client, ArriveDate, DepartDate) "
                     "VALUES ('B-1', 'Old', '2020-01-01 00:00:00', '2020-01-01 00:00:00')");
    database.execute("INSERT INTO tblGrooming (GroomID, Customer, DateIn) VALUES ('G-1', 'Old', '2020-01-01 00:00:00')");
}

// Every row of the member's table, every column, as text.
std::string tableState(TempDatabase& database, const Member& member)
{
    std::string state;
    // The whole table is compared before and after, so any added row or changed column, including
    // the 2020-01-01 dates, shows up as a difference.
    const auto rows = database.execute(std::string("SELECT * FROM ") + member.table);
    for (std::size_t row = 0; row < rows->rowCount(); ++row) {
        for (std::size_t column = 0; column < rows->columns().size(); ++column)
            state += rows->value(row, column).toString() + "|";
        state += "\n";
    }
    return state;
}

// The exact text expected in both the error box and the log.
const std::string kNoDate =
    "A date must be a day of the calendar from the year 100 to 9999 with a time of day "
    "from 00:00:00 to 23:59:59; the value given names none.";

}  // namespace

TEST(DateRange, ADateTheCalendarLacksFailsEveryDateArgumentAndStoresNothing)
{
    struct Case {
        const char* what;
        ado::DateTime date;
    };
    const Case cases[] = {
        {"2026-02-30", {2026, 2, 30}},
        {"2026-13-01", {2026, 13, 1}},
        {"2026-04-31", {2026, 4, 31}},
        {"2026-02-29, not a leap year", {2026, 2, 29}},
        {"hour 25", {2026, 3, 5, 25, 0, 0}},
    };
    for (const Member& member : kMembers) {
        // Nothing is stored, so one database serves every case of a member.
        TempDatabase database;
        prepare(database);
        const std::string before = tableState(database, member);
        // One library serves every argument and case of the member, since each failing call leaves
        // the table as it was.
        Woofinch library{database.folder()};
        for (std::size_t argument = 0; argument < member.dateColumns.size(); ++argument) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(member.name) + " " + member.dateColumns[argument] + " = " + c.what);
                // The log is removed before each case, so readLog sees only this call's entry.
                std::filesystem::remove(database.folder() / "error.log");
                ScriptedMsgBox boxes;
                // One answer is queued for the single error box each refusal shows.
                boxes.answerDefault();

                EXPECT_FALSE(member.call(library, argument, c.date));

                ASSERT_NO_FATAL_FAILURE(
                    expectOnlyErrorBox(boxes, library, ado::kUnspecifiedError, kNoDate, member.name));
                const std::string log = readLog(database.folder());
                // Log entries end in CRLF, so the member line and the message are searched with
                // it.
                EXPECT_NE(log.find(std::string(member.name) + " - DLL Function\r\n"), std::string::npos) << log;
                EXPECT_NE(log.find(kNoDate + "\r\n"), std::string::npos) << log;
                EXPECT_EQ(tableState(database, member), before);
            }
        }
    }
}

TEST(DateRange, TheLeapDayOfALeapYearIsStoredThroughEveryDateArgument)
{
    // 2028 is divisible by 4 and not a century, so February 29 exists that year.
    const ado::DateTime leapDay{2028, 2, 29, 0, 0, 0};
    for (const Member& member : kMembers) {
        for (std::size_t argument = 0; argument < member.dateColumns.size(); ++argument) {
            SCOPED_TRACE(std::string(member.name) + " " + member.dateColumns[argument]);
            // A fresh database for each argument, because every successful call writes its row.
            TempDatabase database;
            prepare(database);
            Woofinch library{database.folder()};
            ScriptedMsgBox boxes;

            EXPECT_TRUE(member.call(library, argument, leapDay));

            EXPECT_TRUE(boxes.shown().empty());
            // The stored value is read back through the member's key, bound as a parameter, and
            // compared as text in the form YYYY-MM-DD HH:MM:SS.
            EXPECT_EQ(database.scalar(std::string("SELECT ") + member.dateColumns[argument] + " FROM " +
                                          member.table + " WHERE " + member.keyColumn + " = ?",
                                      {member.key}),
                      "2028-02-29 00:00:00");
        }
    }
}
