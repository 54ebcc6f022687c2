/*
 * Holds the fixed table of the seventeen report definitions, built once on first use and looked up
 * by ReportId. Each entry pairs a caption suffix, an orientation and a width in twips with the
 * command that supplies the rows, the frame of title and page footer, and the function that adds
 * the report's own sections. Frames come from two helpers for the usual shape, plus two fixed
 * frames: the invoice and receipt alone give the footer texts their own point sizes, and the
 * receipt alone lowers the footer rule, by 144 twips. buildLayout turns an entry into the Layout a
 * Report keeps.
 */
#include "app/reports/ReportDefinitions.h"

#include "app/reports/layouts/Layouts.h"

namespace reports {
namespace {

using C = Command;
using R = ReportId;
constexpr auto kLandscape = Orientation::Landscape;
constexpr auto kPortrait = Orientation::Portrait;

// The frames: title size, the edges the title and the footer's rule span, the
// page footer's height, and the two reports whose footers differ.
constexpr Frame listFrame(int left, int right, int footerHeight = 435)
{
    // List frames use a 15.75 point title, a footer rule at the footer's top and the report's own
    // font for both footer texts.
    return {15.75, left, right, footerHeight, 0, std::nullopt, std::nullopt};
}
constexpr Frame sheetFrame(double titlePoints, int left, int right, int footerHeight = 435)
{
    // Sheets differ from lists only in choosing the title size, 14.25 or 15.75 points.
    return {titlePoints, left, right, footerHeight, 0, std::nullopt, std::nullopt};
}
constexpr Frame kInvoiceFrame{15.75, 288, 10077, 435, 0, 6.0, 6.75};
constexpr Frame kReceiptFrame{14.25, 432, 10080, 435, 144, 6.0, 6.0};

}  // namespace

const std::array<ReportDefinition, kReportCount>& definitions()
{
    // definition() indexes this array by the enum's value and never reads the id member, so the
    // rows must stay in ReportId's order: rptOccupancy, the enum's sixth value (5), must be the
    // sixth row.
    static const std::array<ReportDefinition, kReportCount> table = {{
        {R::rptArrivalsToday, "rptArrivalsToday", "  -  Arrivals Due Today", kLandscape, 14000,
         C::cmdSchedToday, listFrame(144, 13680), layouts::rptArrivalsToday},
        {R::rptArrivals10Days, "rptArrivals10Days", "  -  Arrivals Due Next 10 Days", kLandscape, 14000,
         C::cmd10DaySchedule, listFrame(144, 13680), layouts::rptArrivals10Days},
        {R::rptArrivals30Days, "rptArrivals30Days", "  -  Arrivals Due Next 30 Days", kLandscape, 14000,
         C::cmd30DaySchedule, listFrame(144, 13680), layouts::rptArrivals30Days},
        {R::rptArrivals183Days, "rptArrivals183Days", "  -  Arrivals Due Next 6 Months", kLandscape, 14000,
         C::cmd183Schedule, listFrame(144, 13680), layouts::rptArrivals183Days},
        {R::rptArrivals365Days, "rptArrivals365Days", "  -  Arrivals Due Next 12 Months", kLandscape, 14000,
         C::cmd365YearSchedule, listFrame(144, 13680, 429), layouts::rptArrivals365Days},
        {R::rptOccupancy, "rptOccupancy", "  -  Current Occupancy List", kLandscape, 14000,
         C::cmdOccupancy, listFrame(144, 13536), layouts::rptOccupancy},
        {R::rptDayCareOnly, "rptDayCareOnly", "  -  Current Day Care Occupancy List", kLandscape, 14000,
         C::cmdDayCareOnly, listFrame(144, 13536), layouts::rptDayCareOnly},
        {R::rptGroomings, "rptGroomings", "  -  Grooming Reservations", kLandscape, 14000,
         C::cmgGrooming, listFrame(288, 13680, 445), layouts::rptGroomings},
        {R::rptAddressList, "rptAddressList", "  -  Client Address List", kLandscape, 14000,
         C::cmdAddressList, listFrame(288, 13680), layouts::rptAddressList},
        {R::rptVendors, "rptVendors", "  -  Vendor / Supplier Address List", kLandscape, 14000,
         C::cmdVendor, listFrame(288, 13968, 430), layouts::rptVendors},
        {R::rptPastDue, "rptPastDue", " - Accounts With Balance Due", kPortrait, 10620,
         C::cmdPastDue, sheetFrame(14.25, 288, 10233), layouts::rptPastDue},
        {R::rptInvoice, "rptInvoice", " - Invoice", kPortrait, 10620,
         C::cmdInvoice, kInvoiceFrame, layouts::rptInvoice},
        {R::rptProfile, "rptProfile", " - Animal Profile Data Sheet", kPortrait, 10620,
         C::cmdProfile, sheetFrame(15.75, 288, 10224), layouts::rptProfile},
        {R::rptReceipt, "rptReceipt", " - Payment Receipt", kPortrait, 10620,
         C::cmdReceipt, kReceiptFrame, layouts::rptReceipt},
        {R::rptClient, "rptClient", " - Client Datasheet", kPortrait, 10620,
         C::cmdCust, sheetFrame(14.25, 288, 10224), layouts::rptClient},
        {R::rptPaymentHistory, "rptPaymentHistory", " - Client Payment History", kPortrait, 10700,
         C::cmdPaymentHistory, sheetFrame(14.25, 288, 9795), layouts::rptPaymentHistory},
        {R::rptGroom, "rptGroom", " - Grooming Profile Data Sheet", kPortrait, 11000,
         C::cmdGroom, sheetFrame(15.75, 288, 10791, 447), layouts::rptGroom},
    }};
    // Built once and kept for the program's life, so Report can hold a reference to its entry as
    // definition_.
    return table;
}

const ReportDefinition& definition(ReportId id)
{
    // The reference points into the static table and stays valid after the Report that took it is
    // released.
    return definitions()[static_cast<std::size_t>(id)];
}

}  // namespace reports
