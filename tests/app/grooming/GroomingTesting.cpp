#include "tests/app/grooming/GroomingTesting.h"

#include "app/reports/DataReport.h"
#include "app/reports/Report.h"
#include "app/reports/ReportOutput.h"
#include "app/reports/ReportPreview.h"
#include "app/shell/modGlobal.h"
#include "tests/app/reports/ReportTesting.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>

namespace grooming_testing {

void GroomingWindowTest::SetUp()
{
    setInstallationFolder(QString::fromStdString(database.folder().string()));
    strCompany = QStringLiteral("Happy Tails Kennel");
    sngTaxRate = 0.08F;
    const char* insertClient = "INSERT INTO tblClients (CustID, FullName, LName, FName, HPhone) VALUES (?, ?, ?, ?, ?)";
    database.execute(insertClient, {"C-1", "Smith, Anna", "Smith", "Anna", "555-0101"});
    database.execute(insertClient, {"C-2", "Smith, Anna", "Smith", "Anna", "555-0202"});
    database.execute(insertClient, {"C-3", "Brown, Bob", "Brown", "Bob", ado::Null{}});
    area.resize(1400, 1000);
    area.show();
}

void GroomingWindowTest::TearDown()
{
    area.closeAllSubWindows();
    settle();
    for (const auto& definition : reports::definitions())
        reports::Report::release(definition.id);
    reports::DataReport::release();
    setInstallationFolder({});
    conRptData.reset();
    objWoofinch.reset();
    strCompany.clear();
    sngTaxRate = 0;
    settle();
}

std::unique_ptr<kennel::Woofinch> GroomingWindowTest::libraryObject() const
{
    return std::make_unique<kennel::Woofinch>(database.folder());
}

void GroomingWindowTest::fillValidAppointment()
{
    grooming::GroomingEditor& e = editor();
    e.cboBox[0]->setCurrentIndex(kFirstAnnaEntry);
    e.txtBox[0]->setText(QStringLiteral("Rex"));
    e.txtBox[30]->setText(QStringLiteral("Poodle"));
    e.txtBox[20]->setText(QStringLiteral("8:45"));
    e.optBox[1]->setChecked(true);
    e.txtBox[2]->setText(QStringLiteral("20"));
    e.txtBox[5]->setText(QStringLiteral("5"));
    e.txtBox[28]->setText(QStringLiteral("Kim"));
}

std::string GroomingWindowTest::stored(const std::string& key, const std::string& column)
{
    return database.scalar("SELECT " + column + " FROM tblGrooming WHERE GroomID = ?", {key});
}

QString GroomingWindowTest::previewText(reports::ReportId report, int* previews)
{
    settle();
    if (previews) {
        *previews = 0;
        for (QMdiSubWindow* child : area.subWindowList())
            *previews += qobject_cast<reports::ReportPreview*>(child->widget()) != nullptr;
    }
    const reports::Report* shown = reports::Report::find(report);
    if (!shown || !shown->preview())
        return {};
    const auto* preview = qobject_cast<reports::ReportPreview*>(shown->preview()->widget());
    const QString path = QString::fromStdString((database.folder() / "sheet.pdf").string());
    reports::renderToPdf(preview->pages(), path);
    return report_testing::pdfWords(path);
}

void GroomingWindowTest::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace grooming_testing
