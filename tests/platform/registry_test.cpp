/*
 * Checks the registry emulation, which keeps hives, keys and string values in one text file under
 * the user's config folder. The Registry fixture points XDG_CONFIG_HOME at a fresh temporary
 * folder, so storeFile lands there and each test starts with no store. storeText reads that file
 * back so tests can check its exact layout. The tests cover round trips, matching without regard
 * to case, the built-in web-page command, key deletion, texts the store refuses, a hand-written
 * file, the fallback store location and the hive numbers.
 */
#include "platform/registry/registry.h"
#include "tests/platform/ScopedEnvironment.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace registry;

namespace {

// The key whose default value falls back to a built-in command when nothing is stored.
constexpr const char* kWebPageCommand = "htmlfile\\shell\\open\\command";

class Registry : public ::testing::Test {
protected:
    // The store file as text; empty when nothing was ever written.
    std::string storeText() const
    {
        std::ostringstream text;
        text << std::ifstream(storeFile()).rdbuf();
        return text.str();
    }

    testing_support::TempFolder config_;
    // Declared after config_ so that the folder exists when this initializer reads its path.
    ScopedEnvironment environment_{"XDG_CONFIG_HOME", config_.path().string()};
};

}  // namespace

TEST_F(Registry, ValuesRoundTripThroughTheUsersStore)
{
    EXPECT_EQ(storeFile(), config_.path() / "woofinch" / "registry");
    ASSERT_TRUE(writeString(HKEY_CURRENT_USER, "Software\\Woofinch", "", "default"));
    // Leading and trailing blanks in a value survive a round trip, and so does an empty value.
    ASSERT_TRUE(writeString(HKEY_CURRENT_USER, "Software\\Woofinch", "Folder", "  /opt/my kennel  "));
    ASSERT_TRUE(writeString(HKEY_CURRENT_USER, "Software\\Woofinch", "Empty", ""));

    EXPECT_EQ(readString(HKEY_CURRENT_USER, "Software\\Woofinch", ""), "default");
    EXPECT_EQ(readString(HKEY_CURRENT_USER, "Software\\Woofinch", "Folder"), "  /opt/my kennel  ");
    EXPECT_EQ(readString(HKEY_CURRENT_USER, "Software\\Woofinch", "Empty"), "");
    EXPECT_EQ(readString(HKEY_CURRENT_USER, "Software\\Woofinch", "Missing"), std::nullopt);
    // Values are kept per hive: the same key read under another hive, or under hive 0, is absent.
    EXPECT_EQ(readString(HKEY_LOCAL_MACHINE, "Software\\Woofinch", ""), std::nullopt);
    EXPECT_EQ(readString(0, "Software\\Woofinch", ""), std::nullopt);

    ASSERT_TRUE(writeString(HKEY_CURRENT_USER, "Software\\Woofinch", "", "changed"));
    EXPECT_EQ(readString(HKEY_CURRENT_USER, "Software\\Woofinch", ""), "changed");
    // Layout: one [HIVE\key] section header, then name = value lines in the order they were first
    // written, with @ for the default value. Overwriting replaces a line in place instead of
    // adding a new one.
    EXPECT_EQ(storeText(),
              "[HKEY_CURRENT_USER\\Software\\Woofinch]\n"
              "@ = changed\n"
              "Folder =   /opt/my kennel  \n"
              "Empty = \n");
}

TEST_F(Registry, KeyPathsAndValueNamesMatchWithoutRegardToCase)
{
    ASSERT_TRUE(writeString(HKEY_CLASSES_ROOT, "CLSID\\{ABC}\\InprocServer32", "ThreadingModel", "Both"));
    // The second write differs from the first only in case, so it overwrites it. The store keeps
    // the first spelling and only the newer value.
    ASSERT_TRUE(
        writeString(HKEY_CLASSES_ROOT, "clsid\\{abc}\\inprocserver32", "THREADINGMODEL", "Apartment"));
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, "ClSiD\\{AbC}\\INPROCSERVER32", "threadingmodel"), "Apartment");
    EXPECT_EQ(storeText(), "[HKEY_CLASSES_ROOT\\CLSID\\{ABC}\\InprocServer32]\nThreadingModel = Apartment\n");
}

TEST_F(Registry, TheWebPageCommandFallsBackToTheDesktopOpener)
{
    // With nothing stored, the default value of this key reads as xdg-open whatever the case of
    // the path. Other hives and other value names get no such fallback.
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, kWebPageCommand, ""), "xdg-open");
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, "HTMLFile\\Shell\\Open\\Command", ""), "xdg-open");
    EXPECT_EQ(readString(HKEY_CURRENT_USER, kWebPageCommand, ""), std::nullopt);
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, kWebPageCommand, "Other"), std::nullopt);

    // Storing another value under the key leaves the fallback in place; storing the default value
    // itself replaces it.
    ASSERT_TRUE(writeString(HKEY_CLASSES_ROOT, kWebPageCommand, "Other", "x"));
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, kWebPageCommand, ""), "xdg-open");
    ASSERT_TRUE(writeString(HKEY_CLASSES_ROOT, kWebPageCommand, "", "firefox -url"));
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, kWebPageCommand, ""), "firefox -url");
    // A stored empty command stays empty: that is how a desktop without one looks.
    ASSERT_TRUE(writeString(HKEY_CLASSES_ROOT, kWebPageCommand, "", ""));
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, kWebPageCommand, ""), "");
}

