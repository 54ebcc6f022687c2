#pragma once
// The layout a report starts from: its definition's width, orientation and
// margins, the title and the page footer that all reports share, then the
// report's own layout.

#include "app/reports/ReportDefinitions.h"

namespace reports {

// webAddress is the maker's web address that the page footer prints.
Layout buildLayout(const ReportDefinition& definition, const QString& webAddress);

}  // namespace reports
