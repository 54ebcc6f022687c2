#pragma once
// The reports' own layouts, one file each. Each adds its heading, detail and
// totals to a layout that already holds the frame of its report.

#include "app/reports/ReportLayout.h"

namespace reports::layouts {

void rptProfile(Layout& layout);

}  // namespace reports::layouts
