#pragma once
// The two ways pages leave the program: a PDF file and a printer. Both draw
// each page through ReportPages::drawPage, as the preview does.

#include <QString>

class QPrinter;

namespace reports {

// The run time's printer error, which the printing windows answer with their box.
inline constexpr long kPrinterError = 482;

class ReportPages;

// Writes every page to a PDF file on Letter paper, titled with the layout's
// name. Throws RuntimeError when the file cannot be written.
void renderToPdf(const ReportPages& pages, const QString& path);

// Sets the printer's paper and orientation for the pages, and the document
// name to the layout's.
void preparePrinter(const ReportPages& pages, QPrinter& printer);

// Prints the pages the printer's range selects (all when none). Throws
// RuntimeError with kPrinterError when the printer does not take them.
void printPages(const ReportPages& pages, QPrinter& printer);

}  // namespace reports
