// Identifier allocators: the number a new key follows, never one given before.

#include "library/Woofinch.h"
#include "library/schema.h"
#include "tests/library/LibraryTesting.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace testing_support;
using kennel::Woofinch;

namespace {

// One row per allocator under test: the member's name for traces, a pointer to the member to call,
// the table and key column that keys are inserted into, the one column its answer must have, and
// the prefix a window puts before the number.
struct Allocator {
    const char* member;
    ado::RecordsetPtr (Woofinch::*allocate)();
    const char* table;
    const char* keyColumn;
    const char* resultColumn;
    const char* prefix;
};

const Allocator kAllocators[] = {
    {"FetchInventoryID", &Woofinch::FetchInventoryID, "tblInventory", "ItemID", "NewInventoryID", ""},  // no prefix
    {"FetchVendorID", &Woofinch::FetchVendorID, "tblVendor", "VendorID", "NewVendorID", "VS-"},
    {"GetNewBookingID", &Woofinch::GetNewBookingID, "tblBookings", "BookingID", "NewBookingID", "B-"},
    {"FetchNewGroomID", &Woofinch::FetchNewGroomID, "tblGrooming", "GroomID", "NewGroomID", "G-"},
    {"FetchNewUserID", &Woofinch::FetchNewUserID, "tblUsers", "UserID", "NewUserID", "WFU-"},
    {"GetNewClientID", &Woofinch::GetNewClientID, "tblClients", "CustID", "NewClientID", "C-"},
    {"GetNewVetID", &Woofinch::GetNewVetID, "tblVets", "VetID", "NewVetID", "V-"},
    {"GetNewInvoiceID", &Woofinch::GetNewInvoiceID, "tblInvoices", "InvoiceID", "NewInvoiceID", "V-"},
    {"GetNewReceiptID", &Woofinch::GetNewReceiptID, "tblreceipts", "ReceiptID", "NewReceiptID", "P-"},
};

// The key a window forms from the allocator's answer: the prefix and the
// number after the one reported, 1 when the answer is Null or 0.
std::string nextKey(Woofinch& library, const Allocator& allocator)
{
    // The member is called through its pointer. An empty answer yields text that no expected key
    // can equal, so the comparison fails and shows a readable value.
    const auto rows = (library.*allocator.allocate)();
    if (!rows)
        return "(no recordset)";
    EXPECT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->columns(), std::vector<std::string>{allocator.resultColumn});
    const auto& value = rows->Field(allocator.resultColumn);
    // A Null answer, which an empty table gives, counts as 0 and so becomes 1. An answer of 41
    // with the prefix VS- gives VS-42.
    const long number = value.isNull() ? 0 : value.toInt();
    return allocator.prefix + std::to_string(number == 0 ? 1 : number + 1);
}

void insertKeys(TempDatabase& database, const Allocator& allocator, int from, int to)
{
    // Inserts prefix+i for each i from `from` to `to`, both included, with the key bound as a
    // parameter.
    for (int i = from; i <= to; ++i)
        database.execute("INSERT INTO " + std::string(allocator.table) + " (" + allocator.keyColumn +
                             ") VALUES (?)",
                         {allocator.prefix + std::to_string(i)});
}

}  // namespace

TEST(Allocators, FollowTheHighestCounterTheTableEverGave)
{
    for (const auto& allocator : kAllocators) {
        SCOPED_TRACE(allocator.member);
        TempDatabase database;
        // tblInventory is not in the delivered database, so it is created from the schema before
        // the library opens the folder.
        if (std::string(allocator.table) == "tblInventory")  // not delivered
            database.execute(kennel::schema::createStatement(*kennel::schema::findTable(allocator.table)));
        Woofinch library{database.folder()};
        const std::string prefix = allocator.prefix;

        EXPECT_EQ(nextKey(library, allocator), prefix + "1") << "empty table: Null";
        insertKeys(database, allocator, 1, 41);
        EXPECT_EQ(nextKey(library, allocator), prefix + "42");
        insertKeys(database, allocator, 42, 42);
        // Once the row is gone, the allocator must keep reporting 42, so the next key stays 43.
        database.execute("DELETE FROM " + std::string(allocator.table) + " WHERE ID = 42");
        EXPECT_EQ(nextKey(library, allocator), prefix + "43") << "a deleted key is not given again";
        database.execute("DELETE FROM " + std::string(allocator.table));
        // Even with every row removed, the answer stays 42.
        EXPECT_EQ(nextKey(library, allocator), prefix + "43") << "not even after a purge";
    }
}

TEST(Allocators, AMissingTableShowsTheBoxAndGivesNothing)
{
    TempDatabase database;  // the delivered file has no tblInventory
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    boxes.answerDefault();
    // Without the table, the member answers with no recordset after showing its error box.
    EXPECT_EQ(library.FetchInventoryID(), nullptr);
    ASSERT_NO_FATAL_FAILURE(library_testing::expectOnlyErrorBox(boxes, library, -2147217900,
                                                                "no such table: tblInventory", "FetchInventoryID"));
    // This failure is shown in a box but not written to error.log.
    EXPECT_FALSE(std::filesystem::exists(database.folder() / "error.log"));
}
