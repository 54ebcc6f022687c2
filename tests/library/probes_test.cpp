// Record probes and list loads: what each finds, how it orders, and what a
// probe does with a code it does not know.

#include "library/Woofinch.h"
#include "tests/library/LibraryTesting.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <ctime>
#include <functional>

using namespace testing_support;
using ado::DateTime;
using kennel::Woofinch;

namespace {

// One column of every row, in the recordset's order.
std::vector<std::string> column(const ado::Recordset& rows, const std::string& name)
{
    std::vector<std::string> values;
    // A missing column gives a placeholder per row, so a failed comparison names the column
    // instead of reading at index -1.
    const int index = rows.columnIndex(name);
    for (std::size_t row = 0; row < rows.rowCount(); ++row)
        values.push_back(index >= 0 ? rows.value(row, static_cast<std::size_t>(index)).toString()
                                    : "(no column " + name + ")");
    return values;
}

// The local time a number of seconds from now.
DateTime secondsFromNow(long seconds)
{
    const std::time_t when = std::time(nullptr) + seconds;
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, which the return corrects. localtime_r fills the
    // caller's own tm.
    localtime_r(&when, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void addClient(TempDatabase& database, const std::string& key, const std::string& lastName, double balance = 0)
{
    // FullName is built as "lastName, Pat", the text the sort tests compare; the balance defaults
    // to 0.
    database.execute("INSERT INTO tblClients (CustID, LName, FullName, BalDue) VALUES (?, ?, ?, ?)",
                     {key, lastName, lastName + ", Pat", balance});
}

}  // namespace

TEST(RefreshFiles, CodesOutsideTheTableGiveNothingAndShowNothing)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;  // any box fails the test
    // 255 is the largest std::uint8_t. 0 and 21 lie just outside the codes 1 to 20 that the next
    // test runs.
    for (const std::uint8_t code : {0, 21, 255}) {
        SCOPED_TRACE(static_cast<int>(code));
        EXPECT_EQ(library.RefreshFiles(code), nullptr);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(RefreshFiles, EveryCodeRunsOnTheDeliveredFile)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    for (int code = 1; code <= 20; ++code) {
        SCOPED_TRACE(code);
        const auto rows = library.RefreshFiles(static_cast<std::uint8_t>(code));
        // The equipment and inventory tables are not delivered.
        if (code == kennel::rfEquipment || code == kennel::rfInventory) {
            EXPECT_EQ(rows, nullptr);
            continue;
        }
        ASSERT_NE(rows, nullptr);
        // Eof and Bof together mean an empty recordset, as expected from a freshly delivered file.
        EXPECT_TRUE(rows->Eof() && rows->Bof());
        EXPECT_EQ(rows->columns().size(), code == kennel::rfUsers ? 3u : 1u);
    }
}

// Codes as numbers, as callers outside the program pass them: each runs the
// statement of its own number, told apart by the key column it returns.
TEST(RefreshFiles, EachNumberRunsItsOwnStatement)
{
    const DateTime today = DateTime::today();
    TempDatabase database;
    database.execute("INSERT INTO tblClients (CustID, BalDue) VALUES ('C-1', 5)");
    database.execute("INSERT INTO tblVets (VetID) VALUES ('V-1')");
    // This booking arrives 100 days ahead and leaves 104 days ahead, not departed and in day care.
    // Codes 5 to 7 find no row for it, while most others count it.
    database.execute("INSERT INTO tblBookings (BookingID, ArriveDate, DepartDate, Departed, DayCare) "
                     "VALUES ('B-1', ?, ?, 'NO', 'YES')",
                     {today.addDays(100), today.addDays(104)});
    database.execute("INSERT INTO tblUsers (UserID, UserName, Passcode) VALUES ('WFU-1', 'kim', 'x')");
    database.execute("INSERT INTO tblInvoices (InvoiceID) VALUES ('V-1')");
    database.execute("INSERT INTO tblreceipts (ReceiptID) VALUES ('P-1')");
    database.execute("INSERT INTO tblGrooming (GroomID, DateIn) VALUES ('G-1', ?)", {today});
    database.execute("INSERT INTO tblVendor (VendorID) VALUES ('VS-1')");
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;

    // Marks the codes expected to yield no recordset at all.
    constexpr int kNoRecordset = -1;
    const struct {
        int code;
        const char* key;  // the first column
        int rows;
    } cases[] = {
        {1, "CustID", 1},    {2, "VetID", 1},      {3, "BookingID", 1},  {4, "BookingID", 1},
        {5, "BookingID", 0}, {6, "BookingID", 0},  {7, "BookingID", 0},  {8, "CustID", 1},
        {9, "BookingID", 1}, {10, "UserID", 1},    {11, "BookingID", 1}, {12, "InvoiceID", 1},
        {13, "ReceiptID", 1}, {14, "BookingID", 1}, {15, "BookingID", 1}, {16, "GroomID", 1},
        {17, "VendorID", 1}, {18, "", kNoRecordset}, {19, "", kNoRecordset}, {20, "GroomID", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto rows = library.RefreshFiles(static_cast<std::uint8_t>(c.code));
        if (c.rows == kNoRecordset) {
            EXPECT_EQ(rows, nullptr);
            continue;
        }
        ASSERT_NE(rows, nullptr);
        // The first column's name tells apart statements that would otherwise return the same
        // count.
        EXPECT_EQ(rows->columns().front(), c.key);
        EXPECT_EQ(rows->RecordCount(), c.rows);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(RefreshFiles, FindsWhatEachCodeAsksFor)
{
    const DateTime today = DateTime::today();
    const DateTime yesterday = today.addDays(-1);
    // Today at 10:00, a time that a date-only comparison would treat the same as today's midnight.
    const DateTime tenOClock{today.year(), today.month(), today.day(), 10, 0, 0};
    const std::string booking = "INSERT INTO tblBookings (BookingID, Departed, DayCare, ArriveDate, DepartDate) "
                                "VALUES ('B-1', ?, ?, ?, ?)";
    struct Case {
        const char* what;
        std::uint8_t code;
        std::string insert;
        ado::Parameters values;
        bool found;
    };
    // The cases trace the edges: a balance must exceed 0, since 0.01 counts and 0 does not; 'no'
    // counts as not departed, whatever its case; arrivals today match only today's midnight;
    // advance bookings start after yesterday's midnight, since 00:00:01 counts.
    const Case cases[] = {
        {"client", kennel::rfClients, "INSERT INTO tblClients (CustID) VALUES ('C-1')", {}, true},
        {"balance 0", kennel::rfBalanceDue, "INSERT INTO tblClients (CustID, BalDue) VALUES ('C-1', 0)", {}, false},
        {"balance 0.01", kennel::rfBalanceDue, "INSERT INTO tblClients (CustID, BalDue) VALUES ('C-1', 0.01)", {}, true},
        {"open", kennel::rfOpenBookings, booking, {"NO", "NO", today, today}, true},
        {"open, lower case", kennel::rfOpenBookings, booking, {"no", "NO", today, today}, true},
        {"departed", kennel::rfOpenBookings, booking, {"YES", "NO", today, today}, false},
        {"day care", kennel::rfDayCareBookings, booking, {"NO", "YES", today, today}, true},
        {"day care, departed", kennel::rfDayCareBookings, booking, {"YES", "YES", today, today}, false},
        {"arrives today at midnight", kennel::rfArrivalsToday, booking, {"NO", "NO", today, today}, true},
        {"arrives today at 10:00", kennel::rfArrivalsToday, booking, {"NO", "NO", tenOClock, today}, false},
        {"arrived yesterday at midnight", kennel::rfArrivalsToday, booking, {"NO", "NO", yesterday, today}, false},
        {"advance, yesterday at midnight", kennel::rfAdvanceBookings, booking, {"NO", "NO", yesterday, today}, false},
        {"advance, yesterday later", kennel::rfAdvanceBookings, booking,
         {"NO", "NO", DateTime{yesterday.year(), yesterday.month(), yesterday.day(), 0, 0, 1}, today}, true},
        {"departs yesterday at midnight", kennel::rfDepartingBookings, booking, {"NO", "NO", today, yesterday}, false},
        {"departs today", kennel::rfDepartingBookings, booking, {"NO", "NO", today, today}, true},
        {"grooming yesterday", kennel::rfCurrentGroomings,
         "INSERT INTO tblGrooming (GroomID, DateIn) VALUES ('G-1', ?)", {yesterday}, true},
        {"grooming the day before", kennel::rfCurrentGroomings,
         "INSERT INTO tblGrooming (GroomID, DateIn) VALUES ('G-1', ?)", {yesterday.addDays(-1)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDatabase database;
        // Each case uses its own database with one row, so found means exactly one row returned.
        database.execute(c.insert, c.values);
        Woofinch library{database.folder()};
        const auto rows = library.RefreshFiles(c.code);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->RecordCount(), c.found ? 1 : 0);
    }
}

TEST(RefreshFiles, ADayWindowsLastDayCountsOnlyItsMidnight)
{
    struct Window {
        const char* what;
        int days;
        std::function<ado::RecordsetPtr(Woofinch&)> load;
    };
    const Window windows[] = {
        {"rfArrivals10Days", 10, [](Woofinch& l) { return l.RefreshFiles(kennel::rfArrivals10Days); }},
        {"rfArrivals30Days", 30, [](Woofinch& l) { return l.RefreshFiles(kennel::rfArrivals30Days); }},
        {"rfArrivals183Days", 183, [](Woofinch& l) { return l.RefreshFiles(kennel::rfArrivals183Days); }},
        {"rfArrivals366Days", 366, [](Woofinch& l) { return l.RefreshFiles(kennel::rfArrivals366Days); }},
        {"Load10DayArrivals", 10, [](Woofinch& l) { return l.Load10DayArrivals(); }},
        {"Load30DayArrivals", 30, [](Woofinch& l) { return l.Load30DayArrivals(); }},
    };
    const DateTime today = DateTime::today();
    for (const auto& window : windows) {
        SCOPED_TRACE(window.what);
        // For a 10-day window, today + 10 at 00:00:00 is in and at 00:00:01 is out. Yesterday is
        // out, and today at any time is in.
        const DateTime last = today.addDays(window.days);
        TempDatabase database;
        const std::pair<const char*, DateTime> arrivals[] = {
            {"B-yesterday", today.addDays(-1)},
            {"B-today", today},
            {"B-today-late", DateTime{today.year(), today.month(), today.day(), 23, 59, 59}},
            {"B-last", last},
            {"B-last-morning", DateTime{last.year(), last.month(), last.day(), 0, 0, 1}},
        };
        for (const auto& [key, when] : arrivals)
            database.execute("INSERT INTO tblBookings (BookingID, ArriveDate) VALUES (?, ?)", {key, when});
        Woofinch library{database.folder()};
        const auto rows = window.load(library);
        ASSERT_NE(rows, nullptr);
        auto keys = column(*rows, "BookingID");
        // Sorted, because this test is about which bookings are found, not their order.
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, (std::vector<std::string>{"B-last", "B-today", "B-today-late"}));
    }
}

TEST(LoadArrivalsToday, FindsOnlyTodaysMidnight)
{
    TempDatabase database;
    const DateTime today = DateTime::today();
    // Only B-1, at today's midnight, qualifies; 10:00 today and yesterday do not.
    database.execute("INSERT INTO tblBookings (BookingID, ArriveDate) VALUES ('B-1', ?), ('B-2', ?), ('B-3', ?)",
                     {today, DateTime{today.year(), today.month(), today.day(), 10, 0, 0}, today.addDays(-1)});
    Woofinch library{database.folder()};
    const auto rows = library.LoadArrivalsToday();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(column(*rows, "BookingID"), std::vector<std::string>{"B-1"});
}

TEST(LoadCurrentBookings, ListsArrivalsLaterThanThisMomentYesterday)
{
    TempDatabase database;
    // Two hours either side of this moment yesterday: a date alone would not tell them apart.
    constexpr long kDay = 86400, kTwoHours = 7200;
    // B-1 arrived 22 hours ago and B-3 26 hours ago, while B-2 arrives in five days. Only B-3
    // falls before this moment yesterday.
    database.execute("INSERT INTO tblBookings (BookingID, Client, ArriveDate) VALUES "
                     "('B-1', 'Evans', ?), ('B-2', 'Dale', ?), ('B-3', 'Adams', ?)",
                     {secondsFromNow(-kDay + kTwoHours), secondsFromNow(5 * kDay),
                      secondsFromNow(-kDay - kTwoHours)});
    Woofinch library{database.folder()};
    const auto rows = library.LoadCurrentBookings();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(column(*rows, "BookingID"), (std::vector<std::string>{"B-2", "B-1"}));
}

TEST(Loads, EveryLoadRunsOnTheDeliveredFileWithItsColumns)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    struct Case {
        const char* member;
        std::function<std::shared_ptr<ado::Recordset>()> load;
        std::size_t columns;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"LoadClients", [&] { return library.LoadClients(); }, 21, "ID", "AddDate"},
        {"LoadInvoices", [&] { return library.LoadInvoices(); }, 5, "InvoiceID", "InvTotal"},
        {"LoadPayments", [&] { return library.LoadPayments(); }, 5, "ReceiptID", "Payment"},
        {"LoadClientsPastDue", [&] { return library.LoadClientsPastDue(); }, 10, "CustID", "BalDue"},
        {"LoadClientNames", [&] { return library.LoadClientNames(); }, 5, "FullName", "Vet"},
        {"LoadInvoiceClients", [&] { return library.LoadInvoiceClients(); }, 16, "CustID", "XtraSng2"},
        {"LoadVets", [&] { return library.LoadVets(); }, 13, "ID", "Notes"},
        {"LoadVetNames", [&] { return library.LoadVetNames(); }, 1, "VetName", "VetName"},
        {"LoadBookings", [&] { return library.LoadBookings(); }, 38, "ID", "Vacs"},
        {"LoadUsers", [&] { return library.LoadUsers(); }, 4, "ID", "Passcode"},
        {"LoadCurrentBookings", [&] { return library.LoadCurrentBookings(); }, 35, "Client", "CustID"},
        {"LoadUpdateBookings", [&] { return library.LoadUpdateBookings().toRecordset(); }, 37, "Client", "XtraSng2"},
        {"LoadArrivalsToday", [&] { return library.LoadArrivalsToday(); }, 19, "Client", "Seperate"},
        {"Load10DayArrivals", [&] { return library.Load10DayArrivals(); }, 19, "Client", "Seperate"},
        {"Load30DayArrivals", [&] { return library.Load30DayArrivals(); }, 19, "Client", "Seperate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        const std::shared_ptr<ado::Recordset> rows = c.load();
        ASSERT_NE(rows, nullptr);
        EXPECT_TRUE(rows->Eof() && rows->Bof());
        ASSERT_EQ(rows->columns().size(), c.columns);
        EXPECT_EQ(rows->columns().front(), c.first);
        EXPECT_EQ(rows->columns().back(), c.last);
    }
}

TEST(Loads, ClientListsSortByLastNameWithoutRegardToCase)
{
    TempDatabase database;
    addClient(database, "C-1", "Evans", 5);
    addClient(database, "C-2", "de Vries", 5);
    addClient(database, "C-3", "Dale", 5);
    // LoadInvoiceClients returns rows only when a profile row exists, as its own test shows.
    database.execute("INSERT INTO tblConfig (Company) VALUES ('Marsh Fen')");
    Woofinch library{database.folder()};
    struct Case {
        const char* member;
        std::function<ado::RecordsetPtr()> load;
    };
    const Case cases[] = {
        {"LoadClients", [&] { return library.LoadClients(); }},
        {"LoadClientNames", [&] { return library.LoadClientNames(); }},
        {"LoadClientsPastDue", [&] { return library.LoadClientsPastDue(); }},
        {"LoadInvoiceClients", [&] { return library.LoadInvoiceClients(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        const auto rows = c.load();
        ASSERT_NE(rows, nullptr);
        // Ignoring case gives Dale, de Vries, Evans. A byte-order sort would put the lower-case
        // "de Vries" after "Evans".
        EXPECT_EQ(column(*rows, "FullName"),
                  (std::vector<std::string>{"Dale, Pat", "de Vries, Pat", "Evans, Pat"}));
    }
}

TEST(LoadClientsPastDue, LeavesOutClientsWhoOweNothing)
{
    TempDatabase database;
    // Zero and negative balances are left out, so only the 0.01 client remains.
    addClient(database, "C-1", "Adams", 0);
    addClient(database, "C-2", "Baker", -3);
    addClient(database, "C-3", "Cole", 0.01);
    Woofinch library{database.folder()};
    const auto rows = library.LoadClientsPastDue();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(column(*rows, "CustID"), std::vector<std::string>{"C-3"});
}

TEST(LoadVetNames, KeepsNamesakesOrderedByClinic)
{
    TempDatabase database;
    database.execute("INSERT INTO tblVets (VetID, VetName, Clinic) VALUES "
                     "('V-1', 'Kim', 'Westside'), ('V-2', 'Adler', 'Main'), ('V-3', 'kim', 'Eastside')");
    Woofinch library{database.folder()};
    const auto rows = library.LoadVetNames();
    ASSERT_NE(rows, nullptr);
    // "kim" and "Kim" are equal when case is ignored, so the Eastside clinic comes before
    // Westside.
    EXPECT_EQ(column(*rows, "VetName"), (std::vector<std::string>{"Adler", "kim", "Kim"}));
}

TEST(LoadUpdateBookings, HoldsTheBookingsNotDepartedInAVariant)
{
    TempDatabase database;
    // B-2 (YES), B-4 ("") and B-6 (NULL) are left out, while lower-case "no" is kept. The rest
    // come back with clients in the order Cole, Dale, Dale, Evans.
    struct Row { const char* key; const char* client; ado::Variant departed; };
    const Row rows[] = {
        {"B-1", "Evans", "NO"}, {"B-2", "Dale", "YES"}, {"B-3", "Dale", "no"},
        {"B-4", "Adams", ""},   {"B-5", "Dale", "NO"},  {"B-6", "Baker", ado::Null{}},
    };
    for (const auto& row : rows)
        database.execute("INSERT INTO tblBookings (BookingID, Client, Departed) VALUES (?, ?, ?)",
                         {row.key, row.client, row.departed});
    database.execute("INSERT INTO tblBookings (BookingID, Client) VALUES ('B-7', 'Cole')");  // "NO" by default
    Woofinch library{database.folder()};
    const ado::Variant result = library.LoadUpdateBookings();
    ASSERT_TRUE(result.isRecordset());
    EXPECT_EQ(column(*result.toRecordset(), "BookingID"), (std::vector<std::string>{"B-7", "B-3", "B-5", "B-1"}));
}

TEST(LoadUpdateBookings, IsEmptyWhenTheQueryFails)
{
    TempDatabase database;
    database.execute("DROP TABLE tblBookings");
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    // A failed query gives an empty Variant rather than a recordset.
    EXPECT_TRUE(library.LoadUpdateBookings().isEmpty());
}

TEST(LoadInvoiceClients, PairsEachClientWithTheProfileFeesAndItsDayCareFee)
{
    TempDatabase database;
    addClient(database, "C-1", "Dale");
    database.execute("UPDATE tblClients SET Notes = 'Bites', XtraText1 = 'YES'");
    Woofinch library{database.folder()};
    {
        const auto none = library.LoadInvoiceClients();
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(none->RecordCount(), 0) << "no profile, no rows";
    }
    database.execute("INSERT INTO tblConfig (Add1, SmallDogFee, MediumDogFee, LargeDogFee, CatFee, DayCareFee) "
                     "VALUES ('1 Fen Lane', 15, 18.5, 22, 12, 9.75)");
    const auto rows = library.LoadInvoiceClients();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->Field("CustID").toString(), "C-1");
    EXPECT_EQ(rows->Field("Add1").toString(), "") << "the client's address, not the profile's";
    EXPECT_EQ(rows->Field("Notes").toString(), "Bites");
    EXPECT_EQ(rows->Field("XtraText1").toString(), "YES");
    EXPECT_DOUBLE_EQ(rows->Field("MediumDogFee").toDouble(), 18.5);
    // XtraSng2 carries the profile's DayCareFee, 9.75, next to the profile's dog fees.
    EXPECT_DOUBLE_EQ(rows->Field("XtraSng2").toDouble(), 9.75);
}

TEST(LoadInvoiceClients, LogsAndShowsItsFailure)
{
    TempDatabase database;
    database.execute("DROP TABLE tblConfig");
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    boxes.answerDefault();
    EXPECT_EQ(library.LoadInvoiceClients(), nullptr);
    // Exactly one box, the error box, with this code, SQLite's message and the member's name.
    ASSERT_NO_FATAL_FAILURE(library_testing::expectOnlyErrorBox(boxes, library, -2147217900,
                                                                "no such table: tblConfig", "LoadInvoiceClients"));
    const std::string log = library_testing::readLog(database.folder());
    // This checks the title's position, not only its presence, so the log text before it must keep
    // its length.
    EXPECT_EQ(log.find(std::string(13, ' ') + "Woofinch - Error Log\r\n"), 55u) << log;
    EXPECT_NE(log.find("\r\nLoadInvoiceClients - DLL Function\r\n"), std::string::npos);
}
