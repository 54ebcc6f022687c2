/*
 * Describes the main window's menu bar as a constant table that frmMain turns into QMenus and
 * QActions. The window, report and command helpers fill an Item for each of the three kinds of
 * entry, and probe pairs a RefreshFiles code with the warning shown when that code reads no rows.
 * menuBar builds the table on its first call and hands out the same vector afterwards, so
 * references to its items stay valid for the whole run. frmMain runs an item's probes in order and
 * opens the item's window or report only when every probe found rows.
 */
#include "app/shell/MainMenu.h"

#include "library/Woofinch.h"

namespace mainmenu {
namespace {

using A = Action;
using R = reports::ReportId;

// The warnings, each ending with one blank.
constexpr const char* kNoClients = "No Client Records Were Found! ";
// The "\r\n\r\n" puts an empty line between the notice and the instruction in the message box.
// kNoClientsToGroom is shared by the Add and the Update grooming items, so both show the same
// wording.
constexpr const char* kNoClientsToBook =
    "No Client Records Were Found! \r\n\r\nAdd the Client record before booking the reservation! ";
constexpr const char* kNoClientsToGroom =
    "No Client Records Were Found! \r\n\r\nAdd the Client record before adding a Grooming reservation! ";
constexpr const char* kNoVetsToBook =
    "No Veterinarian Records Were Found! \r\n\r\nAdd Veterinarian records before booking reservations! ";
// Several items share kNoPayments, kNoBalanceDue and kNoClientList, so changing one of these texts
// changes the warning for every item that uses it.
constexpr const char* kNoPayments = "No Payment Records Were Found! ";
constexpr const char* kNoBalanceDue = "No Accounts with a Balance Due were found! ";
constexpr const char* kNoClientList = "No Client Records were found! ";

// warningEnd defaults to null, which makes an undated warning. Passing it makes frmMain put
// yesterday's short date between warning and warningEnd. Only the occupancy report passes one.
constexpr Probe probe(std::uint8_t code, const char* warning, const char* warningEnd = nullptr)
{
    return {code, warning, warningEnd};
}

// Both probes default to code 0, which frmMain reads as "no probe". With only one probe given, the
// empty second slot stops the probe loop after the first. report and hidden keep their defaults.
Item window(const char* name, const char* caption, const char* target, Probe first = {}, Probe second = {})
{
    // The designated initializers follow Item's field order (probes before window), as C++20
    // requires.
    return {.name = name, .caption = caption, .action = A::OpenWindow, .probes = {first, second}, .window = target};
}

// A report item always has exactly one probe; its second slot and its window stay empty. Every
// call here passes OpenListReport or OpenArrivals, and that choice decides how frmMain opens the
// report.
Item report(const char* name, const char* caption, Action action, R target, Probe only)
{
    return {.name = name, .caption = caption, .action = action, .probes = {only}, .report = target};
}

// No probes and no target, so frmMain's run acts on the Action value alone.
Item command(const char* name, const char* caption, Action action)
{
    return {.name = name, .caption = caption, .action = action};
}

}  // namespace

// The function-local static is built once, on first use, and is never changed afterwards.
// frmMain's menu actions hold references to its Items, and those references depend on the vector
// living until the program ends.
const std::vector<Menu>& menuBar()
{
    using namespace kennel;
    // Each entry gives the object name, the caption ('&' marks the access key), whether separators
    // go between items, the items, and optionally listsWindows. Only the Utilities menu has no
    // separators. Its Remove Users item is written out in full so that it can set hidden, which
    // keeps that action invisible and disabled. Only the Windows menu sets listsWindows, so
    // frmMain appends the open child windows to it.
    static const std::vector<Menu> menus = {
        {"mnuFile", "&File", true, {
            window("mnuFileAddBooking", "Add Boarding Reservation", "frmAddBooking",
                   probe(rfClients, kNoClientsToBook), probe(rfVets, kNoVetsToBook)),
            window("mnuFileAddGrooming", "Add Grooming Reservation", "frmAddGroom",
                   probe(rfClients, kNoClientsToGroom)),
            window("mnuFileAddCustomer", "Add Client Record", "frmAddCustomer"),
            window("mnuFileAddVendor", "Add Vendor / Supplier Record", "frmAddVendor"),
            window("MnuFileAddVet", "Add Veterinarian Record", "frmAddVet"),
            command("mnuFileExit", "e&Xit", A::Exit),
        }},
        {"mnuConfig", "&Utilities", false, {
            window("mnuConfigProfile", "Update Business Profile and Tax Rate", "frmConfig"),
            {.name = "mnuConfigRemoveUsers", .caption = "Remove Users", .action = A::OpenWindow,
             .probes = {probe(rfUsers, "No User Records Were Found! ")}, .window = "frmDeleteUsers",
             .hidden = true},
        }},
        {"mnuManage", "&Manage Accounts", true, {
            window("mnuManageClients", "Update / Delete Client Records", "frmEditCustomer",
                   probe(rfClients, kNoClients)),
            window("mnuUtilsUpdateBooking", "Update / Print / Delete Boarding Reservations", "frmUpdateBooking",
                   probe(rfOpenBookings, "No Booking Reservation Records Were Found! ")),
            window("mnuManageUpdaterGrooming", "Update / Print / Delete Grooming Reservations", "frmUpdateGroom",
                   probe(rfClients, kNoClientsToGroom), probe(rfGroomings, "No Grooming Records Were Found! ")),
            window("mnuManagerVendors", "Update / Delete Vendor / Supplier Records", "frmUpdateVendor",
                   probe(rfVendors, "No Vendor Records Were Found! ")),
            window("mnuManageVets", "Update Veterinarian Records", "frmEditVet",
                   probe(rfVets, "No Veterinarian Records Were Found! ")),
            window("mnuManageBookings", "Delete Advance Booking Reservations", "frmBookings",
                   probe(rfAdvanceBookings, "No Advance Booking Records Were Found! ")),
        }},
        {"mnuBilling", "&Account Billing", true, {
            window("mnuBillingInvoice", "Create Client Invoice Statement", "frmInvoice",
                   probe(rfClients, "No Client accounts were found! ")),
            window("mnuBillingPaymentsPastDue", "Receive Payments / Process Credit Cards", "frmPayments",
                   probe(rfBalanceDue, kNoBalanceDue)),
            window("mnuConfigRemoveInvoices", "Delete Invoice Records", "frmDeleteInvoices",
                   probe(rfInvoices, "No Invoice Records Were Found! ")),
            window("mnuConfigDeletepayments", "Delete Payment Records", "frmDeletePayments",
                   probe(rfPayments, kNoPayments)),
            window("mnuConfigPaymentHistory", "Client Payment History", "frmPaymentHistory",
                   probe(rfPayments, kNoPayments)),
            report("mnuReportsBalanceDue", "Balance Due Accounts", A::OpenListReport, R::rptPastDue,
                   probe(rfBalanceDue, kNoBalanceDue)),
        }},
        {"mnuReports", "&Reports", true, {
            report("mnuReportsCurrentOccupancy", "Current Boarding Occupancy", A::OpenListReport, R::rptOccupancy,
                   probe(rfOpenBookings, "No Records with a depart date later than ", " were found! ")),
            report("mnuReportsGroomingOnly", "Current Grooming Reservations", A::OpenListReport, R::rptGroomings,
                   probe(rfCurrentGroomings, "No current or advance Grooming Reservations were found! ")),
            report("mnuReportsArrivalsToday", "Boarding Arrivals Today", A::OpenArrivals, R::rptArrivalsToday,
                   probe(rfArrivalsToday, "No Arrivals Scheduled For Today! ")),
            report("mnuReportsArrivalsNextTenDays", "Boarding Arrivals Next 10 Days", A::OpenArrivals,
                   R::rptArrivals10Days, probe(rfArrivals10Days, "No Arrivals Scheduled For Next 10 Days! ")),
            report("mnuReportsArrivalsNextThirtyDays", "Boarding Arrivals Next 30 Days", A::OpenArrivals,
                   R::rptArrivals30Days, probe(rfArrivals30Days, "No Arrivals Scheduled For Next 30 Days! ")),
            report("mnuReportsArrivalsNext6Months", "Boarding Arrivals Next 6 Months", A::OpenArrivals,
                   R::rptArrivals183Days, probe(rfArrivals183Days, "No Arrivals Scheduled For Next 6 Months! ")),
            // The probe looks 366 days ahead and the report 365: a booking arriving on
            // the 366th day opens the report with no rows.
            report("mnuReportsArrivalsNext12Months", "Boarding Arrivals Next 12 Months", A::OpenArrivals,
                   R::rptArrivals365Days, probe(rfArrivals366Days, "No Arrivals Scheduled For Next 12 Months! ")),
            report("mnuReportsDayCareOnly", "Day Care Only Occupancy", A::OpenListReport, R::rptDayCareOnly,
                   probe(rfDayCareBookings, "No Records with current pets in day care were found! ")),
            window("mnuReportsClientDatasheets", "Client Profile Datasheets", "frmClient",
                   probe(rfClients, kNoClientList)),
            report("mnuReportsClientAddressList", "Client Address / Email List", A::OpenListReport,
                   R::rptAddressList, probe(rfClients, kNoClientList)),
            report("mnuReportsVendorList", "Vendor Address / Email List", A::OpenListReport, R::rptVendors,
                   probe(rfVendors, "No Vendor records were found! ")),
        }},
        {"mnuWindows", "&Windows", true, {
            command("mnuWindowcascade", "Cascade", A::Cascade),
            command("mnuWindowV", "Tile Vertically", A::TileVertically),
            command("mnuWindowH", "Tile Horizontally", A::TileHorizontally),
            command("mnuWindowArrangeIcons", "Arrange Icons", A::ArrangeIcons),
        }, true},
        {"mnuHelp", "&Help", true, {
            command("mnuHelpShowHelp", "Woofinch Help", A::ShowHelp),
            command("mnuHelpMarshfen", "Visit Marshfen", A::VisitHomePage),
            command("mnuHelpAbout", "About Woofinch", A::ShowAbout),
        }},
    };
    // Every call returns a reference to the same vector, never a copy.
    return menus;
}

}  // namespace mainmenu
