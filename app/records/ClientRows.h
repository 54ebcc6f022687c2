#pragma once
// The client lists of the update and datasheet windows: one row per client
// from the library's LoadClients, in its order (by last name).

#include <span>

namespace kit {
class ReportList;
}

namespace records {

// Appends a row per client under the hourglass, its cells the client's values
// of the columns given (the first, the key, also the row's key; Null shows as
// empty). With no recordset the list stays as it is.
void addClientRows(kit::ReportList& list, std::span<const char* const> columns);

}  // namespace records
