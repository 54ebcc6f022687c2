// Record probes and list loads: read frame, silent unless noted.
//
// Dates are bound as values. "Today" is the local date at midnight, so a
// comparison with it matches a stored date only at its midnight: the last day
// of an arrival window counts with its midnight alone.

#include "library/Woofinch.h"

#include <optional>

namespace kennel {
namespace {

using ado::DateTime;

struct Query {
    std::string sql;
    ado::Parameters parameters{};
};

constexpr const char* kBookingKeys = "SELECT BookingID FROM tblBookings WHERE ";

constexpr const char* kArrivalColumns =
    "SELECT Client,ArriveDate,ArriveTime,DepartDate,DepartTime,"
    "PetName,Breed,Sex,DogCat,RunCage,BookingID,AgvAnimals,"
    "AgvPeople,Bites,Hyper,Shy,Attention,Friendly,Seperate "
    "FROM tblBookings WHERE ";

// Bookings that arrive today (at its midnight).
Query arrivingToday(const char* select, const DateTime& today)
{
    return {std::string(select) + "ArriveDate = ?", {today}};
}

// Bookings that arrive between today and the window's last day.
Query arrivingWithin(const char* select, const DateTime& today, int days)
{
    return {std::string(select) + "ArriveDate BETWEEN ? AND ?", {today, today.addDays(days)}};
}

// The statement of a probe code; nothing for a code outside 1 to 20.
std::optional<Query> probe(std::uint8_t code, const DateTime& today)
{
    const DateTime yesterday = today.addDays(-1);
    switch (code) {
    case rfClients: return Query{"SELECT CustID FROM tblClients"};
    case rfVets: return Query{"SELECT VetID FROM tblVets"};
    case rfOpenBookings: return Query{"SELECT BookingID FROM tblBookings WHERE Departed = 'NO'"};
    case rfDepartingBookings:
        return Query{"SELECT BookingID FROM tblBookings WHERE DepartDate > ?", {yesterday}};
    case rfArrivalsToday: return arrivingToday(kBookingKeys, today);
    case rfArrivals10Days: return arrivingWithin(kBookingKeys, today, 10);
    case rfArrivals30Days: return arrivingWithin(kBookingKeys, today, 30);
    case rfBalanceDue: return Query{"SELECT CustID FROM tblClients WHERE BalDue > 0"};
    case rfAdvanceBookings:
        return Query{"SELECT BookingID FROM tblBookings WHERE ArriveDate > ?", {yesterday}};
    case rfUsers: return Query{"SELECT UserID,UserName,Passcode FROM tblUsers"};
    case rfDayCareBookings:
        return Query{"SELECT BookingID FROM tblBookings WHERE DayCare = 'YES' AND Departed = 'NO'"};
    case rfInvoices: return Query{"SELECT InvoiceID FROM tblInvoices"};
    case rfPayments: return Query{"SELECT ReceiptID FROM tblreceipts"};
    case rfArrivals183Days: return arrivingWithin(kBookingKeys, today, 183);
    case rfArrivals366Days: return arrivingWithin(kBookingKeys, today, 366);
    case rfGroomings: return Query{"SELECT GroomID FROM tblGrooming"};
    case rfVendors: return Query{"SELECT VendorID FROM tblVendor"};
    case rfEquipment: return Query{"SELECT EquipmentID FROM tblEquipment"};
    case rfInventory: return Query{"SELECT ItemID FROM tblInventory"};
    case rfCurrentGroomings:
        return Query{"SELECT GroomID FROM tblGrooming WHERE DateIn >= ?", {yesterday}};
    default: return std::nullopt;
    }
}

}  // namespace

// The probe's rows (one key column; three for rfUsers), or none for an unknown
// code or a query that failed.
RecordsetPtr Woofinch::RefreshFiles(std::uint8_t bytType)
{
    const auto query = probe(bytType, DateTime::today());
    if (!query) {
        lastReadFailure_ = ado::AdoError(ado::kSyntaxOrAccessError, "The statement is empty.");
        return nullptr;
    }
    return readFrame(Handling::Silent, {}, query->sql, query->parameters);
}

RecordsetPtr Woofinch::LoadClients()
{
    return readFrame(Handling::Silent, {}, "SELECT * FROM tblClients ORDER BY LName");
}

RecordsetPtr Woofinch::LoadInvoices()
{
    return readFrame(Handling::Silent, {},
                     "SELECT InvoiceID,ClientID,Client,InvDate,InvTotal FROM tblInvoices ORDER BY InvoiceID");
}

RecordsetPtr Woofinch::LoadPayments()
{
    return readFrame(Handling::Silent, {},
                     "SELECT ReceiptID,CustID,Client,PayDate,Payment FROM tblreceipts ORDER BY ReceiptID");
}

RecordsetPtr Woofinch::LoadClientsPastDue()
{
    return readFrame(Handling::Silent, {},
                     "SELECT CustID,FullName,Add1,Add2,City,State,Zip,HPhone,OPhone,BalDue "
                     "FROM tblClients WHERE BalDue > 0.00 ORDER BY LName");
}

RecordsetPtr Woofinch::LoadClientNames()
{
    return readFrame(Handling::Silent, {},
                     "SELECT FullName,LName,CustID,HPhone,Vet FROM tblClients ORDER BY LName");
}

// Every client with the profile's fees, one row per client while the profile
// holds one row. The day-care rate the invoice window reads as XtraSng2 is the
// profile's DayCareFee: that is the column the profile windows store it in.
RecordsetPtr Woofinch::LoadInvoiceClients()
{
    return readFrame(Handling::Logging,
                     {"LoadInvoiceClients", "LoadInvoiceClients - DLL Function", 13},
                     "SELECT tblClients.CustID,tblClients.LName,tblClients.FullName,tblClients.Add1,"
                     "tblClients.Add2,tblClients.City,tblClients.State,tblClients.Zip,"
                     "tblClients.BalDue,tblClients.XtraText1,tblClients.Notes,tblConfig.SmallDogFee,"
                     "tblConfig.MediumDogFee,tblConfig.LargeDogFee,tblConfig.CatFee,"
                     "tblConfig.DayCareFee AS XtraSng2 "
                     "FROM tblClients,tblConfig ORDER BY tblClients.LName");
}

RecordsetPtr Woofinch::LoadVets()
{
    return readFrame(Handling::Silent, {}, "SELECT * FROM tblVets ORDER BY VetName,Clinic");
}

RecordsetPtr Woofinch::LoadVetNames()
{
    return readFrame(Handling::Silent, {}, "SELECT VetName FROM tblVets ORDER BY VetName,Clinic");
}

RecordsetPtr Woofinch::LoadBookings()
{
    return readFrame(Handling::Silent, {}, "SELECT * FROM tblBookings ORDER BY BookingID");
}

RecordsetPtr Woofinch::LoadUsers()
{
    return readFrame(Handling::Silent, {}, "SELECT * FROM tblUsers ORDER BY UserName");
}

// Bookings arriving after this moment yesterday, to the second.
RecordsetPtr Woofinch::LoadCurrentBookings()
{
    return readFrame(Handling::Silent, {},
                     "SELECT Client,Vet,ArriveDate,ArriveTime,DepartDate,DepartTime,"
                     "PetName,Breed,Sex,DogCat,Age,RunCage,BookingID,AgvAnimals,"
                     "AgvPeople,Bites,Hyper,Shy,Attention,Friendly,Seperate,"
                     "XtraText1,DayCare,Vacs,Rabies,Parvo,Distemper,Bordetella,"
                     "HeartWorm,Fecal,Medication,Feed,BookedBy,Notes,CustID "
                     "FROM tblBookings WHERE ArriveDate > ? ORDER BY Client",
                     {DateTime::now().addDays(-1)});
}

// The bookings not departed, in a variant; Empty when the query failed.
ado::Variant Woofinch::LoadUpdateBookings()
{
    std::shared_ptr<ado::Recordset> rows = readFrame(
        Handling::Silent, {},
        "SELECT Client,Vet,ArriveDate,ArriveTime,DepartDate,DepartTime,Departed,"
        "PetName,Breed,Sex,DogCat,Age,RunCage,BookingID,AgvAnimals,"
        "AgvPeople,Bites,Hyper,Shy,Attention,Friendly,Seperate,"
        "XtraText1,DayCare,Vacs,Rabies,Parvo,Distemper,Bordetella,"
        "HeartWorm,Fecal,Medication,Feed,BookedBy,Notes,CustID,XtraSng2 "
        "FROM tblBookings WHERE Departed = 'NO' ORDER BY Client,BookingID");
    if (!rows)
        return {};
    return ado::Variant(std::move(rows));
}

RecordsetPtr Woofinch::LoadArrivalsToday()
{
    const auto query = arrivingToday(kArrivalColumns, DateTime::today());
    return readFrame(Handling::Silent, {}, query.sql, query.parameters);
}

RecordsetPtr Woofinch::Load10DayArrivals()
{
    const auto query = arrivingWithin(kArrivalColumns, DateTime::today(), 10);
    return readFrame(Handling::Silent, {}, query.sql, query.parameters);
}

RecordsetPtr Woofinch::Load30DayArrivals()
{
    const auto query = arrivingWithin(kArrivalColumns, DateTime::today(), 30);
    return readFrame(Handling::Silent, {}, query.sql, query.parameters);
}

}  // namespace kennel
