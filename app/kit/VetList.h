#pragma once
// The veterinarian list that the booking, client, vet and grooming windows
// share: every name of LoadVetNames, in its order, as the list's entries.
//
//     kit::fillVetList(cboBox[2], objWoofinch);

#include "LibraryObject.h"

class QComboBox;

namespace kit {

// Appends every veterinarian's name to the list. Filling chooses no entry and
// keeps the text the box showed; no change handler runs meanwhile. The pointer
// is the default again afterwards. False when the names could not be read.
bool fillVetList(QComboBox* list, const LibraryObject& library);

}  // namespace kit
