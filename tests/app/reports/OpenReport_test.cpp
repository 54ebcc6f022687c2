// OpenReport in the main window's MDI area: instances, previews, failures.

#include "app/reports/DataReport.h"
#include "app/reports/OpenReport.h"
#include "app/reports/Report.h"
#include "app/reports/ReportOutput.h"
#include "app/reports/ReportPages.h"
#include "app/reports/ReportPreview.h"
#include "app/shell/modGlobal.h"
#include "tests/app/reports/ReportTesting.h"
#include "tests/support/ScriptedMsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

using namespace reports;
using report_testing::ReportTest;

namespace {

// Tests OpenReport showing reports as sub-windows of a QMdiArea made fresh for each test. The
// tests check captions, how instances are reused or replaced, the shared report connection
// conRptData, failure paths, PDF titles, printing from the preview and the printer error box.
// previews() flushes deferred deletes before listing sub-windows, so closed previews drop out of
// the list. previewText() renders the one shown preview's pages to a PDF and reads back its words.
class OpenReportTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        area = std::make_unique<QMdiArea>();
        area->resize(1200, 900);
    }
    void TearDown() override
    {
        ReportTest::TearDown();
        // Destroying the area also deletes any preview sub-windows still in it.
        area.reset();
    }

    // The previews left once closed ones are gone.
    QList<QMdiSubWindow*> previews()
    {
        // Closed sub-windows are removed with deferred deletion; posting DeferredDelete now
        // removes them before the list is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return area->subWindowList();
    }

    // The text of the preview shown in the area.
    QString previewText()
    {
        const auto shown = previews();
        // Exactly one preview is expected; with none it returns empty text after recording the
        // failure.
        EXPECT_EQ(shown.size(), 1);
        if (shown.isEmpty())
            return {};
        const auto* preview = qobject_cast<ReportPreview*>(shown.front()->widget());
        const QString path = outputFile(QStringLiteral("preview.pdf"));
        renderToPdf(preview->pages(), path);
        return report_testing::pdfWords(path);
    }

    void book(const QString& id, const QString& pet)
    {
        // Only the ID, pet and today's arrival date are filled, which is enough for the profile
        // report to find the row.
        database.execute("INSERT INTO tblBookings (BookingID, PetName, ArriveDate) VALUES (?, ?, ?)",
                         {id.toStdString(), pet.toStdString(), ado::DateTime::today()});
    }

    std::unique_ptr<QMdiArea> area;
};

}  // namespace

