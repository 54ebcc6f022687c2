#pragma once
// The seventeen reports as data: what each applies when its instance starts
// (caption, orientation, width), the command it reads, the frame it shares
// with the others (title, page footer) and its own layout.

#include "app/reports/DataReport.h"
#include "app/reports/ReportLayout.h"

#include <array>
#include <optional>

namespace reports {

enum class ReportId {
    rptArrivalsToday,
    rptArrivals10Days,
    rptArrivals30Days,
    rptArrivals183Days,
    rptArrivals365Days,
    rptOccupancy,
    rptDayCareOnly,
    rptGroomings,
    rptAddressList,
    rptVendors,
    rptPastDue,
    rptInvoice,
    rptProfile,
    rptReceipt,
    rptClient,
    rptPaymentHistory,
    rptGroom,
};
inline constexpr std::size_t kReportCount = 17;

// The frame every report shares: the title "%i" across [left, right] at the
// top of the page header; the page footer's rule, the maker's web address at
// the left and "Woofinch" centred.
struct Frame {
    double titlePoints = 15.75;
    int left = 288;
    int right = 0;
    int pageFooterHeight = 435;
    int footerRuleTop = 0;
    std::optional<double> webAddressPoints;  // none: the report's font
    std::optional<double> productPoints;
};

struct ReportDefinition {
    ReportId id;
    const char* name;     // "rptProfile"
    const char* caption;  // what follows the application title in the window caption
    Orientation orientation;
    int width;            // twips
    Command command;
    Frame frame;
    // Adds the report's own heading, detail and totals to the frame; null
    // while the report has only its frame.
    void (*body)(Layout&);
};

const ReportDefinition& definition(ReportId id);
// Every report, in the order above.
const std::array<ReportDefinition, kReportCount>& definitions();

}  // namespace reports
