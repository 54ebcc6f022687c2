// Vendor records. DeleteVendor's question and its failure are proven with every
// other delete in people_test.cpp.

#include "library/Woofinch.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;
using kennel::Woofinch;

namespace {

// Element i of a vendor record goes into kColumns[i]; the key is element 14.
constexpr const char* kColumns[] = {"Vendor", "Add1",   "Add2",   "City",  "State",  "Zip",     "Country",
                                    "Phone1", "Phone2", "Phone3", "Email", "WebURL", "Contact", "Notes"};

// A vendor as the vendor windows pass it (elements 0 to 15), each its own text.
kennel::TextArray vendorRecord(const std::string& key, const std::string& prefix)
{
    kennel::TextArray record;
    for (int i = 0; i < 16; ++i)
        record.push_back(prefix + std::to_string(i));
    record[14] = key;
    return record;
}

void expectVendor(TempDatabase& database, const std::string& key, const std::string& prefix)
{
    const auto row = database.execute("SELECT * FROM tblVendor WHERE VendorID = ?", {key});
    ASSERT_EQ(row->RecordCount(), 1) << key;
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(kColumns[i]);
        EXPECT_EQ(row->Field(kColumns[i]).toString(), prefix + std::to_string(i));
    }
}

std::vector<std::string> column(ado::RecordsetPtr rows, const std::string& name)
{
    std::vector<std::string> values;
    for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext())
        values.push_back(rows->Field(name).toString());
    return values;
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

    auto typed = vendorRecord("VS-2 ", "v");
    typed[0] = "  Paws 'n' Claws ";
    ASSERT_TRUE(library.AddVendor(typed));
    EXPECT_EQ(database.scalar("SELECT Vendor FROM tblVendor WHERE VendorID = 'VS-2 '"), "Paws 'n' Claws");
    EXPECT_EQ(typed[0], "  Paws ''n'' Claws ");
    EXPECT_EQ(typed[14], "VS-2 ");
}

TEST(UpdateVendor, RewritesThatVendorAlone)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    for (const char* key : {"VS-1", "VS-2"}) {
        auto record = vendorRecord(key, "v");
        ASSERT_TRUE(library.AddVendor(record));
    }
    auto changed = vendorRecord("VS-1", "u");
    ASSERT_TRUE(library.UpdateVendor(changed));
    expectVendor(database, "VS-1", "u");
    expectVendor(database, "VS-2", "v");

    auto unknown = vendorRecord("VS-9", "w");
    EXPECT_TRUE(library.UpdateVendor(unknown));
    EXPECT_EQ(database.count("tblVendor"), 2);
}

TEST(VendorWrites, AFailureShowsTheBoxWritesNoLogAndStoresNothing)
{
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
        database.execute("INSERT INTO tblVendor (VendorID, Vendor) VALUES ('VS-1', 'Kept')");
        for (const char* event : {"INSERT", "UPDATE"})
            database.execute(std::string("CREATE TRIGGER refuse") + event + " BEFORE " + event +
                             " ON tblVendor BEGIN SELECT RAISE(ABORT, 'The change was refused.'); END");
        Woofinch library{database.folder()};
        ScriptedMsgBox boxes;
        boxes.answerDefault();
        auto record = vendorRecord("VS-1", "u");
        EXPECT_FALSE(c.call(library, record));
        EXPECT_EQ(boxes.last().prompt, "ERROR # -2147467259\r\n\r\nThe change was refused.\r\n"
                                        "In the Dynamic Link Library\r\nFunction: " + std::string(c.member));
        EXPECT_EQ(library.strFunction(), c.member);
        EXPECT_FALSE(std::filesystem::exists(database.folder() / "error.log"));
        EXPECT_EQ(database.scalar("SELECT group_concat(Vendor) FROM tblVendor"), "Kept");

        boxes.answerDefault();
        auto shortRecord = vendorRecord("VS-2", "u");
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
    const auto none = library.LoadVendors();
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->Eof());
    EXPECT_TRUE(none->Bof());

    int key = 0;
    for (const char* name : {"Zephyr Feeds", "acme Leashes", "Bark Supply"}) {
        auto record = vendorRecord("VS-" + std::to_string(++key), "v");
        record[0] = name;
        ASSERT_TRUE(library.AddVendor(record));
    }
    const std::vector<std::string> ordered{"acme Leashes", "Bark Supply", "Zephyr Feeds"};
    auto all = library.LoadVendors();
    ASSERT_TRUE(all);
    EXPECT_EQ(column(std::move(all), "Vendor"), ordered);
    all = library.LoadVendors();
    for (const char* name : {"VendorID", "Add1", "Add2", "City", "State", "Zip", "Country", "Phone1",
                             "Phone2", "Phone3", "Email", "WebURL", "Contact", "Notes"})
        EXPECT_TRUE(all->hasField(name)) << name;

    auto names = library.LoadVendorNames();
    ASSERT_TRUE(names);
    EXPECT_EQ(names->columns(), std::vector<std::string>{"Vendor"});
    EXPECT_EQ(column(std::move(names), "Vendor"), ordered);

    database.execute("DROP TABLE tblVendor");
    EXPECT_EQ(library.LoadVendors(), nullptr);
    EXPECT_EQ(library.LoadVendorNames(), nullptr);
}
