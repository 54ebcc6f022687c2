#pragma once
// The reports' own layouts, one file each. Each adds its heading, detail and
// totals to a layout that already holds the frame of its report.

#include "app/reports/ReportLayout.h"

namespace reports::layouts {

void rptArrivalsToday(Layout& layout);
void rptArrivals10Days(Layout& layout);
void rptArrivals30Days(Layout& layout);
void rptArrivals183Days(Layout& layout);
void rptArrivals365Days(Layout& layout);
void rptOccupancy(Layout& layout);
void rptDayCareOnly(Layout& layout);
void rptGroomings(Layout& layout);
void rptAddressList(Layout& layout);
void rptVendors(Layout& layout);
void rptPastDue(Layout& layout);
void rptInvoice(Layout& layout);
void rptProfile(Layout& layout);
void rptPaymentHistory(Layout& layout);
void rptClient(Layout& layout);
void rptGroom(Layout& layout);
void rptReceipt(Layout& layout);

}  // namespace reports::layouts
