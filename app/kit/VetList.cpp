/*
 * Loads the veterinarian names from the library object into a combo box, keeps the text the box
 * showed, and runs no change handler while it fills.
 */
#include "VetList.h"

#include "Hourglass.h"
#include "ListRows.h"
#include "platform/ado/error.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace kit {

bool fillVetList(QComboBox* list, const LibraryObject& library)
{
    const ado::RecordsetPtr vets = library ? library->LoadVetNames() : nullptr;
    if (vets) {
        const QSignalBlocker quiet(list);
        // Read before adding, because adding items to an empty box makes the first one current and
        // replaces the shown text.
        const QString typed = list->currentText();
        static const char* const fields[] = {"VetName"};
        const RecordFields vet(*vets, fields);
        QStringList names;
        try {
            for (vets->MoveFirst(); !vets->Eof(); vets->MoveNext())
                names.append(vet.text(0));
        } catch (const ado::AdoError&) {
        }
        list->addItems(names);
        list->setCurrentIndex(-1);
        list->setEditText(typed);
    }
    showDefaultPointer();
    return vets != nullptr;
}

}  // namespace kit