TEST_F(Registry, DeletingAKeyTakesItsSubkeysButNoNeighbour)
{
    // {A}X shares {A} as a text prefix, and the same key also exists in another hive, so the
    // delete must match whole path parts within a single hive.
    ASSERT_TRUE(writeString(HKEY_CLASSES_ROOT, "CLSID\\{A}", "", "a"));
    ASSERT_TRUE(writeString(HKEY_CLASSES_ROOT, "CLSID\\{A}\\InprocServer32", "", "lib"));
    ASSERT_TRUE(writeString(HKEY_CLASSES_ROOT, "CLSID\\{A}X", "", "neighbour"));
    ASSERT_TRUE(writeString(HKEY_CURRENT_USER, "CLSID\\{A}", "", "other hive"));

    ASSERT_TRUE(deleteKey(HKEY_CLASSES_ROOT, "clsid\\{a}"));
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, "CLSID\\{A}", ""), std::nullopt);
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, "CLSID\\{A}\\InprocServer32", ""), std::nullopt);
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, "CLSID\\{A}X", ""), "neighbour");
    EXPECT_EQ(readString(HKEY_CURRENT_USER, "CLSID\\{A}", ""), "other hive");
    // Deleting a key that is already absent counts as success, while hive 0 makes the delete fail.
    EXPECT_TRUE(deleteKey(HKEY_CLASSES_ROOT, "CLSID\\{A}"));  // already gone
    EXPECT_FALSE(deleteKey(0, "CLSID\\{A}X"));
}

TEST_F(Registry, TextsTheStoreCannotKeepAreRefused)
{
    struct Case { Hive hive; const char* key; std::string name; std::string value; };
    // Every case must be refused: hive 0, a key with a line break that would open a new section,
    // values holding a line break, a carriage return or a NUL, and names holding =, a leading
    // blank, @ or brackets, each of which would clash with the line format shown above.
    const Case cases[] = {
        {0, "Key", "", "x"},
        {HKEY_USERS, "Key\n[HKEY_USERS\\Other]", "", "x"},
        {HKEY_USERS, "Key", "", "line\nbreak"},
        {HKEY_USERS, "Key", "", "carriage\rreturn"},
        {HKEY_USERS, "Key", "", std::string("nul\0x", 5)},
        {HKEY_USERS, "Key", "a=b", "x"},
        {HKEY_USERS, "Key", " padded", "x"},
        {HKEY_USERS, "Key", "@", "x"},
        {HKEY_USERS, "Key", "[Other]", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "|" + c.name + "|" + c.value);
        EXPECT_FALSE(writeString(c.hive, c.key, c.name, c.value));
    }
    // A refused write leaves nothing in the store.
    EXPECT_EQ(storeText(), "");
}

TEST_F(Registry, AHandWrittenStoreIsRead)
{
    std::filesystem::create_directories(storeFile().parent_path());
    // Reading accepts CRLF endings, blank lines, blanks before a name and no blank around =; a
    // line before any section header belongs to no key.
    std::ofstream(storeFile()) << "stray = ignored\r\n"
                                  "[HKEY_LOCAL_MACHINE\\Software\\Kennel]\r\n"
                                  "  Path=/srv/kennel\r\n"
                                  "\r\n"
                                  "@ =  two blanks\r\n";
    EXPECT_EQ(readString(HKEY_LOCAL_MACHINE, "Software\\Kennel", "Path"), "/srv/kennel");
    // Only one blank after = is dropped: "@ =  two blanks" reads back as " two blanks".
    EXPECT_EQ(readString(HKEY_LOCAL_MACHINE, "Software\\Kennel", ""), " two blanks");
    EXPECT_EQ(readString(HKEY_LOCAL_MACHINE, "Software\\Kennel", "stray"), std::nullopt);
}

TEST(RegistryStore, WithoutAnAbsoluteConfigFolderLivesBelowHome)
{
    ScopedEnvironment home("HOME", "/home/someone");
    for (const char* config : {"", "relative/folder"}) {
        SCOPED_TRACE(config);
        ScopedEnvironment environment("XDG_CONFIG_HOME", config);
        EXPECT_EQ(storeFile(), "/home/someone/.config/woofinch/registry");
    }
}

TEST(RegistryHives, NamesAndHandlesAreWindows)
{
    struct Case { Hive hive; unsigned handle; const char* name; };
    // Hives are plain numbers equal to their handles. Hive 0 and the number just past the last
    // named hive have no name.
    const Case cases[] = {
        {HKEY_CLASSES_ROOT, 0x80000000, "HKEY_CLASSES_ROOT"},
        {HKEY_CURRENT_USER, 0x80000001, "HKEY_CURRENT_USER"},
        {HKEY_LOCAL_MACHINE, 0x80000002, "HKEY_LOCAL_MACHINE"},
        {HKEY_USERS, 0x80000003, "HKEY_USERS"},
        {HKEY_PERFORMANCE_DATA, 0x80000004, "HKEY_PERFORMANCE_DATA"},
        {HKEY_CURRENT_CONFIG, 0x80000005, "HKEY_CURRENT_CONFIG"},
        {HKEY_DYN_DATA, 0x80000006, "HKEY_DYN_DATA"},
        {0, 0, ""},
        {0x80000007, 0x80000007, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handle);
        EXPECT_EQ(c.hive, c.handle);
        EXPECT_EQ(hiveName(c.hive), c.name);
    }
}
