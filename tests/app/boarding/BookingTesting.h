#pragma once
// What the boarding window tests share: a new-reservation window in an MDI
// area over a fresh database that holds two clients and two veterinarians.

#include "app/boarding/BookingEditor.h"
#include "app/boarding/frmAddBooking.h"
#include "tests/app/kit/WindowTesting.h"

namespace booking_testing {

// Clients in the order the list shows them (by last name) and their keys.
inline constexpr const char* kBob = "Bob Brown";        // C-2, no usual veterinarian
inline constexpr const char* kJane = "Jane Smith";      // C-1, usually sees "Dr Ames"
inline constexpr int kBobEntry = 0;
inline constexpr int kJaneEntry = 1;

// Fills every field of a reservation editor so that each of the seventeen tests
// passes: Jane Smith's "Rex", arriving 8:30 AM, leaving 5:30 PM, no day care,
// vaccinations current. The editor lists the two clients above.
void enterValidReservation(boarding::BookingEditor& e);

class BookingWindowTest : public window_testing::WindowTest {
protected:
    void SetUp() override;

    // Opens the window as the main window's command does, over the test's database.
    frmAddBooking* open();

    // enterValidReservation in the window's editor.
    void fillValidReservation();
    // Clicks Save as the user does.
    void save();
    // The widget of the window that has (or last had) the focus.
    QWidget* focused() const;

    boarding::BookingEditor& editor() const { return *window->editor(); }

    frmAddBooking* window = nullptr;
};

}  // namespace booking_testing
