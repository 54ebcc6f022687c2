// Display formats of report fields. The test environment's locale is C, whose
// short date is "d MMM yyyy" and long time "HH:mm:ss".

#include "app/reports/ReportFormat.h"

#include <gtest/gtest.h>

using reports::decimalText;
using reports::formatValue;

// Each case formats one value with one format string and compares the whole text. "####0.#0" and
// "0.00" give two fixed decimals. A second ";(...)" section prints negatives in parentheses
// without a minus. 1.005 and -2.675 sit just below their halves as doubles, yet the expected text
// rounds them away from zero. A negative that rounds to zero prints as "0.00". Numeric text such
// as "7.125" is formatted as a number. Time text that has no minutes, or has an hour outside 1 to
// 12 with AM/PM, or is not a time at all, passes through unchanged.
TEST(ReportFormat, EachFormatPrintsItsValues)
{
    const ado::DateTime march5{2026, 3, 5, 0, 0, 0};
    const ado::DateTime march5Afternoon{2026, 3, 5, 14, 7, 9};
    const struct {
        ado::Variant value;
        const char* format;
        const char* expected;
    } cases[] = {
        {12.5, "####0.#0", "12.50"},
        {0, "####0.#0", "0.00"},
        {1234567.891, "####0.#0", "1234567.89"},
        {1.005, "####0.#0", "1.01"},
        {-2.675, "####0.#0", "-2.68"},
        {-12.5, "0.00;(0.00)", "(12.50)"},
        {12.5, "0.00;(0.00)", "12.50"},
        {0.004, "0.00;(0.00)", "0.00"},
        {"7.125", "0.00;(0.00)", "7.13"},
        {-12.5, "0.00", "-12.50"},
        {-0.001, "0.00", "0.00"},
        {3, "0", "3"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {march5, "M/d/yyyy", "3/5/2026"},
        {ado::DateTime{2026, 11, 25, 0, 0, 0}, "M/d/yyyy", "11/25/2026"},
        {march5, "MM/dd/yyyy", "03/05/2026"},
        {march5, "MMMM d, yyyy", "March 5, 2026"},
        {"10:30 AM", "h:mm AMPM", "10:30 AM"},
        {"9:05 pm", "h:mm AMPM", "9:05 PM"},
        {"22:15", "h:mm AMPM", "10:15 PM"},
        {"12:00 AM", "h:mm AMPM", "12:00 AM"},
        {"5 PM", "h:mm AMPM", "5:00 PM"},
        {"8 am", "h:mm AMPM", "8:00 AM"},
        {"12PM", "h:mm AMPM", "12:00 PM"},
        {"5", "h:mm AMPM", "5"},
        {"13 PM", "h:mm AMPM", "13 PM"},
        {march5Afternoon, "h:mm AMPM", "2:07 PM"},
        {"noon", "h:mm AMPM", "noon"},
        {march5, "", "5 Mar 2026"},
        {march5Afternoon, "", "5 Mar 2026 14:07:09"},
        {12.5, "", "12.5"},
        {7, "", "7"},
        {"O'Malley", "", "O'Malley"},
        {"unpaid", "0.00", "unpaid"},
        {ado::Null{}, "0.00;(0.00)", ""},
        {ado::Null{}, "MMMM d, yyyy", ""},
        {ado::Null{}, "", ""},
    };
    for (const auto& c : cases) {
        // All cases share one assertion, so each failure is labelled with its format and value to
        // show which row failed.
        SCOPED_TRACE(std::string(c.format) + " on " + c.value.toString());
        EXPECT_EQ(formatValue(c.value, QString::fromLatin1(c.format)).toStdString(), c.expected);
    }
}

TEST(ReportFormat, DecimalRoundingCarriesAcrossDigits)
{
    // Rounding 9.995 to two places carries into a new integer digit, giving "10.00", and -99.5 to
    // none gives "-100". A tiny value such as 1e-7 prints as plain zeros and not in exponent form.
    EXPECT_EQ(decimalText(9.995, 2), "10.00");
    EXPECT_EQ(decimalText(-99.5, 0), "-100");
    EXPECT_EQ(decimalText(0.125, 2), "0.13");
    EXPECT_EQ(decimalText(1e-7, 2), "0.00");
}
