#include "app/reports/ReportOutput.h"

#include "app/kit/RuntimeError.h"
#include "app/reports/ReportPages.h"
#include "platform/ado/error.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <functional>

namespace reports {
namespace {

constexpr double kTwipsPerInch = 1440;

QPageLayout letterLayout(const ReportPages& pages)
{
    // The layouts place everything from the paper's edges, margins included.
    return QPageLayout(QPageSize(QPageSize::Letter),
                       pages.layout().orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

// Draws pages first..last (from 0) on a device whose page starts at the
// paper's corner; false when the device refuses a page.
bool drawPages(const ReportPages& pages, QPaintDevice& device, double dotsPerInch,
               const std::function<bool()>& newPage, int first, int last)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.scale(dotsPerInch / kTwipsPerInch, dotsPerInch / kTwipsPerInch);
    for (int index = first; index <= last; ++index) {
        if (index > first && !newPage())
            return false;
        pages.drawPage(painter, index);
    }
    return painter.end();
}

}  // namespace

void renderToPdf(const ReportPages& pages, const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(static_cast<int>(kTwipsPerInch));
    writer.setPageLayout(letterLayout(pages));
    writer.setCreator(QStringLiteral("Woofinch"));
    writer.setTitle(pages.layout().name);
    if (!drawPages(pages, writer, kTwipsPerInch, [&] { return writer.newPage(); }, 0,
                   pages.pageCount() - 1))
        throw RuntimeError(ado::kUnspecifiedError, "The file " + path.toStdString() + " cannot be written.");
}

void preparePrinter(const ReportPages& pages, QPrinter& printer)
{
    printer.setFullPage(true);
    // The job's name, the title of a PDF printed to file and the file the dialog offers.
    printer.setDocName(pages.layout().name);
    printer.setCreator(QStringLiteral("Woofinch"));
    printer.setPageLayout(letterLayout(pages));
}

void printPages(const ReportPages& pages, QPrinter& printer)
{
    int first = 0;
    int last = pages.pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, printer.fromPage() - 1);
        last = std::min(last, printer.toPage() - 1);
    }
    if (first > last)
        return;
    if (!drawPages(pages, printer, printer.resolution(), [&] { return printer.newPage(); }, first, last))
        throw RuntimeError(kPrinterError, "Printer error");
}

}  // namespace reports
