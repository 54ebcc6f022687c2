#pragma once
// The record lists of the update and datasheet windows: one row per record
// from a library list (LoadClients, LoadVets, LoadVendors), in its order.

#include "library/Woofinch.h"

#include <QStringList>

#include <span>

class QTreeWidgetItem;

namespace kit {
class ReportList;
}

namespace records {

using LoadRecords = kennel::RecordsetPtr (kennel::Woofinch::*)();

// Appends a row per record under the hourglass, its cells the record's values
// of the columns given (the first, the key, also the row's key; Null shows as
// empty). With no recordset the list stays as it is and the result is false.
bool addRecordRows(kit::ReportList& list, LoadRecords load, std::span<const char* const> columns);

// A row's cells, one per column of its list, left to right, as the entry fields take them.
QStringList cellsOf(const QTreeWidgetItem& row);

}  // namespace records
