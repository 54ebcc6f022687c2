/*
 * Drives a QTreeWidget with real mouse and key events through QTest instead of setting the
 * selection directly, so the list reacts as it does to a user. Rows are looked up by an exact
 * match in column 0, and each lookup asserts exactly one hit.
 */
#include "tests/app/kit/ListTesting.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace list_testing {

QStringList ListActions::columnTexts(const QTreeWidget* list, int column)
{
    QStringList texts;
    for (int index = 0; index < list->topLevelItemCount(); ++index)
        texts.append(list->topLevelItem(index)->text(column));
    return texts;
}

void ListActions::clickRow(QTreeWidget* list, const QString& key)
{
    const QList<QTreeWidgetItem*> found = list->findItems(key, Qt::MatchExactly, 0);
    // ASSERT_EQ returns from this function only: on no match or a duplicate, nothing is clicked
    // and the test is marked failed.
    ASSERT_EQ(found.size(), 1) << key.toStdString();
    clickRow(list, found.first());
}

void ListActions::clickRow(QTreeWidget* list, QTreeWidgetItem* row)
{
    list->scrollToItem(row);
    // The bar goes back to 0 so column 0 is in view; the click lands 5 pixels in from the cell's
    // left edge at the row's middle height.
    list->horizontalScrollBar()->setValue(0);
    const QRect cell = list->visualItemRect(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 5, cell.center().y()));
}

void ListActions::pressInList(QTreeWidget* list, const QString& key, Qt::Key pressed)
{
    const QList<QTreeWidgetItem*> found = list->findItems(key, Qt::MatchExactly, 0);
    ASSERT_EQ(found.size(), 1) << key.toStdString();
    list->setFocus();
    // The list takes focus and the row becomes current so the key event reaches the list with that
    // row selected.
    list->setCurrentItem(found.first());
    QTest::keyClick(list, pressed);
}

void ListActions::clickHeader(QTreeWidget* list, int column)
{
    QHeaderView* header = list->header();
    // Scrolls so the section starts at the left, then clicks the middle of its visible part,
    // halfway down the header.
    list->horizontalScrollBar()->setValue(header->sectionPosition(column));
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

}  // namespace list_testing
