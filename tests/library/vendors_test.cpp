// Vendor records. DeleteVendor's question and its failure are proven with every
// other delete in people_test.cpp.

#include "library/Woofinch.h"
#include "tests/library/LibraryTesting.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;
using namespace library_testing;
using kennel::Woofinch;

namespace {

// Where each element of a vendor record goes; the key is element 14.
constexpr int kKeyElement = 14;
// Each column of tblVendor is paired with the record element whose text it should hold, covering
// elements 0 to 13 only. The key, element 14, is checked against VendorID through kKeyElement, and
// element 15 is placed in no column.
constexpr Placement kPlacements[] = {
    {"Vendor", 0},  {"Add1", 1},   {"Add2", 2},   {"City", 3},    {"State", 4},    {"Zip", 5},        {"Country", 6},
    {"Phone1", 7},  {"Phone2", 8}, {"Phone3", 9}, {"Email", 10},  {"WebURL", 11},  {"Contact", 12},   {"Notes", 13},
};

// A vendor as the vendor windows pass it (elements 0 to 15), each its own text.
kennel::TextArray vendorRecord(const std::string& key, const std::string& prefix)
{
    // There are sixteen elements so that indices 0 to 15 all exist. The key is written into
    // element 14, and the other elements get texts built from prefix. Because of that, a record
    // made with "u" can be told apart from one made with "v" in each placed column.
    return numberedRecord(16, prefix, kKeyElement, key);
}

void expectVendor(TempDatabase& database, const std::string& key, const std::string& prefix)
{
    // The key is bound as a parameter rather than spliced into the text, so a key with a trailing
    // space, such as "VS-2 ", matches only itself.
    const auto row = database.execute("SELECT * FROM tblVendor WHERE VendorID = ?", {key});
    // Exactly one row must match, so a missing or duplicated key stops here. Being a gtest ASSERT
    // inside a void helper, it returns from this helper only, and the calling test goes on.
    ASSERT_EQ(row->RecordCount(), 1) << key;
    expectPlaced(*row, kPlacements, prefix, kKeyElement, key);
}

}  // namespace

TEST(AddVendor, StoresEveryElementInItsColumnAndTheKeyAsPassed)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    auto record = vendorRecord("VS-1", "v");
    ASSERT_TRUE(library.AddVendor(record));
    expectVendor(database, "VS-1", "v");

    // Spaces around the key and the name show what gets trimmed and what doesn't.
    auto typed = vendorRecord("VS-2 ", "v");
    typed[0] = "  Paws 'n' Claws ";
    ASSERT_TRUE(library.AddVendor(typed));
    // The column holds the name trimmed, with its apostrophes single. So "  Paws 'n' Claws " is
    // stored as "Paws 'n' Claws".
    EXPECT_EQ(database.scalar("SELECT Vendor FROM tblVendor WHERE VendorID = 'VS-2 '"), "Paws 'n' Claws");
    // The caller's element is changed in place: its apostrophes are doubled, but its outer spaces
    // stay.
    EXPECT_EQ(typed[0], "  Paws ''n'' Claws ");
    // The key element keeps its trailing space, which matches the key stored by the earlier query.
    EXPECT_EQ(typed[14], "VS-2 ");
}

TEST(UpdateVendor, RewritesThatVendorAlone)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    // Two vendors are stored so that the update can be shown to leave the other key untouched.
    for (const char* key : {"VS-1", "VS-2"}) {
        auto record = vendorRecord(key, "v");
        ASSERT_TRUE(library.AddVendor(record));
    }
    auto changed = vendorRecord("VS-1", "u");
    ASSERT_TRUE(library.UpdateVendor(changed));
    expectVendor(database, "VS-1", "u");
    expectVendor(database, "VS-2", "v");

    // Updating a key that has no row still reports success and adds no row, so the count stays at
    // 2.
    auto unknown = vendorRecord("VS-9", "w");
    EXPECT_TRUE(library.UpdateVendor(unknown));
    EXPECT_EQ(database.count("tblVendor"), 2);
}

