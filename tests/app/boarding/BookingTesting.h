#pragma once
// What the boarding window tests share: a new-reservation window in an MDI
// area over a fresh database that holds two clients and two veterinarians.

#include "app/boarding/BookingEditor.h"
#include "app/boarding/frmAddBooking.h"
#include "app/kit/ChildWindows.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <QMdiArea>

#include <gtest/gtest.h>

namespace booking_testing {

// Clients in the order the list shows them (by last name) and their keys.
inline constexpr const char* kBob = "Bob Brown";        // C-2, no usual veterinarian
inline constexpr const char* kJane = "Jane Smith";      // C-1, usually sees "Dr Ames"
inline constexpr int kBobEntry = 0;
inline constexpr int kJaneEntry = 1;

class BookingWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the window as the main window's command does, over the test's database.
    frmAddBooking* open();
    // A library object over the test's installation folder.
    std::unique_ptr<kennel::Woofinch> libraryObject() const;

    // Fills every field so that each of the seventeen tests passes: Jane Smith's
    // "Rex", arriving 8:30 AM, leaving 5:30 PM, no day care, vaccinations current.
    void fillValidReservation();
    // Clicks Save as the user does.
    void save();
    // The widget of the window that has (or last had) the focus.
    QWidget* focused() const;

    // Runs deferred deletions, as the event loop would.
    static void settle();

    boarding::BookingEditor& editor() const { return *window->editor(); }

    testing_support::TempDatabase database;
    testing_support::ScriptedMsgBox boxes;
    QMdiArea area;
    kit::ChildWindows windows{&area};
    frmAddBooking* window = nullptr;
};

}  // namespace booking_testing
