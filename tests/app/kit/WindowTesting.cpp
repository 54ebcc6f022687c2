/*
 * Supplies the shared fixture for window tests. SetUp points the program's installation folder at
 * the temporary database and shows a 1400 x 1000 MDI area. open, in the header, shows windows
 * through kit::ChildWindows with a fresh library object over that folder. TearDown closes every
 * subwindow, releases the reports and resets the globals that the tests touch. Boxes records, for
 * each scripted message box, whether the hourglass was showing as it appeared. previewWords
 * renders a report's preview to a PDF in the database folder and reads back its words.
 */
#include "tests/app/kit/WindowTesting.h"

#include "app/kit/Hourglass.h"
#include "app/reports/DataReport.h"
#include "app/reports/Report.h"
#include "app/reports/ReportOutput.h"
#include "app/reports/ReportPreview.h"
#include "app/shell/modGlobal.h"
#include "tests/app/reports/ReportTesting.h"

#include <QCoreApplication>
#include <QMdiSubWindow>

namespace window_testing {

msgbox::Answer Boxes::present(const std::string& prompt, unsigned style, const std::string& title)
{
    // Recorded before the scripted answer is given, so hourglass[i] belongs to the i-th box
    // presented.
    hourglass.push_back(kit::hourglassShowing());
    return ScriptedMsgBox::present(prompt, style, title);
}

void WindowTest::SetUp()
{
    setInstallationFolder(QString::fromStdString(database.folder().string()));
    strCompany = QStringLiteral("Happy Tails Kennel");
    area.resize(1400, 1000);
    area.show();
}

void WindowTest::TearDown()
{
    area.closeAllSubWindows();
    // Closed frames are only deleted by deferred deletion, so this deletes them before the reports
    // are released.
    settle();
    for (const auto& definition : reports::definitions())
        reports::Report::release(definition.id);
    reports::DataReport::release();
    setInstallationFolder({});
    conRptData.reset();
    objWoofinch.reset();
    strCompany.clear();
    sngTaxRate = 0;
    sngDayCareFee = 0;
    kit::showDefaultPointer();
    settle();
}

std::unique_ptr<kennel::Woofinch> WindowTest::libraryObject() const
{
    return std::make_unique<kennel::Woofinch>(database.folder());
}

QString WindowTest::previewWords(reports::ReportId id, int* previews)
{
    // Runs pending deletions first, so previews that were closed are not counted.
    settle();
    if (previews) {
        *previews = 0;
        for (QMdiSubWindow* child : area.subWindowList())
            *previews += qobject_cast<reports::ReportPreview*>(child->widget()) != nullptr;
    }
    const reports::Report* report = reports::Report::find(id);
    // No report, or a report with no open preview, gives an empty string instead of a render.
    if (!report || !report->preview())
        return {};
    const auto* preview = qobject_cast<reports::ReportPreview*>(report->preview()->widget());
    // Each call overwrites the same preview.pdf in the database folder.
    const QString path = QString::fromStdString((database.folder() / "preview.pdf").string());
    reports::renderToPdf(preview->pages(), path);
    return report_testing::pdfWords(path);
}

void WindowTest::settle()
{
    // Only DeferredDelete events are sent; other posted events stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void addOneOpenReservation(testing_support::TempDatabase& database)
{
    database.execute("INSERT INTO tblClients (CustID, FullName, LName, FName) VALUES ('C-1', 'Smith, Jane', "
             "'Smith', 'Jane')");
    database.execute("INSERT INTO tblVets (VetID, VetName) VALUES ('V-1', 'Dr Ames')");
    database.execute("INSERT INTO tblBookings (BookingID, Client, CustID, ArriveDate, DepartDate, Departed) "
             "VALUES ('B-1', 'Smith, Jane', 'C-1', datetime('now', 'localtime', '-1 day'), "
             "datetime('now', 'localtime', '+3 days'), 'NO')");
}

}  // namespace window_testing
