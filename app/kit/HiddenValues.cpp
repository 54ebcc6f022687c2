#include "HiddenValues.h"

#include <QComboBox>
#include <QStandardItemModel>

namespace kit {

void addEntry(QComboBox* list, const QString& text, const QStringList& hidden)
{
    list->addItem(text, hidden);
}

void addEntries(QComboBox* list, const QList<Entry>& entries)
{
    auto* model = qobject_cast<QStandardItemModel*>(list->model());
    if (!model) {
        for (const Entry& entry : entries)
            addEntry(list, entry.text, entry.hidden);
        return;
    }
    // The items addItem would make: the text, and the hidden values as the entry's data.
    QList<QStandardItem*> items;
    items.reserve(entries.size());
    for (const Entry& entry : entries) {
        auto* item = new QStandardItem(entry.text);
        item->setData(entry.hidden, Qt::UserRole);
        items.append(item);
    }
    model->invisibleRootItem()->appendRows(items);
}

QString hiddenValue(const QComboBox* list, int index)
{
    // Text typed over the chosen entry chooses no entry.
    if (list->isEditable() && list->currentText() != list->itemText(list->currentIndex()))
        return {};
    const QStringList hidden = list->currentData().toStringList();
    return index >= 0 && index < hidden.size() ? hidden[index] : QString();
}

}  // namespace kit
