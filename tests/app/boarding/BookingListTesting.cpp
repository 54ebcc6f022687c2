/*
 * Helpers for the reservation list tests. insertBooking writes one tblBookings row straight into
 * the test database, with dates counted from today and fixed texts for every column a
 * StoredBooking leaves out. stored reads one column of that row back as text. openUpdate opens the
 * update window and keeps it in updateWindow, which TearDown clears before the base fixture's own
 * teardown runs.
 */
#include "tests/app/boarding/BookingListTesting.h"

namespace booking_testing {

void BookingListTest::TearDown()
{
    // Cleared before the base teardown runs, so updateWindow never outlives the test that opened
    // it.
    updateWindow = nullptr;
    BookingWindowTest::TearDown();
}

void BookingListTest::insertBooking(const StoredBooking& b)
{
    // Dates are today plus the booking's offsets: the default departInDays of 3 stores a
    // DepartDate three days after today.
    const ado::DateTime today = ado::DateTime::today();
    // The question marks bind the listed values in order. A StoredBooking whose fee is empty binds
    // Null to XtraSng2 rather than a number.
    database.execute(
        "INSERT INTO tblBookings (BookingID, Client, CustID, Breed, Sex, Age, PetName, DogCat, Vet, AgvAnimals, "
        "AgvPeople, Bites, Hyper, Shy, Attention, Friendly, Seperate, DayCare, ArriveDate, ArriveTime, DepartDate, "
        "DepartTime, Medication, Feed, BookedBy, RunCage, XtraText1, Rabies, Parvo, Distemper, Bordetella, "
        "Heartworm, Fecal, XtraSng2, Notes, Departed) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'YES', 'NO', 'NO', 'YES', 'NO', 'NO', 'YES', 'NO', ?, ?, ?, ?, ?, "
        "'Half a pill', 'Two cups', 'Ann', ?, ?, 'YES', 'NO', 'YES', 'NO', 'YES', 'NO', ?, 'Afraid of thunder', ?)",
        {b.key, b.client, b.custId, b.breed, b.sex, b.age, b.pet, b.type, b.vet, b.dayCare,
         today.addDays(b.arriveInDays), b.arriveTime, today.addDays(b.departInDays), b.departTime, b.runCage, b.vacs,
         b.fee ? ado::Variant(*b.fee) : ado::Variant(ado::Null{}), b.departed});
}

std::string BookingListTest::stored(const std::string& key, const std::string& column)
{
    return database.scalar("SELECT " + column + " FROM tblBookings WHERE BookingID = ?", {key});
}

frmUpdateBooking* BookingListTest::openUpdate()
{
    updateWindow = WindowTest::open<frmUpdateBooking>();
    return updateWindow;
}

bool BookingListTest::updateWindowOpen()
{
    return isOpen<frmUpdateBooking>();
}

}  // namespace booking_testing
