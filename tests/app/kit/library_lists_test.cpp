// The kit pieces that read through the library object: the veterinarian list
// and new record keys, on a real database.

#include "app/kit/HiddenValues.h"
#include "app/kit/RecordKey.h"
#include "app/kit/VetList.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

// Each test gets a temporary database and scripted message boxes, so no real box shows and any
// error box can be counted.
class LibraryListsTest : public ::testing::Test {
protected:
    // Returns a new object on each call, so every kit call below gets its own.
    kit::LibraryObject library() const { return std::make_unique<kennel::Woofinch>(database.folder()); }

    testing_support::TempDatabase database;
    testing_support::ScriptedMsgBox boxes;
};

// Collects the shown text of every row in order, so the whole list can be compared at once.
QStringList entries(const QComboBox& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.itemText(i);
    return texts;
}

}  // namespace

TEST_F(LibraryListsTest, VetListShowsNamesByNameThenClinicWithNoHiddenKeysAndKeepsTheTypedText)
{
    const char* insertVet = "INSERT INTO tblVets (VetID, VetName, Clinic) VALUES (?, ?, ?)";
    database.execute(insertVet, {"V-1", "Dr Zed", "Zed Animal Hospital"});
    database.execute(insertVet, {"V-2", "Dr Ames", "Bay Clinic"});
    // Two names differ only in case. The expected order puts dr ames at Ames Clinic before Dr Ames
    // at Bay Clinic, so names sort without regard to case and ties go by clinic.
    database.execute(insertVet, {"V-3", "dr ames", "Ames Clinic"});
    database.execute(insertVet, {"V-4", "Dr Baker", "Baker Vets"});
    QComboBox list;
    list.setEditable(true);
    // Text typed before the fill must still be there after it.
    list.setEditText(QStringLiteral("Dr Typed"));
    int changes = 0;
    // Counts index changes: filling must not select a row and so fire a handler.
    QObject::connect(&list, &QComboBox::currentIndexChanged, [&changes] { ++changes; });

    kit::fillVetList(&list, library());

    EXPECT_EQ(entries(list), (QStringList{"dr ames", "Dr Ames", "Dr Baker", "Dr Zed"}));
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_EQ(list.currentText(), QLatin1String("Dr Typed"));
    EXPECT_EQ(changes, 0);
    // Every row's hidden value is empty, because the list carries names only.
    for (int i = 0; i < list.count(); ++i) {
        list.setCurrentIndex(i);
        EXPECT_TRUE(kit::hiddenValue(&list).isEmpty()) << i;
    }
}

TEST_F(LibraryListsTest, VetListWithoutLibraryObjectStaysEmpty)
{
    QComboBox list;
    // A null library object leaves the list empty rather than failing.
    kit::fillVetList(&list, nullptr);
    EXPECT_EQ(list.count(), 0);
}

TEST_F(LibraryListsTest, RecordKeyIsThePrefixAndOneMoreThanAnyNumberEverGiven)
{
    const auto clientKey = [this] {
        // The allocator method and the column it answers in are passed in, so one function serves
        // clients, users and bookings.
        return kit::newRecordKey(QStringLiteral("C-"), library(), &kennel::Woofinch::GetNewClientID, "NewClientID");
    };
    EXPECT_EQ(clientKey(), QStringLiteral("C-1"));

    const char* insertClient = "INSERT INTO tblClients (CustID, FullName) VALUES (?, ?)";
    database.execute(insertClient, {"C-1", "Jane Smith"});
    database.execute(insertClient, {"C-2", "Bob Brown"});
    // The deleted C-2 is not given again: the next key is C-3, one more than any number ever
    // given, not one more than the rows now held.
    database.execute("DELETE FROM tblClients WHERE CustID = 'C-2'");
    EXPECT_EQ(clientKey(), QStringLiteral("C-3"));

    EXPECT_EQ(kit::newRecordKey(QStringLiteral("WFU-"), library(), &kennel::Woofinch::FetchNewUserID, "NewUserID"),
              QStringLiteral("WFU-1"));
}

TEST_F(LibraryListsTest, NoRecordKeyWhenTheAllocatorFails)
{
    // With no library object there is no key.
    EXPECT_EQ(kit::newRecordKey(QStringLiteral("B-"), nullptr, &kennel::Woofinch::GetNewBookingID, "NewBookingID"),
              std::nullopt);
    // A column the allocator does not answer.
    EXPECT_EQ(kit::newRecordKey(QStringLiteral("B-"), library(), &kennel::Woofinch::GetNewBookingID, "Missing"),
              std::nullopt);

    // Dropping the table makes the allocator fail; the single expected box is the error shown for
    // that, answered with its default.
    database.execute("DROP TABLE tblBookings");
    boxes.answerDefault();
    EXPECT_EQ(kit::newRecordKey(QStringLiteral("B-"), library(), &kennel::Woofinch::GetNewBookingID, "NewBookingID"),
              std::nullopt);
    EXPECT_EQ(boxes.shown().size(), 1U);
}
