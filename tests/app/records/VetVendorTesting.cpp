#include "tests/app/records/VetVendorTesting.h"

#include "app/kit/Hourglass.h"
#include "app/shell/modGlobal.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

namespace records_testing {

msgbox::Answer Boxes::present(const std::string& prompt, unsigned style, const std::string& title)
{
    hourglass.push_back(kit::hourglassShowing());
    return ScriptedMsgBox::present(prompt, style, title);
}

void RecordWindowTest::SetUp()
{
    setInstallationFolder(QString::fromStdString(database.folder().string()));
    area.resize(1400, 1000);
    area.show();
}

void RecordWindowTest::TearDown()
{
    area.closeAllSubWindows();
    settle();
    setInstallationFolder({});
    objWoofinch.reset();
    kit::showDefaultPointer();
}

std::unique_ptr<kennel::Woofinch> RecordWindowTest::libraryObject() const
{
    return std::make_unique<kennel::Woofinch>(database.folder());
}

void RecordWindowTest::insertVet(const StoredVet& v)
{
    database.execute("INSERT INTO tblVets (VetID, VetName, Clinic, Add1, Add2, City, State, Zip, OPhone, CPhone, "
                     "Email, Notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {v.key, v.name, v.clinic, v.add1, v.add2, v.city, v.state, v.zip, v.office, v.other, v.email,
                      v.notes});
}

void RecordWindowTest::insertVendor(const StoredVendor& v)
{
    database.execute("INSERT INTO tblVendor (VendorID, Vendor, Add1, Add2, City, State, Zip, Country, Phone1, "
                     "Phone2, Phone3, Email, WebURL, Contact, Notes) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {v.key, v.name, v.add1, v.add2, v.city, v.state, v.zip, v.country, v.phone1, v.phone2, v.fax,
                      v.email, v.web, v.contact, v.notes});
}

std::string RecordWindowTest::stored(const std::string& table, const std::string& keyColumn, const std::string& key,
                                     const std::string& column)
{
    return database.scalar("SELECT " + column + " FROM " + table + " WHERE " + keyColumn + " = ?", {key});
}

void RecordWindowTest::expectLastBox(const std::string& prompt, unsigned style, const std::string& title)
{
    const testing_support::ShownBox& box = boxes.last();
    EXPECT_EQ(box.prompt, prompt);
    EXPECT_EQ(box.style, style) << prompt;
    EXPECT_EQ(box.title, title) << prompt;
}

void RecordWindowTest::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList RecordWindowTest::columnTexts(const QTreeWidget* list, int column)
{
    QStringList texts;
    for (int index = 0; index < list->topLevelItemCount(); ++index)
        texts.append(list->topLevelItem(index)->text(column));
    return texts;
}

void RecordWindowTest::clickRow(QTreeWidget* list, const QString& key)
{
    const QList<QTreeWidgetItem*> found = list->findItems(key, Qt::MatchExactly, 0);
    ASSERT_EQ(found.size(), 1) << key.toStdString();
    list->scrollToItem(found.first());
    list->horizontalScrollBar()->setValue(0);
    const QRect row = list->visualItemRect(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 5, row.center().y()));
}

void RecordWindowTest::clickHeader(QTreeWidget* list, int column)
{
    QHeaderView* header = list->header();
    list->horizontalScrollBar()->setValue(header->sectionPosition(column));
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

}  // namespace records_testing
