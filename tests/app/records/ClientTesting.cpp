#include "tests/app/records/ClientTesting.h"

#include "app/reports/DataReport.h"
#include "app/reports/Report.h"
#include "app/reports/ReportOutput.h"
#include "app/reports/ReportPreview.h"
#include "app/shell/modGlobal.h"
#include "tests/app/reports/ReportTesting.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <fstream>
#include <iterator>

namespace client_testing {

void ClientWindowTest::SetUp()
{
    setInstallationFolder(QString::fromStdString(database.folder().string()));
    strCompany = QStringLiteral("Happy Tails Kennel");
    const char* insertVet = "INSERT INTO tblVets (VetID, VetName, Clinic) VALUES (?, ?, ?)";
    database.execute(insertVet, {"V-1", "Dr Zed", "Zed Animal Hospital"});
    database.execute(insertVet, {"V-2", "Dr Ames", "Ames Clinic"});
    area.resize(1400, 1000);
    area.show();
}

void ClientWindowTest::TearDown()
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
    settle();
}

std::unique_ptr<kennel::Woofinch> ClientWindowTest::libraryObject() const
{
    return std::make_unique<kennel::Woofinch>(database.folder());
}

void ClientWindowTest::insertClient(const StoredClient& c)
{
    database.execute("INSERT INTO tblClients (CustID, LName, FName, FullName, Add1, Add2, City, State, Zip, "
                     "HPhone, OPhone, Email, Notes, XtraText1, Vet) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {c.key, c.last, c.first, c.last + ", " + c.first, c.add1, c.add2, c.city, c.state, c.zip,
                      c.homePhone, c.otherPhone, c.email, c.notes, c.dayCare, c.vet});
}

std::string ClientWindowTest::stored(const std::string& key, const std::string& column)
{
    return database.scalar("SELECT " + column + " FROM tblClients WHERE CustID = ?", {key});
}

std::string ClientWindowTest::errorLog() const
{
    std::ifstream log(database.folder() / "error.log");
    return {std::istreambuf_iterator<char>(log), {}};
}

QStringList ClientWindowTest::columnTexts(const QTreeWidget* list, int column)
{
    QStringList texts;
    for (int index = 0; index < list->topLevelItemCount(); ++index)
        texts.append(list->topLevelItem(index)->text(column));
    return texts;
}

void ClientWindowTest::clickRow(QTreeWidget* list, const QString& key)
{
    const QList<QTreeWidgetItem*> found = list->findItems(key, Qt::MatchExactly, 0);
    ASSERT_EQ(found.size(), 1) << key.toStdString();
    list->scrollToItem(found.first());
    list->horizontalScrollBar()->setValue(0);
    // The row's first cell: the row as a whole is wider than the list.
    const QRect row = list->visualItemRect(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 5, row.center().y()));
}

void ClientWindowTest::clickHeader(QTreeWidget* list, int column)
{
    QHeaderView* header = list->header();
    list->horizontalScrollBar()->setValue(header->sectionPosition(column));
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

QString ClientWindowTest::datasheetWords(int* previews)
{
    settle();
    if (previews) {
        *previews = 0;
        for (QMdiSubWindow* child : area.subWindowList())
            *previews += qobject_cast<reports::ReportPreview*>(child->widget()) != nullptr;
    }
    const reports::Report* report = reports::Report::find(reports::ReportId::rptClient);
    if (!report || !report->preview())
        return {};
    const auto* preview = qobject_cast<reports::ReportPreview*>(report->preview()->widget());
    const QString path = QString::fromStdString((database.folder() / "datasheet.pdf").string());
    reports::renderToPdf(preview->pages(), path);
    return report_testing::pdfWords(path);
}

void ClientWindowTest::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace client_testing
