/*
 * Pairs each SQL text in bench::statements with a load of the same name in bench::loads, so a
 * benchmark can set kennel::Woofinch's load beside a bare run of its statement. Every load has the
 * one signature Load: it takes the library and returns a recordset. rowsOf turns a member function
 * into such a function at compile time.
 */
#pragma once
// The library's loads and the statements they run, as it runs them: what a
// bare read of the same rows executes, and what it is compared with.

#include "library/Woofinch.h"

#include <memory>

namespace bench::statements {

inline constexpr const char* kClients = "SELECT * FROM tblClients ORDER BY LName";
inline constexpr const char* kClientNames = "SELECT FullName,LName,CustID,HPhone,Vet FROM tblClients ORDER BY LName";
inline constexpr const char* kVetNames = "SELECT VetName FROM tblVets ORDER BY VetName,Clinic";
// BalDue > 0.00 selects the same clients that owingClients counts.
inline constexpr const char* kClientsPastDue =
    "SELECT CustID,FullName,Add1,Add2,City,State,Zip,HPhone,OPhone,BalDue "
    "FROM tblClients WHERE BalDue > 0.00 ORDER BY LName";
inline constexpr const char* kInvoiceClients =
    "SELECT tblClients.CustID,tblClients.LName,tblClients.FullName,tblClients.Add1,"
    "tblClients.Add2,tblClients.City,tblClients.State,tblClients.Zip,"
    "tblClients.BalDue,tblClients.XtraText1,tblClients.Notes,tblConfig.SmallDogFee,"
    "tblConfig.MediumDogFee,tblConfig.LargeDogFee,tblConfig.CatFee,"
    "tblConfig.DayCareFee AS XtraSng2 "
    "FROM tblClients,tblConfig ORDER BY tblClients.LName";
inline constexpr const char* kGrooms = "SELECT * FROM tblGrooming";
// Reads only rows stored with Departed 'NO', which are the bookings up to addBookings' open
// argument.
inline constexpr const char* kUpdateBookings =
    "SELECT Client,Vet,ArriveDate,ArriveTime,DepartDate,DepartTime,Departed,"
    "PetName,Breed,Sex,DogCat,Age,RunCage,BookingID,AgvAnimals,"
    "AgvPeople,Bites,Hyper,Shy,Attention,Friendly,Seperate,"
    "XtraText1,DayCare,Vacs,Rabies,Parvo,Distemper,Bordetella,"
    "HeartWorm,Fecal,Medication,Feed,BookedBy,Notes,CustID,XtraSng2 "
    "FROM tblBookings WHERE Departed = 'NO' ORDER BY Client,BookingID";

}  // namespace bench::statements

namespace bench::loads {

// A load's rows, whatever form the library hands them in.
using Load = std::shared_ptr<ado::Recordset> (*)(kennel::Woofinch& library);

// The member is a template argument, so each instantiation is an ordinary function that fits Load,
// with nothing to capture.
template <ado::RecordsetPtr (kennel::Woofinch::*member)()>
std::shared_ptr<ado::Recordset> rowsOf(kennel::Woofinch& library)
{
    return (library.*member)();
}

inline constexpr Load kClients = rowsOf<&kennel::Woofinch::LoadClients>;
inline constexpr Load kClientNames = rowsOf<&kennel::Woofinch::LoadClientNames>;
inline constexpr Load kVetNames = rowsOf<&kennel::Woofinch::LoadVetNames>;
inline constexpr Load kClientsPastDue = rowsOf<&kennel::Woofinch::LoadClientsPastDue>;
inline constexpr Load kInvoiceClients = rowsOf<&kennel::Woofinch::LoadInvoiceClients>;
inline constexpr Load kGrooms = rowsOf<&kennel::Woofinch::LoadGrooms>;
// LoadUpdateBookings's result needs toRecordset(), so it cannot go through rowsOf. The lambda
// captures nothing, so it converts to the function pointer Load.
inline constexpr Load kUpdateBookings = [](kennel::Woofinch& library) {
    return library.LoadUpdateBookings().toRecordset();
};

}  // namespace bench::loads
