/*
 * Checks where a setting's value comes from: an environment variable wins over the conf file in
 * the given folder. With neither set, the lookup returns a built-in default, or an empty string
 * for an unknown key.
 */
#include "platform/settings.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

TEST(Settings, FileThenEnvironmentThenDefault)
{
    testing_support::TempFolder folder;
    EXPECT_EQ(settings::databasePassword(folder.path()), "qx5283");

    // Comment lines are skipped, and blanks around the key and the value are trimmed.
    std::ofstream(folder.path() / "woofinch.conf") << "# comment\n home_page = https://a.example/ \n";
    EXPECT_EQ(settings::value(folder.path(), settings::kHomePage), "https://a.example/");

    // The third argument 1 replaces any existing value; the variable is unset again afterwards so
    // later tests do not see it.
    setenv("WOOFINCH_HOME_PAGE", "https://b.example/", 1);
    EXPECT_EQ(settings::value(folder.path(), settings::kHomePage), "https://b.example/");
    unsetenv("WOOFINCH_HOME_PAGE");
    EXPECT_EQ(settings::value(folder.path(), "no_such_key"), "");
}
