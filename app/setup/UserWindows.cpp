/*
 * Helpers for the user windows' loads: replacing the library object while ignoring a failure, and
 * walking LoadUsers' rows through rsShared.
 */
#include "app/setup/UserWindows.h"

#include "app/kit/Hourglass.h"
#include "app/kit/RuntimeError.h"
#include "app/shell/modGlobal.h"

namespace setup {

void replaceLibraryObject()
{
    try {
        createObjWoofinch();
    } catch (const RuntimeError&) {
        // Loading goes on without a new object.
    }
}

bool forEachUser(const std::function<void(const ado::Recordset& row)>& eachRow)
{
    bool readWhole = false;
    // Without a library object rsShared is null, the loop is skipped and the result is false.
    rsShared = objWoofinch ? objWoofinch->LoadUsers() : nullptr;
    if (rsShared) {
        try {
            for (rsShared->MoveFirst(); !rsShared->Eof(); rsShared->MoveNext())
                eachRow(*rsShared);
            readWhole = true;
        } catch (const ado::AdoError&) {
            readWhole = false;
        }
    }
    // Reached on every path, so the recordset is closed even after a failed row.
    CloseRecordset();
    kit::showDefaultPointer();
    return readWhole;
}

}  // namespace setup
