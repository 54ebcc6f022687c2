#include "tests/app/boarding/BookingListTesting.h"

#include "app/reports/Report.h"
#include "app/reports/ReportOutput.h"
#include "app/reports/ReportPreview.h"
#include "tests/app/reports/ReportTesting.h"

#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

namespace booking_testing {

void BookingListTest::TearDown()
{
    updateWindow = nullptr;
    BookingWindowTest::TearDown();
}

void BookingListTest::insertBooking(const StoredBooking& b)
{
    const ado::DateTime today = ado::DateTime::today();
    database.execute(
        "INSERT INTO tblBookings (BookingID, Client, CustID, Breed, Sex, Age, PetName, DogCat, Vet, AgvAnimals, "
        "AgvPeople, Bites, Hyper, Shy, Attention, Friendly, Seperate, DayCare, ArriveDate, ArriveTime, DepartDate, "
        "DepartTime, Medication, Feed, BookedBy, RunCage, XtraText1, Rabies, Parvo, Distemper, Bordetella, "
        "Heartworm, Fecal, XtraSng2, Notes, Departed) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'YES', 'NO', 'NO', 'YES', 'NO', 'NO', 'YES', 'NO', ?, ?, ?, ?, ?, "
        "'Half a pill', 'Two cups', 'Ann', ?, ?, 'YES', 'NO', 'YES', 'NO', 'YES', 'NO', ?, 'Afraid of thunder', ?)",
        {b.key, b.client, b.custId, b.breed, b.sex, b.age, b.pet, b.type, b.vet, b.dayCare,
         today.addDays(b.arriveInDays), b.arriveTime, today.addDays(b.departInDays), b.departTime, b.runCage, b.vacs,
         b.fee ? ado::Variant(*b.fee) : ado::Variant(ado::Null{}), b.departed});
}

std::string BookingListTest::stored(const std::string& key, const std::string& column)
{
    return database.scalar("SELECT " + column + " FROM tblBookings WHERE BookingID = ?", {key});
}

frmUpdateBooking* BookingListTest::openUpdate()
{
    updateWindow = windows.show<frmUpdateBooking>([this] { return libraryObject(); });
    return updateWindow;
}

bool BookingListTest::updateWindowOpen()
{
    settle();
    return windows.find<frmUpdateBooking>() != nullptr;
}

QStringList BookingListTest::columnTexts(const QTreeWidget* list, int column)
{
    QStringList texts;
    for (int index = 0; index < list->topLevelItemCount(); ++index)
        texts.append(list->topLevelItem(index)->text(column));
    return texts;
}

void BookingListTest::clickRow(QTreeWidget* list, const QString& key)
{
    const QList<QTreeWidgetItem*> found = list->findItems(key, Qt::MatchExactly, 0);
    ASSERT_EQ(found.size(), 1) << key.toStdString();
    list->scrollToItem(found.first());
    list->horizontalScrollBar()->setValue(0);
    // The row's first cell: the row as a whole is wider than the list.
    const QRect row = list->visualItemRect(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 5, row.center().y()));
}

void BookingListTest::pressInList(QTreeWidget* list, const QString& key, Qt::Key pressed)
{
    const QList<QTreeWidgetItem*> found = list->findItems(key, Qt::MatchExactly, 0);
    ASSERT_EQ(found.size(), 1) << key.toStdString();
    list->setFocus();
    list->setCurrentItem(found.first());
    QTest::keyClick(list, pressed);
}

void BookingListTest::clickHeader(QTreeWidget* list, int column)
{
    QHeaderView* header = list->header();
    list->horizontalScrollBar()->setValue(header->sectionPosition(column));
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

QString BookingListTest::previewWords(reports::ReportId id, int* previews)
{
    settle();
    if (previews) {
        *previews = 0;
        for (QMdiSubWindow* child : area.subWindowList())
            *previews += qobject_cast<reports::ReportPreview*>(child->widget()) != nullptr;
    }
    const reports::Report* report = reports::Report::find(id);
    if (!report || !report->preview())
        return {};
    const auto* preview = qobject_cast<reports::ReportPreview*>(report->preview()->widget());
    const QString path = QString::fromStdString((database.folder() / "preview.pdf").string());
    reports::renderToPdf(preview->pages(), path);
    return report_testing::pdfWords(path);
}

}  // namespace booking_testing
