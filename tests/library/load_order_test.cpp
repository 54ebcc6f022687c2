// The indexes change how fast the loads run, never what they return: every load
// on an indexed file gives the rows, values and order of the same file without
// its indexes, ties and mixed case included.

#include "library/Woofinch.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;
using ado::DateTime;
using kennel::Woofinch;

namespace {

// Names that tie without regard to case, and empty ones, in a scrambled order.
const char* const kNames[] = {"smith", "Adams", "SMITH", "de Vries", nullptr, "Smith", "adams", "Evans", ""};

ado::Variant name(int i)
{
    // Names repeat every nine rows. nullptr becomes a database Null.
    const char* text = kNames[i % std::size(kNames)];
    return text ? ado::Variant(text) : ado::Variant(ado::Null{});
}

// Keys whose text order is not their number order, inserted out of order.
std::string key(const char* prefix, int i)
{
    // Because 7 and 40 share no factor, i from 0 to 39 gives each number 1 to 40 once: 1, 8, 15,
    // and so on. The keys are inserted out of order, and as text "C-10" sorts before "C-2".
    return prefix + std::to_string((i * 7) % 40 + 1);
}

void fill(const std::filesystem::path& file)
{
    ado::Connection database;
    database.setDataSource(file, kTestPassword);
    database.Open();
    // One transaction holds every insert, so the file is written at one commit.
    database.BeginTrans();
    const DateTime today = DateTime::today();
    database.Execute("INSERT INTO tblConfig (MFID, SmallDogFee, DayCareFee) VALUES ('MF-1', 10, 15)");
    for (int i = 0; i < 40; ++i) {
        database.Execute("INSERT INTO tblClients (CustID, LName, FullName, BalDue) VALUES (?, ?, ?, ?)",
                         {key("C-", i), name(i), "Client " + std::to_string(i), (i % 3) * 5.5 - 2});
        database.Execute("INSERT INTO tblVets (VetID, VetName, Clinic) VALUES (?, ?, ?)",
                         {key("V-", i), name(i / 2), i % 3 ? ado::Variant("Elm Clinic") : ado::Variant("elm clinic")});
        database.Execute("INSERT INTO tblVendor (VendorID, Vendor) VALUES (?, ?)", {key("D-", i), name(i)});
        database.Execute("INSERT INTO tblUsers (UserID, UserName) VALUES (?, ?)", {key("U-", i), name(i)});
        database.Execute("INSERT INTO tblInvoices (InvoiceID, Client) VALUES (?, ?)", {key("I-", i), name(i)});
        database.Execute("INSERT INTO tblreceipts (ReceiptID, Client) VALUES (?, ?)", {key("R-", i), name(i)});
        // Departed flags cycle through NO, YES, lowercase no and Null.
        const char* const departed[] = {"NO", "YES", "no", nullptr};
        const ado::Variant flag = departed[i % 4] ? ado::Variant(departed[i % 4]) : ado::Variant(ado::Null{});
        database.Execute("INSERT INTO tblBookings (BookingID, Client, Departed, DayCare, ArriveDate, PetName) "
                         "VALUES (?, ?, ?, ?, ?, ?)",
                         {key("B-", i), name(i / 3), flag, i % 2 ? "YES" : "NO",
                          today.addDays(i % 5 * 9 - 9), "Pet " + std::to_string(i)});
        database.Execute("INSERT INTO tblGrooming (GroomID, Customer) VALUES (?, ?)", {key("G-", i), name(i)});
    }
    // One arrival today with a time of day.
    database.Execute("UPDATE tblBookings SET ArriveDate = ? WHERE BookingID = 'B-8'",
                     {DateTime{today.year(), today.month(), today.day(), 10, 30, 0}});
    database.CommitTrans();
}

// Every column name and value of every row, in order.
std::vector<std::string> cells(ado::Recordset* rows)
{
    if (!rows)
        return {"(no recordset)"};
    // The column names come first, so a changed column list also differs.
    std::vector<std::string> all(rows->columns());
    for (std::size_t row = 0; row < rows->rowCount(); ++row) {
        for (std::size_t column = 0; column < rows->columns().size(); ++column)
            all.push_back(rows->value(row, column).toString());
    }
    return all;
}

}  // namespace

TEST(LoadOrder, EveryLoadReadsTheSameRowsInTheSameOrderAsWithoutIndexes)
{
    TempDatabase indexed;
    fill(indexed.file());
    TempDatabase plain;
    // The copy starts identical, indexes included, before they are dropped.
    std::filesystem::copy_file(indexed.file(), plain.file(), std::filesystem::copy_options::overwrite_existing);
    // Indexes with null sql are the ones SQLite makes itself for key constraints. They cannot be
    // dropped, so only the declared ones are selected.
    const auto indexes = plain.execute("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    // More than eight declared indexes must exist, or the comparison would show little.
    ASSERT_GT(indexes->RecordCount(), 8);
    for (; !indexes->Eof(); indexes->MoveNext())
        plain.execute("DROP INDEX " + indexes->Field("name").toString());

    using Load = std::function<ado::RecordsetPtr(Woofinch&)>;
    // Wraps a no-argument load member so it fits the common Load type.
    const auto member = [](ado::RecordsetPtr (Woofinch::*load)()) {
        return Load([load](Woofinch& library) { return (library.*load)(); });
    };
    const std::pair<const char*, Load> loads[] = {
        {"LoadClients", member(&Woofinch::LoadClients)},
        {"LoadInvoices", member(&Woofinch::LoadInvoices)},
        {"LoadPayments", member(&Woofinch::LoadPayments)},
        {"LoadClientsPastDue", member(&Woofinch::LoadClientsPastDue)},
        {"LoadClientNames", member(&Woofinch::LoadClientNames)},
        {"LoadInvoiceClients", member(&Woofinch::LoadInvoiceClients)},
        {"LoadVets", member(&Woofinch::LoadVets)},
        {"LoadVetNames", member(&Woofinch::LoadVetNames)},
        {"LoadBookings", member(&Woofinch::LoadBookings)},
        {"LoadUsers", member(&Woofinch::LoadUsers)},
        {"LoadCurrentBookings", member(&Woofinch::LoadCurrentBookings)},
        {"LoadUpdateBookings",
         [](Woofinch& library) {
             // This load returns another type, so its recordset is copied into a RecordsetPtr. A
             // missing result becomes null.
             const auto rows = library.LoadUpdateBookings().toRecordset();
             return rows ? std::make_unique<ado::Recordset>(*rows) : nullptr;
         }},
        {"LoadArrivalsToday", member(&Woofinch::LoadArrivalsToday)},
        {"Load10DayArrivals", member(&Woofinch::Load10DayArrivals)},
        {"Load30DayArrivals", member(&Woofinch::Load30DayArrivals)},
        {"LoadVendorNames", member(&Woofinch::LoadVendorNames)},
        {"LoadVendors", member(&Woofinch::LoadVendors)},
        {"LoadGrooms", member(&Woofinch::LoadGrooms)},
    };
    Woofinch withIndexes{indexed.folder()};
    Woofinch withoutIndexes{plain.folder()};
    for (const auto& [name, load] : loads) {
        SCOPED_TRACE(name);
        const auto expected = cells(load(withoutIndexes).get());
        // More than 40 cells means rows came back, so an empty result cannot pass unnoticed.
        EXPECT_GT(expected.size(), 40u);
        EXPECT_EQ(cells(load(withIndexes).get()), expected);
    }
}
