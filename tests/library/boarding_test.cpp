// Boarding reservation writes and the purge of old records. The deletes'
// questions are proven together, over every deleting member, in people_test.cpp.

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

// Where each element of a reservation goes (the key, age, dates and fee aside).
constexpr Placement kPlacements[] = {
    {"BookingID", 0},   {"Client", 1},      {"CustID", 22},     {"Breed", 2},      {"Sex", 3},
    {"PetName", 4},     {"DogCat", 5},      {"Vet", 6},         {"AgvAnimals", 7}, {"AgvPeople", 8},
    {"Bites", 9},       {"Hyper", 10},      {"Shy", 11},        {"Attention", 12}, {"Friendly", 13},
    {"Seperate", 14},   {"DayCare", 23},    {"ArriveTime", 15}, {"DepartTime", 16}, {"Medication", 17},
    {"Feed", 18},       {"BookedBy", 19},   {"RunCage", 21},    {"XtraText1", 24}, {"Rabies", 25},
    {"Parvo", 26},      {"Distemper", 27},  {"Bordetella", 28}, {"Heartworm", 29}, {"Fecal", 30},
    {"Notes", 20},
};

// Fixed dates: arrival at midnight and departure mid-afternoon, so the test checks that the time
// of day is kept.
const ado::DateTime kArrive{2024, 3, 5, 0, 0, 0};
const ado::DateTime kDepart{2024, 3, 9, 15, 30, 0};

// A reservation as the windows pass it: elements 0 to 32, each with its own text.
struct Reservation {
    kennel::TextArray text;
    // Three dates, with the third left empty. Cut to one date, the add fails.
    kennel::DateArray dates{kArrive, kDepart, {}};
};

Reservation reservation(const std::string& key, const std::string& prefix = "v")
{
    Reservation booking;
    // Element i holds prefix+i, so element 1 is "v1". Element 0 is the exception: it holds the
    // key.
    booking.text = numberedRecord(33, prefix, 0, key);
    // Element 31 is the departed mark. An update writes it to Departed, while an add leaves the
    // column's default.
    booking.text[31] = "NO";
    return booking;
}

ado::RecordsetPtr bookingRow(TempDatabase& database, const std::string& key)
{
    return storedRow(database, "tblBookings", "BookingID", key);
}

// Expects the row to hold what reservation(key, prefix) passed with this age, these dates and this fee.
void expectStored(const ado::Recordset& row, const std::string& prefix, const std::string& key, int age,
                  const ado::DateTime& arrive, const ado::DateTime& depart, double fee)
{
    // Checks every listed element, then the values passed beside the array: the age, both dates,
    // and the fee in XtraSng2.
    expectPlaced(row, kPlacements, prefix, 0, key);
    EXPECT_EQ(row.Field("Age").toInt(), age);
    EXPECT_EQ(row.Field("ArriveDate").toDateTime(), arrive);
    EXPECT_EQ(row.Field("DepartDate").toDateTime(), depart);
    EXPECT_EQ(row.Field("XtraSng2").toDouble(), fee);
}

// The keys of the reservations the update window lists (those not departed).
std::vector<std::string> openBookings(Woofinch& library)
{
    // The update list holds the bookings not marked departed, so its keys show the effect of the
    // Departed column.
    const auto rows = library.LoadUpdateBookings().toRecordset();
    EXPECT_TRUE(rows);
    return columnValues(*rows, "BookingID");
}

}  // namespace

TEST(AddBooking, StoresEveryElementInItsColumn)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    auto booking = reservation("B-1");
    ASSERT_TRUE(library.AddBooking(booking.text, booking.dates, 7, 12.5f));

    const auto row = bookingRow(database, "B-1");
    expectStored(*row, "v", "B-1", 7, kArrive, kDepart, 12.5);
    EXPECT_EQ(row->Field("Departed").toString(), "NO") << "the column's default";
    // A new booking is not departed, so it appears in the update list.
    EXPECT_EQ(openBookings(library), std::vector<std::string>{"B-1"});
}

