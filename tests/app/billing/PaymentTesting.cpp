#include "tests/app/billing/PaymentTesting.h"

#include "app/kit/ReportList.h"
#include "app/reports/DataReport.h"
#include "app/reports/Report.h"
#include "app/shell/modGlobal.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

namespace payment_testing {

void PaymentTest::SetUp()
{
    setInstallationFolder(QString::fromStdString(database.folder().string()));
    strCompany = QStringLiteral("Happy Tails Kennel");
    database.execute("INSERT INTO tblConfig (Company, Add1, Add2, City, State, Zip) VALUES (?, ?, ?, ?, ?, ?)",
                     {"Happy Tails Kennel", "1 Kennel Road", "Unit 2", "Springfield", "IL", "62701"});
    const char* insertClient = "INSERT INTO tblClients (CustID, FullName, LName, FName, Add1, Add2, City, State, "
                               "Zip, BalDue, TotalPaid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    database.execute(insertClient, {"C-1", "Smith, Jane", "Smith", "Jane", "12 Elm St", "Apt 4", "Dayton", "OH",
                                    "45402", 40.0, 10.0});
    database.execute(insertClient, {"C-2", "Brown, Bob", "Brown", "Bob", "9 Oak Ave", ado::Null{}, "Akron", "OH",
                                    "44301", 25.5, 0.0});
    database.execute(insertClient, {"C-3", "Zed, Zoe", "Zed", "Zoe", ado::Null{}, ado::Null{}, ado::Null{},
                                    ado::Null{}, ado::Null{}, 0.0, 0.0});
    area.resize(1400, 1000);
    area.show();
}

void PaymentTest::TearDown()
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

std::unique_ptr<kennel::Woofinch> PaymentTest::libraryObject() const
{
    return std::make_unique<kennel::Woofinch>(database.folder());
}

frmPayments* PaymentTest::open()
{
    window = windows.show<frmPayments>([this] { return libraryObject(); });
    return window;
}

void PaymentTest::clickRow(QTreeWidget* list, const QString& key)
{
    const QList<QTreeWidgetItem*> found = list->findItems(key, Qt::MatchExactly, 0);
    ASSERT_EQ(found.size(), 1) << key.toStdString();
    list->scrollToItem(found.first());
    list->horizontalScrollBar()->setValue(0);
    const QRect row = list->visualItemRect(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 5, row.center().y()));
}

void PaymentTest::pay(const QString& key, const QString& amount, int type)
{
    clickRow(window->lvClients, key);
    window->txtBox->setText(amount);
    if (type >= 0)
        window->optPayment[type]->setChecked(true);
    window->cmdSave->click();
}

bool PaymentTest::windowOpen() const
{
    return windows.find<frmPayments>() != nullptr;
}

void PaymentTest::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace payment_testing
