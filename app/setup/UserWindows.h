#pragma once
// What the loads of the login and user windows share: a new library object,
// and the users as the login and remove-users windows list them.

#include "platform/ado/error.h"
#include "platform/ado/recordset.h"

#include <functional>

namespace setup {

// Replaces objWoofinch with a new library object; when none can be made the
// step is skipped and objWoofinch keeps what it held.
void replaceLibraryObject();

// Hands each user's row of LoadUsers (ordered by name) to eachRow, reading
// through objWoofinch into rsShared, which is closed afterwards; the pointer is
// the default again. False when the list could not be read whole: no library
// object, no recordset, or a row that failed (the rows before it were handed over).
bool forEachUser(const std::function<void(const ado::Recordset& row)>& eachRow);

}  // namespace setup
