/*
 * Loads a library record list into the shared recordset through a member-function pointer, appends
 * its rows to a report list, and reads a row's cells back for the editors.
 */
#include "app/records/RecordRows.h"

#include "app/kit/Hourglass.h"
#include "app/kit/ListRows.h"
#include "app/kit/ReportList.h"
#include "app/shell/modGlobal.h"

#include <QTreeWidgetItem>

namespace records {

bool addRecordRows(kit::ReportList& list, LoadRecords load, std::span<const char* const> columns)
{
    kit::showHourglass();
    try {
        // A missing library object or a thrown exception both leave no recordset.
        rsShared = objWoofinch ? ((*objWoofinch).*load)() : nullptr;
    } catch (const std::exception&) {
        rsShared = nullptr;
    }
    const bool read = rsShared != nullptr;
    if (read)
        kit::addRows(list, *rsShared, columns);
    CloseRecordset();
    kit::showDefaultPointer();
    return read;
}

QStringList cellsOf(const QTreeWidgetItem& row)
{
    QStringList cells;
    // A row not yet placed in a list falls back to its own column count.
    const int columns = row.treeWidget() ? row.treeWidget()->columnCount() : row.columnCount();
    for (int column = 0; column < columns; ++column)
        cells.append(row.text(column));
    return cells;
}

}  // namespace records
