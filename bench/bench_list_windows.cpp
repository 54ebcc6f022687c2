// The list windows opened on a busy kennel, each beside a bare reference of the
// same visible work (bench/WindowBenchmark.h): the statements its load runs read
// from the file by the engine alone (each one's column names, rows and middle
// row compared with the library's load before timing), then a plain QTreeWidget
// given the list's header and the cells plain Qt writes from the values read in
// the system's locale (both compared with the window's), and shown in the main
// window's area the same way. Each measures the load (library object, its loads,
// its lists filled) until the window shows.
//
//   client list      10,000 clients (LoadClients)
//   payment history  10,000 clients (LoadClients)
//   payments         the about 6,000 of them that owe (LoadClientsPastDue)
//   invoice          10,000 clients with the profile's fees (LoadInvoiceClients)
//   grooming update  5,000 grooming appointments (LoadGrooms), 1,000 clients (LoadClientNames)
//
// The records are the kennel's of bench/KennelRows.h, each row its own.
//
// Then a list's fill alone, from rows already read, beside the plain code that
// writes the same cells into a QTreeWidget: the client list's fields (the client
// window's), the invoice list and the grooming list.
//
// Goals (bench/Goals.h): each about 1.5 times the highest median ratio measured
// in C and German locales, quiet and under load (in brackets), so that a window
// or a fill twice as slow fails: the client list window at most 1.4x (0.92x),
// payment history 1.65x (1.09x), payments 1.65x (1.09x), invoice 1.1x (0.71x),
// grooming update 1.3x (0.86x); the client list's fill 0.95x (0.61x), the
// invoice list's 0.6x (0.38x), the grooming list's 0.65x (0.40x). For
// information: the grooming update window under 100 ms on a quiet machine.

#include "app/billing/frmInvoice.h"
#include "app/billing/frmPaymentHistory.h"
#include "app/billing/frmPayments.h"
#include "app/billing/InvoiceClientList.h"
#include "app/grooming/GroomList.h"
#include "app/grooming/frmUpdateGroom.h"
#include "app/kit/ListRows.h"
#include "app/kit/ReportList.h"
#include "app/records/frmClient.h"
#include "bench/Goals.h"
#include "bench/KennelRows.h"
#include "bench/LoadStatements.h"
#include "bench/WindowBenchmark.h"

#include <string>

