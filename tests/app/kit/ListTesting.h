#pragma once
// Clicks, keys and texts in a list, as the user meets them.

#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace list_testing {

// A fixture derives from it to call the actions by their short names.
struct ListActions {
    // The texts of one column, top to bottom.
    static QStringList columnTexts(const QTreeWidget* list, int column);
    // A left click on the row with the key in its first column, as the user clicks it.
    static void clickRow(QTreeWidget* list, const QString& key);
    // A left click on the row's first cell: the row as a whole may be wider than the list.
    static void clickRow(QTreeWidget* list, QTreeWidgetItem* row);
    // Selects the row with the key and presses a key in the list.
    static void pressInList(QTreeWidget* list, const QString& key, Qt::Key pressed);
    // A click on a column header.
    static void clickHeader(QTreeWidget* list, int column);
};

}  // namespace list_testing
