#include "HiddenValues.h"

#include <QComboBox>

namespace kit {

void addEntry(QComboBox* list, const QString& text, const QStringList& hidden)
{
    list->addItem(text, hidden);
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
