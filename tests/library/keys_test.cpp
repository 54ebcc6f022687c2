// A record's text key is stored once: two copies of the program that allocate
// the same key cannot both save it.

#include "library/Woofinch.h"
#include "tests/library/LibraryTesting.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace testing_support;
using namespace library_testing;
using kennel::Woofinch;

TEST(TextKeys, EachTableRefusesASecondRowWithItsKey)
{
    struct Case {
        const char* table;
        const char* key;
        bool (Woofinch::*creator)();  // remakes the table when it is missing; null: none does
    };
    const Case cases[] = {
        {"tblBookings", "BookingID", nullptr},       {"tblClients", "CustID", nullptr},
        {"tblVets", "VetID", nullptr},               {"tblVendor", "VendorID", &Woofinch::CreateVendorTable},
        {"tblGrooming", "GroomID", &Woofinch::CreateGroomTable}, {"tblInvoices", "InvoiceID", nullptr},
        {"tblreceipts", "ReceiptID", nullptr},       {"tblUsers", "UserID", nullptr},
    };
    for (const auto& c : cases) {
        for (const bool remade : {false, true}) {
            // A table without a creator is tested only as delivered.
            if (remade && !c.creator)
                continue;
            SCOPED_TRACE(std::string(c.table) + (remade ? " made by its creator" : " as delivered"));
            TempDatabase database;
            if (remade) {
                // The creator runs against a tblConfig with an AddTab column, after the table
                // under test has been dropped.
                database.execute("ALTER TABLE tblConfig ADD COLUMN AddTab INTEGER");
                database.execute(std::string("DROP TABLE ") + c.table);
                // The library lives only inside this block, so the inserts below go straight to
                // the file.
                Woofinch library{database.folder()};
                ASSERT_TRUE((library.*c.creator)());
            }
            const std::string insert = std::string("INSERT INTO ") + c.table + " (" + c.key + ") VALUES (?)";
            database.execute(insert, {"K-2"});
            // A second row with the same key is refused, while a different key is accepted,
            // leaving exactly two rows.
            EXPECT_THROW(database.execute(insert, {"K-2"}), ado::AdoError);
            EXPECT_NO_THROW(database.execute(insert, {"K-3"}));
            EXPECT_EQ(database.count(c.table), 2);
        }
    }
}

TEST(TextKeys, TwoCopiesSavingTheSameClientKeyStoreOneClient)
{
    TempDatabase database;
    database.execute("INSERT INTO tblClients (CustID, LName) VALUES ('C-1', 'First')");
    Woofinch first{database.folder()};
    Woofinch second{database.folder()};
    // Both allocate before either saves, as two desktops at the same moment.
    const std::string key = "C-" + std::to_string(first.GetNewClientID()->Field("NewClientID").toInt() + 1);
    ASSERT_EQ("C-" + std::to_string(second.GetNewClientID()->Field("NewClientID").toInt() + 1), key);

    // 15 client texts, all "Walsh" except the key in element 0.
    kennel::TextArray record(15, "Walsh");
    record[0] = key;
    kennel::TextArray sameKey = record;
    sameKey[1] = "Other";
    EXPECT_TRUE(first.AddClient(record));
    ScriptedMsgBox boxes;
    // One answer is queued for the error box of the second copy's refused add.
    boxes.answerDefault();
    EXPECT_FALSE(second.AddClient(sameKey));
    ASSERT_NO_FATAL_FAILURE(expectOnlyErrorBox(boxes, second, ado::kUnspecifiedError,
                                               "UNIQUE constraint failed: tblClients.CustID", "AddClient"));
    EXPECT_NE(readLog(database.folder()).find("AddClient - DLL Function"), std::string::npos);
    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM tblClients WHERE CustID = ?", {key}), "1");
    // The first copy's row is the one kept, and the second copy's "Other" is not merged into it.
    EXPECT_EQ(database.scalar("SELECT LName FROM tblClients WHERE CustID = ?", {key}), "Walsh");

    // DeleteClient asks before deleting, and vbYes lets it go ahead.
    boxes.answer(msgbox::vbYes);
    EXPECT_TRUE(first.DeleteClient(key));
    // Only the saved key is deleted, so the original C-1 remains.
    EXPECT_EQ(database.count("tblClients"), 1);
    EXPECT_EQ(database.scalar("SELECT CustID FROM tblClients"), "C-1");
}
