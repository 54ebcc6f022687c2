// The main of every test program: no test depends on the machine's time zone,
// locale or display, so they are pinned before any test runs; the system locale
// is read from the environment at start.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

// A program about another locale (a decimal comma, say) names its own.
#ifndef WOOFINCH_TEST_LOCALE
#define WOOFINCH_TEST_LOCALE "C.UTF-8"
#endif

int main(int argc, char** argv)
{
    setenv("TZ", "America/New_York", 1);
    setenv("LANG", WOOFINCH_TEST_LOCALE, 1);
    setenv("LC_ALL", WOOFINCH_TEST_LOCALE, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    tzset();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