TEST_F(OpenReportTest, EveryReportOpensOverItsCommandWithItsCaption)
{
    for (const auto& report : definitions()) {
        SCOPED_TRACE(report.name);
        // Every report is opened in the single-record form under the key "K-1"; a failure's
        // description is shown if the open fails.
        const auto failure = OpenReport(area.get(), report.id, QStringLiteral("K-1"), kSingleRecord);
        ASSERT_FALSE(failure) << failure->description();
        const QMdiSubWindow* preview = Report::find(report.id)->preview();
        ASSERT_NE(preview, nullptr);
        const QString caption = preview->windowTitle();
        // Landscape captions put two spaces on each side of the dash, portrait ones put one.
        EXPECT_TRUE(caption.startsWith(report.orientation == Orientation::Landscape
                                           ? QLatin1String("Woofinch  -  ")
                                           : QLatin1String("Woofinch - ")))
            << caption.toStdString();
        EXPECT_TRUE(caption.endsWith(QString::fromLatin1(report.caption).trimmed()));
    }
    // One preview per report, since each report's open leaves its own.
    EXPECT_EQ(previews().size(), static_cast<int>(kReportCount));
    // The wait cursor must be restored after every open.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OpenReportTest, OpeningAgainLeavesOnePreviewWithFreshRowsAndANewInstance)
{
    book(QStringLiteral("B-1"), QStringLiteral("Rex"));
    ASSERT_FALSE(OpenReport(area.get(), ReportId::rptProfile, QStringLiteral("B-1"), kSingleRecord));
    EXPECT_TRUE(previewText().contains(QLatin1String("Rex")));

    database.execute("UPDATE tblBookings SET PetName = 'Max'");
    // Changes both the row and the business name before reopening; the new preview must show both,
    // so the command re-ran and the instance is new.
    strCompany = QStringLiteral("Waggy Inn");
    ASSERT_FALSE(OpenReport(area.get(), ReportId::rptProfile, QStringLiteral("B-1"), kSingleRecord));
    const QString text = previewText();
    EXPECT_TRUE(text.contains(QLatin1String("Max")));
    EXPECT_FALSE(text.contains(QLatin1String("Rex")));
    EXPECT_TRUE(text.contains(QLatin1String("Waggy Inn")));
}

TEST_F(OpenReportTest, ArrivalSchedulesKeepTheInstanceOfTheirFirstOpening)
{
    // Arrival schedule form; a second open after changing strCompany must return the same instance
    // with its first title and leave only one preview.
    OpenReport(area.get(), ReportId::rptArrivalsToday, {}, kArrivalSchedule);
    const Report* first = Report::find(ReportId::rptArrivalsToday);
    strCompany = QStringLiteral("Waggy Inn");
    OpenReport(area.get(), ReportId::rptArrivalsToday, {}, kArrivalSchedule);
    EXPECT_EQ(Report::find(ReportId::rptArrivalsToday), first);
    EXPECT_EQ(first->title(), QLatin1String("Happy Tails Kennel"));
    EXPECT_EQ(previews().size(), 1);
    EXPECT_TRUE(previewText().contains(QLatin1String("Happy Tails Kennel")));

    // The list form starts a new instance with the business name of the moment.
    OpenReport(area.get(), ReportId::rptOccupancy);
    OpenReport(area.get(), ReportId::rptOccupancy);
    EXPECT_EQ(Report::find(ReportId::rptOccupancy)->title(), QLatin1String("Waggy Inn"));
}

TEST_F(OpenReportTest, StartStoresANewUnopenedConnectionAndEndReleasesIt)
{
    // No connection before the first open; after it, one exists but is not open.
    EXPECT_EQ(conRptData, nullptr);
    OpenReport(area.get(), ReportId::rptPastDue);
    ASSERT_NE(conRptData, nullptr);
    EXPECT_FALSE(conRptData->isOpen());
    const ado::Connection* first = conRptData.get();

    OpenReport(area.get(), ReportId::rptVendors);
    // Each open stores a new connection in place of the last one.
    EXPECT_NE(conRptData.get(), first);

    // Closing a preview unloads its report; the instance and conRptData stay.
    Report::find(ReportId::rptVendors)->preview()->close();
    EXPECT_EQ(previews().size(), 1);
    EXPECT_NE(Report::find(ReportId::rptVendors), nullptr);
    EXPECT_NE(conRptData, nullptr);

    // The first report to end releases it, and its own preview closes.
    Report::release(ReportId::rptPastDue);
    EXPECT_EQ(conRptData, nullptr);
    EXPECT_TRUE(previews().isEmpty());
}

TEST_F(OpenReportTest, AFailingStepShowsNoReportAndOnlyTheTrappingFormTellsIt)
{
    // With the database file gone, every step that reads it fails.
    std::filesystem::remove(database.file());
    // The list form reports no failure and shows nothing; only the single-record form returns the
    // error, as kUnspecifiedError.
    EXPECT_FALSE(OpenReport(area.get(), ReportId::rptOccupancy));
    EXPECT_TRUE(previews().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const auto failure = OpenReport(area.get(), ReportId::rptProfile, QStringLiteral("B-1"), kSingleRecord);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number(), ado::kUnspecifiedError);
    EXPECT_TRUE(previews().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OpenReportTest, EveryPdfIsTitledWithTheReportsName)
{
    const struct {
        ReportId id;
        const char* name;
    } cases[] = {
        {ReportId::rptAddressList, "Client Address List"},
        {ReportId::rptVendors, "Vendor - Supplier Address List"},
        {ReportId::rptPastDue, "Accounts With Balance Due"},
        {ReportId::rptInvoice, "Invoice"},
    };
    // The PDF title is the report's name, which for the vendor list differs from its printed
    // heading.
    for (const auto& [id, name] : cases) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(OpenReport(area.get(), id, QStringLiteral("K-1"), kSingleRecord));
        const QString path = outputFile(QStringLiteral("report.pdf"));
        renderToPdf(Report::named(id), path);
        EXPECT_EQ(report_testing::pdfTitle(path), QLatin1String(name));
    }
}

TEST_F(OpenReportTest, PrintingToAFileFromThePreviewNamesTheJobAndTheFileAfterTheReport)
{
    ASSERT_FALSE(OpenReport(area.get(), ReportId::rptAddressList));
    auto* preview = qobject_cast<ReportPreview*>(Report::find(ReportId::rptAddressList)->preview()->widget());
    ASSERT_NE(preview, nullptr);

    // The user picks the dialog's PDF printer and a file, and prints.
    const QString path = outputFile(QStringLiteral("printed.pdf"));
    QString jobName;
    // singleShot(0) fires once the modal print dialog's event loop is running. It takes the last
    // printer entry, sets the file and presses OK; if a widget is missing it rejects the dialog
    // first so the dialog's exec returns before FAIL.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The name the dialog offers the file under ("Client Address List.pdf").
        jobName = dialog->printer()->docName();
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!printers || !file || !buttons) {
            dialog->reject();
            FAIL() << "the print dialog has no file printer";
        }
        printers->setCurrentIndex(printers->count() - 1);
        file->setText(path);
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    // Pressing Print opens the dialog modally; the timer above fills it in and accepts it.
    for (auto* button : preview->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("&Print..."))
            button->click();

    EXPECT_EQ(jobName, QLatin1String("Client Address List"));
    EXPECT_EQ(report_testing::pdfTitle(path), QLatin1String("Client Address List"));
}

TEST_F(OpenReportTest, PrinterErrorBox)
{
    testing_support::ScriptedMsgBox boxes;
    // Every scripted box is answered with its default button, so showPrinterErrorBox returns
    // without blocking.
    boxes.answerDefault();
    showPrinterErrorBox();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, "Make sure your printer is ON and has paper! ");
    EXPECT_EQ(boxes.last().style, unsigned{msgbox::vbCritical});
    EXPECT_EQ(boxes.last().title, "Printer Error");
}
