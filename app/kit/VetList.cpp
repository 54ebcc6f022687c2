#include "VetList.h"

#include "Hourglass.h"
#include "ListRows.h"
#include "platform/ado/error.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace kit {

void fillVetList(QComboBox* list, const LibraryObject& library)
{
    const ado::RecordsetPtr vets = library ? library->LoadVetNames() : nullptr;
    if (vets) {
        const QSignalBlocker quiet(list);
        const QString typed = list->currentText();
        try {
            for (vets->MoveFirst(); !vets->Eof(); vets->MoveNext())
                list->addItem(fieldText(*vets, "VetName"));
        } catch (const ado::AdoError&) {
        }
        list->setCurrentIndex(-1);
        list->setEditText(typed);
    }
    showDefaultPointer();
}

}  // namespace kit
