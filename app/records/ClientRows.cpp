/*
 * Fills a report list with one row per client, reading the library's client list into the shared
 * recordset under the hourglass.
 */
#include "app/records/ClientRows.h"

#include "app/kit/Hourglass.h"
#include "app/kit/ListRows.h"
#include "app/kit/ReportList.h"
#include "app/shell/modGlobal.h"

namespace records {

void addClientRows(kit::ReportList& list, std::span<const char* const> columns)
{
    kit::showHourglass();
    try {
        rsShared = objWoofinch ? objWoofinch->LoadClients() : nullptr;
    } catch (const std::exception&) {
        rsShared = nullptr;
    }
    if (rsShared)
        kit::addRows(list, *rsShared, columns);
    // Runs whether or not a recordset was read, before the normal pointer returns.
    CloseRecordset();
    kit::showDefaultPointer();
}

}  // namespace records