TEST(VendorWrites, AFailureShowsTheBoxWritesNoLogAndStoresNothing)
{
    // Each case pairs a member's name, as the box and strFunction report it, with the member
    // itself wrapped in a std::function.
    struct Case {
        const char* member;
        std::function<bool(Woofinch&, kennel::TextArray&)> call;
    };
    const Case cases[] = {
        {"AddVendor", &Woofinch::AddVendor},
        {"UpdateVendor", &Woofinch::UpdateVendor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        TempDatabase database;
        // One row is seeded before changes are refused, so the test can show that a failed write
        // leaves the existing data as it was.
        database.execute("INSERT INTO tblVendor (VendorID, Vendor) VALUES ('VS-1', 'Kept')");
        refuseChanges(database, "tblVendor");
        Woofinch library{database.folder()};
        ScriptedMsgBox boxes;
        boxes.answerDefault();
        auto record = vendorRecord("VS-1", "u");
        EXPECT_FALSE(c.call(library, record));
        EXPECT_EQ(boxes.last().prompt, errorPrompt(-2147467259, kRefused, c.member));
        EXPECT_EQ(library.strFunction(), c.member);
        // These vendor writes report their failure in the box only. No error.log is created,
        // unlike a failing AddClient.
        EXPECT_FALSE(std::filesystem::exists(database.folder() / "error.log"));
        // group_concat over every row gives exactly "Kept". That proves no row was added and the
        // seeded name wasn't overwritten.
        EXPECT_EQ(database.scalar("SELECT group_concat(Vendor) FROM tblVendor"), "Kept");

        boxes.answerDefault();
        auto shortRecord = vendorRecord("VS-2", "u");
        // Resizing to 14 drops elements 14 and 15. The call still fails through the same handler,
        // and the box names the member.
        shortRecord.resize(14);  // no key element
        EXPECT_FALSE(c.call(library, shortRecord));
        EXPECT_NE(boxes.last().prompt.find("\r\nFunction: " + std::string(c.member)), std::string::npos);
    }
}

TEST(LoadVendors, ReturnsEveryVendorOrderedByName)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    // Loading an empty table gives a recordset, not nullptr. That recordset sits at both Eof and
    // Bof.
    const auto none = library.LoadVendors();
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->Eof());
    EXPECT_TRUE(none->Bof());

    int key = 0;
    // The names are inserted out of order. Lowercase "acme Leashes" is expected first, so the
    // sorting ignores case; plain byte order would put "Bark" first.
    for (const char* name : {"Zephyr Feeds", "acme Leashes", "Bark Supply"}) {
        auto record = vendorRecord("VS-" + std::to_string(++key), "v");
        record[0] = name;
        ASSERT_TRUE(library.AddVendor(record));
    }
    const std::vector<std::string> ordered{"acme Leashes", "Bark Supply", "Zephyr Feeds"};
    auto all = library.LoadVendors();
    ASSERT_TRUE(all);
    EXPECT_EQ(columnValues(*all, "Vendor"), ordered);
    // A fresh recordset is loaded before the field-name checks.
    all = library.LoadVendors();
    for (const char* name : {"VendorID", "Add1", "Add2", "City", "State", "Zip", "Country", "Phone1",
                             "Phone2", "Phone3", "Email", "WebURL", "Contact", "Notes"})
        EXPECT_TRUE(all->hasField(name)) << name;

    auto names = library.LoadVendorNames();
    ASSERT_TRUE(names);
    EXPECT_EQ(names->columns(), std::vector<std::string>{"Vendor"});
    EXPECT_EQ(columnValues(*names, "Vendor"), ordered);

    // Once the table is gone, both loads return nullptr instead of throwing.
    database.execute("DROP TABLE tblVendor");
    EXPECT_EQ(library.LoadVendors(), nullptr);
    EXPECT_EQ(library.LoadVendorNames(), nullptr);
}