TEST(AddBooking, StoresTypedTextTrimmedWithApostrophesAsTypedAndFlagsAsPassed)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    auto booking = reservation("B-1");
    // Text as typed into the window: an apostrophe, padded notes, an empty flag, a padded flag,
    // and a different client key.
    booking.text[1] = "O'Malley, Pat";
    booking.text[20] = "  Feeds twice  ";
    booking.text[9] = "";      // a flag passed empty
    booking.text[7] = " YES";  // flags are placed as passed, blanks and all
    booking.text[22] = "C-4";
    ASSERT_TRUE(library.AddBooking(booking.text, booking.dates, 3, 0.0f));

    const auto row = bookingRow(database, "B-1");
    EXPECT_EQ(row->Field("Client").toString(), "O'Malley, Pat");
    // The stored name keeps one apostrophe, while the caller's array now holds it doubled.
    EXPECT_EQ(booking.text[1], "O''Malley, Pat");
    EXPECT_EQ(row->Field("Notes").toString(), "Feeds twice");
    // Notes are trimmed only in the stored row. The caller's element keeps its blanks.
    EXPECT_EQ(booking.text[20], "  Feeds twice  ");
    EXPECT_EQ(row->Field("AgvAnimals").toString(), " YES");
    // Counting rows where Bites = '' shows the empty flag was stored as empty text, since a Null
    // would not match.
    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM tblBookings WHERE Bites = ''"), "1");
    EXPECT_EQ(row->Field("XtraSng2").toDouble(), 0.0);
}

TEST(AddBooking, StoresTheDayCareFeeAsItsDecimalText)
{
    struct Case { float fee; double stored; };
    // 0.1f widened to double is 0.100000001490116..., which would fail an exact compare with 0.1.
    // Every fee must come back as the decimal the float was typed as.
    const Case cases[] = {{0.0f, 0.0}, {12.5f, 12.5}, {0.1f, 0.1}, {19.99f, 19.99}, {1234.567f, 1234.567}};
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    int key = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fee);
        // All cases share one database, so each gets its own key: B-1, B-2, and so on.
        const std::string id = "B-" + std::to_string(++key);
        auto booking = reservation(id);
        ASSERT_TRUE(library.AddBooking(booking.text, booking.dates, 1, c.fee));
        EXPECT_EQ(bookingRow(database, id)->Field("XtraSng2").toDouble(), c.stored);
    }
}

TEST(UpdateBooking, RewritesTheRowAndItsDepartedMark)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    auto first = reservation("B-1");
    auto second = reservation("B-2");
    ASSERT_TRUE(library.AddBooking(first.text, first.dates, 2, 5.0f));
    ASSERT_TRUE(library.AddBooking(second.text, second.dates, 2, 5.0f));

    // Same key B-1, but every text element uses the u prefix. The booking is marked departed, its
    // dates move by one and two days, the age is 9 and the fee 7.25.
    auto changed = reservation("B-1", "u");
    changed.text[31] = "YES";
    changed.dates = {kArrive.addDays(1), kDepart.addDays(2), {}};
    ASSERT_TRUE(library.UpdateBooking(changed.text, changed.dates, 9, 7.25f));

    const auto row = bookingRow(database, "B-1");
    expectStored(*row, "u", "B-1", 9, kArrive.addDays(1), kDepart.addDays(2), 7.25);
    EXPECT_EQ(row->Field("Departed").toString(), "YES");
    EXPECT_EQ(bookingRow(database, "B-2")->Field("Client").toString(), "v1") << "other rows stay";
    // B-1 is now departed, so only B-2 is listed.
    EXPECT_EQ(openBookings(library), std::vector<std::string>{"B-2"});

    // The fresh array sets Departed back to NO, and B-1 returns to the list ahead of B-2.
    changed.text = reservation("B-1", "u").text;  // a fresh array: "NO" again
    ASSERT_TRUE(library.UpdateBooking(changed.text, changed.dates, 9, 7.25f));
    EXPECT_EQ(openBookings(library), (std::vector<std::string>{"B-1", "B-2"}));
}

