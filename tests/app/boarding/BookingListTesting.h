#pragma once
// What the reservation list window tests share: reservations stored in the
// test's database and the update window over them.

#include "app/boarding/frmUpdateBooking.h"
#include "tests/app/boarding/BookingTesting.h"

#include <optional>
#include <string>

namespace booking_testing {

// A stored reservation; every field has a value unless a test says otherwise.
struct StoredBooking {
    std::string key;
    std::string client = kJane;
    std::string custId = "C-1";
    std::string pet = "Rex";
    std::string type = "Large Dog";
    std::string breed = "Beagle";
    std::string sex = "Female";
    int age = 4;
    std::string vet = "Dr Ames";
    std::string vacs = "YES";
    int arriveInDays = 0;  // from today's midnight
    std::string arriveTime = "8:30 AM";
    int departInDays = 3;
    std::string departTime = "5:30 PM";
    std::string dayCare = "NO";
    std::optional<double> fee = 0.0;  // none: Null
    std::string departed = "NO";
    std::string runCage = "R-3";
};

class BookingListTest : public BookingWindowTest {
protected:
    void TearDown() override;

    void insertBooking(const StoredBooking& booking);
    // A stored column of a reservation, as text.
    std::string stored(const std::string& key, const std::string& column);

    // Opens the update window as the main window's command does.
    frmUpdateBooking* openUpdate();
    boarding::BookingEditor& editor() const { return *updateWindow->editor(); }
    QWidget* focused() const { return updateWindow->focusWidget(); }
    bool updateWindowOpen();

    frmUpdateBooking* updateWindow = nullptr;
};

}  // namespace booking_testing
