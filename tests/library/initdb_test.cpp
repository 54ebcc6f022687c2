/*
 * Runs the KENNEL_INITDB program on a temporary folder and checks the database it writes at
 * kennel/kennel_db.wfd. The file is encrypted and holds ten tables whose names start with t. It
 * opens with the test password or with the one set in woofinch.conf. A second run fails and leaves
 * the file untouched. Both the database and the settings file end up readable and writable by
 * their owner only.
 */
#include "platform/ado/connection.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

using namespace testing_support;

namespace {

int initdb(const std::filesystem::path& folder)
{
    // The folder is quoted for the shell and all output is discarded. WEXITSTATUS turns system's
    // wait status into the program's exit code.
    const std::string command = std::string(KENNEL_INITDB) + " '" + folder.string() + "' >/dev/null 2>&1";
    return WEXITSTATUS(std::system(command.c_str()));
}

std::string contentsOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(KennelInitdb, WritesAnEncryptedDeliveredFileOnce)
{
    TempFolder folder;
    ASSERT_EQ(initdb(folder.path()), 0);
    const auto file = folder.path() / "kennel" / "kennel_db.wfd";
    const std::string written = contentsOf(file);
    // Neither the SQLite header nor schema text appears in the raw bytes, so the file is not
    // stored in plain form.
    EXPECT_EQ(written.find("SQLite format 3"), std::string::npos);
    EXPECT_EQ(written.find("CREATE TABLE"), std::string::npos);

    ado::Connection connection;
    connection.setDataSource(file, kTestPassword);
    connection.Open();
    EXPECT_EQ(connection.Execute("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                                 "AND name LIKE 't%'")->Field("COUNT(*)").toInt(), 10);
    connection.Close();

    EXPECT_NE(initdb(folder.path()), 0) << "an existing file must not be replaced";
    EXPECT_EQ(contentsOf(file), written);
}

TEST(KennelInitdb, UsesThePasswordOfTheSettings)
{
    TempFolder folder;
    std::ofstream(folder.path() / "woofinch.conf") << "database_password = other\n";
    ASSERT_EQ(initdb(folder.path()), 0);
    ado::Connection connection;
    connection.setDataSource(folder.path() / "kennel" / "kennel_db.wfd", "other");
    EXPECT_NO_THROW(connection.Open());
}

TEST(KennelInitdb, LeavesTheDatabaseAndTheSettingsReadableByTheirOwnerOnly)
{
    TempFolder folder;
    const auto settings = folder.path() / "woofinch.conf";
    std::ofstream(settings) << "database_password = qx5283\n";
    // The settings start fully open, so the check shows that the program narrows them.
    std::filesystem::permissions(settings, std::filesystem::perms::all);
    ASSERT_EQ(initdb(folder.path()), 0);
    constexpr auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    for (const auto& file : {folder.path() / "kennel" / "kennel_db.wfd", settings}) {
        SCOPED_TRACE(file);
        // The mask drops special bits, leaving only the nine permission bits to compare.
        EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::mask, ownerOnly);
    }
}
