#pragma once
// Filling a window's list (a ReportList) from a recordset, and acting on clicks in it.
//
//     kit::addRows(*lvBookings, *rsShared, [](const ado::Recordset& record) {
//         return QStringList{kit::fieldText(record, "BookingID"), ...};
//     });
//     kit::onListClick(lvBookings, [this] { chooseRow(); });

#include "platform/ado/recordset.h"

#include <QStringList>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace kit {

class ReportList;

// A field of the current record as list text; empty when the record lacks the field.
QString fieldText(const ado::Recordset& record, const char* column);

// The cells of the current record, left to right; the first is the row's key.
using RowCells = std::function<QStringList(const ado::Recordset& record)>;
// What a row keeps of its record besides its cells.
using RowKeep = std::function<void(QTreeWidgetItem* row, const ado::Recordset& record)>;

// Appends one row for each record from the first, in the recordset's order. A
// record without a key, or with a key the list holds already, is left out, so
// no other row is touched by it. A record that cannot be read ends the fill.
void addRows(ReportList& list, ado::Recordset& records, const RowCells& cells, const RowKeep& keep = {});

// Runs action on every click of the left button in the list's rows area, on a
// row or not, after the list has chosen what the click chooses.
void onListClick(QTreeWidget* list, std::function<void()> action);

}  // namespace kit