namespace {

constexpr int kClients = 10000;
const int kOwing = bench::owingClients(kClients);
constexpr int kGroomingClients = 1000;
constexpr int kGroomings = 5000;

const testing_support::TempDatabase& clientsDatabase()
{
    static const testing_support::TempDatabase made;
    static const bool filled = [] {
        bench::writeRows(made, [](ado::Connection& connection) {
            bench::addClients(connection, kClients);
            bench::addProfile(connection);
        });
        return true;
    }();
    (void)filled;
    return made;
}

const testing_support::TempDatabase& groomingDatabase()
{
    static const testing_support::TempDatabase made;
    static const bool filled = [] {
        bench::writeRows(made, [](ado::Connection& connection) {
            bench::addClients(connection, kGroomingClients);
            bench::addGroomings(connection, kGroomings, kGroomingClients);
        });
        return true;
    }();
    (void)filled;
    return made;
}

namespace loads = bench::loads;
namespace reads = bench::statements;
using plain::Shown;

const window_bench::BareList kClientList{
    {loads::kClients},
    {reads::kClients},
    {{"CustID", "Acct No"}, {"FullName", "Client Name"}, {"LName", "Last Name"}, {"FName", "First Name"},
     {"Add1", "Address"}, {"Add2", "Address"}, {"City", "City"}, {"State", "State/Prov"}, {"Zip", "Postal Code"},
     {"HPhone", "Home Phone"}, {"OPhone", "Other Phone"}, {"Email", "Email Address"}, {"Notes", "Notes"}},
};
const window_bench::BareList kPaymentHistoryList{
    {loads::kClients},
    {reads::kClients},
    {{"CustID", "Client No."}, {"FullName", "Client"}, {"Add1", "Address"}, {"City", "City"}, {"State", "State/Prov"}},
};
const window_bench::BareList kPaymentsList{
    {loads::kClientsPastDue},
    {reads::kClientsPastDue},
    {{"CustID", "Account No."}, {"BalDue", "Balance Due", Shown::Money}, {"FullName", "Client"}, {"Add1", "Address"},
     {"Add2", "Address"}, {"City", "City"}, {"State", "State"}, {"Zip", "Zip"}},
};
const window_bench::BareList kInvoiceList{
    {loads::kInvoiceClients},
    {reads::kInvoiceClients},
    {{"CustID", "Account No."}, {"FullName", "Client"}, {"Add1", "Address"}, {"Add2", "Address"}, {"City", "City"},
     {"State", "State"}, {"Zip", "Zip Code"}, {"BalDue", "Balance", Shown::Money},
     {"SmallDogFee", "SmallDog Fee", Shown::Money}, {"MediumDogFee", "Medium Dog Fee", Shown::Money},
     {"LargeDogFee", "Large Dog Fee", Shown::Money}, {"CatFee", "Cat Fee", Shown::Money}, {"Notes", "Notes"},
     {"XtraSng2", "Day Care Fee", Shown::Money}, {"XtraText1", "DayCare"}},
};
const window_bench::BareList kGroomList{
    {loads::kClientNames, loads::kGrooms},
    {reads::kClientNames, reads::kGrooms},
    {{"GroomID", "Control"}, {"Customer", "Customer"}, {"PetName", "Pet Name"}, {"GroomCode", "Code"},
     {"Phone1", "Telephone"}, {"DateIn", "Date In", Shown::Date}, {"TimeIn", "Time In"},
     {"BrushBath", "Brush/Bath", Shown::Money}, {"BrushOnly", "Brush", Shown::Money}, {"Matt", "Matt", Shown::Money},
     {"Oil", "Oil", Shown::Money}, {"FaceFeetTail", "Face/Feet/tail", Shown::Money},
     {"MedBath", "Med Bath", Shown::Money}, {"Flea", "Flea Bath", Shown::Money}, {"Teeth", "Teeth", Shown::Money},
     {"Nails", "Nails", Shown::Money}, {"Transport", "Transport", Shown::Money},
     {"BasicCut", "Basic Cut", Shown::Money}, {"StandardCut", "Standard Cut", Shown::Money},
     {"ShowCut", "Show Cut", Shown::Money}, {"SpecialCut", "Special Cut", Shown::Money},
     {"OtherFee", "Other", Shown::Money}, {"Notes", "Notes"}, {"LegsScissors", "Scissor"}, {"LegsDeMat", "De-Mat"},
     {"LegsBands", "Bands"}, {"BodyBands", "Bands"}, {"BodyPoms", "Pom"}, {"BodyOther", "Other"},
     {"OtherBody", "Other"}, {"FaceClean", "Clean"}, {"FaceMustache", "Mustache"}, {"FaceGoatee", "Beard"},
     {"FeetPretty", "Standard"}, {"FeetRound", "Round"}, {"FeetOther", "Other"}, {"OtherFeet", "Other"},
     {"Tail", "Tail"}, {"Ears", "Ears"}, {"RegBlade", "R-Blade"}, {"StripBlade", "O-Blade"}, {"TimeOut", "Time Out"},
     {"Groomer", "Groomer"}, {"Breed", "Breed"}},
};

const bool registered =
    window_bench::registerListWindow("BM_OpenClientWindow", clientsDatabase, &frmClient::lvClients, kClientList,
                                     kClients, 3) &&
    window_bench::registerListWindow("BM_OpenPaymentHistoryWindow", clientsDatabase, &frmPaymentHistory::lvClients,
                                     kPaymentHistoryList, kClients, 3) &&
    window_bench::registerListWindow("BM_OpenPaymentsWindow", clientsDatabase, &frmPayments::lvClients,
                                     kPaymentsList, kOwing, 3) &&
    window_bench::registerListWindow("BM_OpenInvoiceWindow", clientsDatabase, &frmInvoice::lvClients, kInvoiceList,
                                     kClients, 3) &&
    window_bench::registerListWindow("BM_OpenUpdateGroomWindow", groomingDatabase, &frmUpdateGroom::lvGrooms,
                                     kGroomList, kGroomings, 3);

// The client list's fields, as the window's fill reads them.
const std::vector<const char*> kClientFields = [] {
    std::vector<const char*> fields;
    for (const plain::Cell& cell : kClientList.cells)
        fields.push_back(cell.field);
    return fields;
}();

const bool registeredFills =
    window_bench::registerListFill<kit::ReportList>(
        "BM_FillClientList", clientsDatabase, &kennel::Woofinch::LoadClients,
        [](kit::ReportList& list, ado::Recordset& records) { kit::addRows(list, records, kClientFields); },
        kClientList, 5) &&
    window_bench::registerListFill<billing::InvoiceClientList>(
        "BM_FillInvoiceList", clientsDatabase, &kennel::Woofinch::LoadInvoiceClients,
        &billing::InvoiceClientList::addClients, kInvoiceList, 5) &&
    window_bench::registerListFill<grooming::GroomList>("BM_FillGroomList", groomingDatabase,
                                                        &kennel::Woofinch::LoadGrooms, &grooming::GroomList::addGrooms,
                                                        kGroomList, 5);

const bool goals = bench::addGoals({
    {"BM_OpenClientWindow", "BM_OpenClientWindow_BareFill", 1.4},
    {"BM_OpenPaymentHistoryWindow", "BM_OpenPaymentHistoryWindow_BareFill", 1.65},
    {"BM_OpenPaymentsWindow", "BM_OpenPaymentsWindow_BareFill", 1.65},
    {"BM_OpenInvoiceWindow", "BM_OpenInvoiceWindow_BareFill", 1.1},
    {"BM_OpenUpdateGroomWindow", "BM_OpenUpdateGroomWindow_BareFill", 1.3, 100},
    {"BM_FillClientList", "BM_FillClientList_Plain", 0.95},
    {"BM_FillInvoiceList", "BM_FillInvoiceList_Plain", 0.6},
    {"BM_FillGroomList", "BM_FillGroomList_Plain", 0.65},
});

}  // namespace