TEST(UpdateBooking, AKeyThatNoRowHasChangesNothingAndSucceeds)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    auto booking = reservation("B-1");
    ASSERT_TRUE(library.AddBooking(booking.text, booking.dates, 2, 5.0f));
    auto other = reservation("B-9", "u");
    // An update for a key with no row still reports success and inserts nothing.
    EXPECT_TRUE(library.UpdateBooking(other.text, other.dates, 3, 1.0f));
    EXPECT_EQ(database.count("tblBookings"), 1);
    EXPECT_EQ(bookingRow(database, "B-1")->Field("Client").toString(), "v1");
}

TEST(BookingWrites, AFailureIsLoggedAndReportedAndStoresNothing)
{
    struct Case {
        const char* member;
        std::function<bool(Woofinch&, Reservation&)> call;
    };
    const Case cases[] = {
        {"AddBooking", [](Woofinch& library, Reservation& booking) {
             return library.AddBooking(booking.text, booking.dates, 1, 1.0f);
         }},
        {"UpdateBooking", [](Woofinch& library, Reservation& booking) {
             return library.UpdateBooking(booking.text, booking.dates, 1, 1.0f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        TempDatabase database;
        database.execute("INSERT INTO tblBookings (BookingID, Client) VALUES ('B-1', 'Kept')");
        // Both INSERT and UPDATE on tblBookings are refused. The kept row with the same key, B-1,
        // gives the update a row to touch.
        refuseChanges(database, "tblBookings");
        Woofinch library{database.folder()};
        ScriptedMsgBox boxes;
        boxes.answerDefault();
        auto booking = reservation("B-1");
        EXPECT_FALSE(c.call(library, booking));
        expectRefusalLogged(boxes, database.folder(), c.member);
        EXPECT_EQ(library.strFunction(), c.member);
        // The refused write leaves one row, with its Client still Kept.
        EXPECT_EQ(database.count("tblBookings"), 1);
        EXPECT_EQ(bookingRow(database, "B-1")->Field("Client").toString(), "Kept");
    }
}

TEST(BookingWrites, AShortArrayFailsInsteadOfBeingReadBeyondItsEnd)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    // Three answers, one for each error box the failed calls show.
    boxes.answerDefault().answerDefault().answerDefault();

    auto booking = reservation("B-1");
    booking.text.resize(31);  // enough for an add, one short for an update
    // The update also reads element 31, so it fails, while the add with the same 31 elements
    // succeeds.
    EXPECT_FALSE(library.UpdateBooking(booking.text, booking.dates, 1, 1.0f));
    EXPECT_NE(boxes.last().prompt.find("Function: UpdateBooking"), std::string::npos);
    EXPECT_TRUE(library.AddBooking(booking.text, booking.dates, 1, 1.0f));

    auto shortText = reservation("B-2");
    shortText.text.resize(30);
    // Thirty elements make the add fail as well, as does a date array of one.
    EXPECT_FALSE(library.AddBooking(shortText.text, shortText.dates, 1, 1.0f));
    auto oneDate = reservation("B-3");
    oneDate.dates.resize(1);
    EXPECT_FALSE(library.AddBooking(oneDate.text, oneDate.dates, 1, 1.0f));
    EXPECT_EQ(boxes.shown().size(), 3u);
    // Only the add that succeeded left a row.
    EXPECT_EQ(database.count("tblBookings"), 1);
}

TEST(PurgeFiles, RemovesWhatLiesSevenHundredThirtyDaysOrMoreBackAndNothingElse)
{
    TempDatabase database;
    // now is read before the library runs, so the row dated 730 days back is at least that old by
    // the time the purge runs.
    const auto now = ado::DateTime::now();
    const auto insertBooking = [&](const std::string& key, const ado::Variant& departed) {
        database.execute("INSERT INTO tblBookings (BookingID, DepartDate, Departed) VALUES (?, ?, 'NO')",
                         {key, departed});
    };
    // Bookings are judged by DepartDate: 730 days back goes, 729 days back stays, and a Null date
    // stays.
    insertBooking("B-730", now.addDays(-730));
    insertBooking("B-729", now.addDays(-729));
    insertBooking("B-empty", ado::Null{});
    database.execute("INSERT INTO tblClients (CustID, BalDue, TotalPaid) VALUES ('C-1', 80, 20)");
    // Invoices are judged by InvDate and receipts by PayDate: 731 and 800 days back go, while 100
    // and 729 days back stay.
    database.execute("INSERT INTO tblInvoices (InvoiceID, ClientID, InvTotal, InvDate) VALUES (?, 'C-1', 80, ?)",
                     {"V-old", now.addDays(-731)});
    database.execute("INSERT INTO tblInvoices (InvoiceID, ClientID, InvTotal, InvDate) VALUES (?, 'C-1', 80, ?)",
                     {"V-new", now.addDays(-100)});
    database.execute("INSERT INTO tblreceipts (ReceiptID, CustID, Payment, PayDate) VALUES (?, 'C-1', 20, ?)",
                     {"P-old", now.addDays(-800)});
    database.execute("INSERT INTO tblreceipts (ReceiptID, CustID, Payment, PayDate) VALUES (?, 'C-1', 20, ?)",
                     {"P-new", now.addDays(-729)});
    // A grooming record 1000 days old stays: the purge leaves tblGrooming alone.
    database.execute("INSERT INTO tblGrooming (GroomID, DateIn) VALUES ('G-1', ?)", {now.addDays(-1000)});

    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;  // silent: no box
    EXPECT_TRUE(library.PurgeFiles());

    // group_concat runs over an ordered subquery so the kept keys come out in a fixed order.
    EXPECT_EQ(database.scalar("SELECT group_concat(BookingID) FROM "
                              "(SELECT BookingID FROM tblBookings ORDER BY BookingID)"),
              "B-729,B-empty");
    EXPECT_EQ(database.scalar("SELECT group_concat(InvoiceID) FROM tblInvoices"), "V-new");
    EXPECT_EQ(database.scalar("SELECT group_concat(ReceiptID) FROM tblreceipts"), "P-new");
    EXPECT_EQ(database.count("tblGrooming"), 1);
    // Removing old invoices and receipts leaves the client's balance and total paid untouched. The
    // columns print as reals, hence 80.0.
    EXPECT_EQ(database.scalar("SELECT BalDue || '/' || TotalPaid FROM tblClients"), "80.0/20.0");
}

TEST(PurgeFiles, PassesOverATableItCannotPurgeAndStillSucceeds)
{
    TempDatabase database;
    const auto old = ado::DateTime::now().addDays(-1000);
    database.execute("INSERT INTO tblBookings (BookingID, DepartDate) VALUES ('B-1', ?)", {old});
    database.execute("INSERT INTO tblreceipts (ReceiptID, PayDate) VALUES ('P-1', ?)", {old});
    // With tblInvoices gone, the purge passes over it, still empties the other tables, and returns
    // true without a box or a log.
    database.execute("DROP TABLE tblInvoices");
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    EXPECT_TRUE(library.PurgeFiles());
    EXPECT_EQ(database.count("tblBookings"), 0);
    EXPECT_EQ(database.count("tblreceipts"), 0);
    EXPECT_FALSE(std::filesystem::exists(database.folder() / "error.log"));

    // A folder with no database also yields true.
    TempFolder empty;  // no database at all
    Woofinch nowhere{empty.path()};
    EXPECT_TRUE(nowhere.PurgeFiles());
}
