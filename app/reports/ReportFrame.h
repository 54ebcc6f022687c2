#pragma once
// The layout a report starts from: its definition's width, orientation and
// margins, the title and the page footer that all reports share, then the
// report's own layout.

#include "app/reports/ReportDefinitions.h"

namespace reports {

// The layout's name is the report's caption without the application title,
// fit for a file name. webAddress is the maker's web address that the page
// footer prints.
Layout buildLayout(const ReportDefinition& definition, const QString& webAddress);

}  // namespace reports
