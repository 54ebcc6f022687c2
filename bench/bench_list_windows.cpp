// The list windows opened on a busy kennel, each beside a bare reference of the
// same visible work (bench/WindowBenchmark.h): the statements its load runs read
// from the file by the engine alone, then a plain QTreeWidget filled with the very
// cells its list shows and shown in the main window's area the same way. Each
// measures the load (library object, its loads, its lists filled) until the
// window shows.
//
//   client list      10,000 clients (LoadClients)
//   payment history  10,000 clients (LoadClients)
//   payments         the 8,000 of them that owe (LoadClientsPastDue)
//   invoice          10,000 clients with the profile's fees (LoadInvoiceClients)
//   grooming update  5,000 grooming appointments (LoadGrooms), 1,000 clients (LoadClientNames)
//
// Goals (bench/Goals.h): each window at most 1.5x its bare reference. For
// information: the grooming update window under 500 ms on a quiet machine.

#include "app/billing/frmInvoice.h"
#include "app/billing/frmPaymentHistory.h"
#include "app/billing/frmPayments.h"
#include "app/billing/InvoiceClientList.h"
#include "app/grooming/GroomList.h"
#include "app/grooming/frmUpdateGroom.h"
#include "app/kit/ReportList.h"
#include "app/records/frmClient.h"
#include "bench/Goals.h"
#include "bench/KennelRows.h"
#include "bench/LoadStatements.h"
#include "bench/WindowBenchmark.h"

#include <string>

namespace {

constexpr int kClients = 10000;
constexpr int kOwing = 8000;  // every client but each fifth
constexpr int kGroomingClients = 1000;
constexpr int kGroomings = 5000;

const testing_support::TempDatabase& clientsDatabase()
{
    static const testing_support::TempDatabase made;
    static const bool filled = [] {
        window_bench::writeRows(made, [](ado::Connection& connection) {
            bench::addClients(connection, kClients);
            connection.Execute("INSERT INTO tblConfig (MFID, Company, SmallDogFee, MediumDogFee, LargeDogFee, "
                               "CatFee, DefaultDogFee, DayCareFee, TaxRate) "
                               "VALUES ('1', 'Happy Tails Kennel', 12, 15, 18, 10, 15, 8.5, 0.07)");
        });
        return true;
    }();
    (void)filled;
    return made;
}

void addGroomings(ado::Connection& connection)
{
    const ado::DateTime today = ado::DateTime::today();
    for (int i = 1; i <= kGroomings; ++i) {
        const int client = i % kGroomingClients + 1;
        connection.Execute(
            "INSERT INTO tblGrooming (GroomID, Customer, CustID, Phone1, Add1, City, State, Zip, VetName, "
            "PetName, PetType, PetSize, PetAge, Sex, PetColor, GroomCode, DateIn, TimeIn, DateOut, TimeOut, "
            "BrushBath, BrushOnly, Matt, Oil, FaceFeetTail, MedBath, Flea, Teeth, Nails, Transport, BasicCut, "
            "StandardCut, ShowCut, SpecialCut, OtherFee, SubTotal, Tax, GroomTotal, LegsScissors, LegsDeMat, "
            "LegsBands, BodyBands, BodyPoms, BodyOther, OtherBody, FaceClean, FaceMustache, FaceGoatee, "
            "FeetPretty, FeetRound, FeetOther, OtherFeet, Tail, Ears, RegBlade, StripBlade, Notes, Groomer, Breed) "
            "VALUES (?, ?, ?, '802-555-0100', '12 Marsh Road', 'Fenton', 'VT', '05401', 'Dr Kim', ?, 'Dog', "
            "'Medium', 4, 'Female', 'Brown', ?, ?, '9:30 AM', ?, '3:00 PM', ?, 0, 5, 0, 7.5, 0, ?, 4, 6, 0, 0, "
            "?, 0, 0, 2.25, ?, ?, ?, 'YES', 'NO', 'NO', 'YES', 'NO', 'NO', '', 'YES', 'NO', 'NO', 'YES', 'NO', "
            "'NO', '', 'Trim', 'Clean', '10', '7F', 'Nervous with the dryer', 'Sam', 'Cocker Spaniel')",
            {"G-" + std::to_string(i), "Pat Walsh" + std::to_string(client), "C-" + std::to_string(client),
             "Rex " + std::to_string(i), "GC" + std::to_string(i % 7), today.addDays(i % 60 - 30),
             today.addDays(i % 60 - 30), 25 + (i % 4) * 2.5, i % 3 == 0 ? 12.0 : 0.0, i % 2 == 0 ? 35.0 : 0.0,
             60.0, 4.2, 64.2});
    }
}

const testing_support::TempDatabase& groomingDatabase()
{
    static const testing_support::TempDatabase made;
    static const bool filled = [] {
        window_bench::writeRows(made, [](ado::Connection& connection) {
            bench::addClients(connection, kGroomingClients);
            addGroomings(connection);
        });
        return true;
    }();
    (void)filled;
    return made;
}

namespace reads = bench::statements;

const bool registered =
    window_bench::registerListWindow("BM_OpenClientWindow", clientsDatabase, &frmClient::lvClients,
                                     {reads::kClients}, kClients, 3) &&
    window_bench::registerListWindow("BM_OpenPaymentHistoryWindow", clientsDatabase, &frmPaymentHistory::lvClients,
                                     {reads::kClients}, kClients, 3) &&
    window_bench::registerListWindow("BM_OpenPaymentsWindow", clientsDatabase, &frmPayments::lvClients,
                                     {reads::kClientsPastDue}, kOwing, 3) &&
    window_bench::registerListWindow("BM_OpenInvoiceWindow", clientsDatabase, &frmInvoice::lvClients,
                                     {reads::kInvoiceClients}, kClients, 3) &&
    window_bench::registerListWindow("BM_OpenUpdateGroomWindow", groomingDatabase, &frmUpdateGroom::lvGrooms,
                                     {reads::kClientNames, reads::kGrooms}, kGroomings, 3);

const bool goals = bench::addGoals({
    {"BM_OpenClientWindow", "BM_OpenClientWindow_BareFill", 1.5},
    {"BM_OpenPaymentHistoryWindow", "BM_OpenPaymentHistoryWindow_BareFill", 1.5},
    {"BM_OpenPaymentsWindow", "BM_OpenPaymentsWindow_BareFill", 1.5},
    {"BM_OpenInvoiceWindow", "BM_OpenInvoiceWindow_BareFill", 1.5},
    {"BM_OpenUpdateGroomWindow", "BM_OpenUpdateGroomWindow_BareFill", 1.5, 500},
});

}  // namespace
