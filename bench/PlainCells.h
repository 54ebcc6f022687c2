#pragma once
// A list's cells written from the engine's values with plain Qt, as the plainest
// code would write them: what a window's list is measured against.

#include "bench/BareSqlite.h"

#include <QList>

#include <vector>

class QTreeWidgetItem;

namespace plain {

enum class Shown {
    Text,   // as it is; a number in its shortest form
    Money,  // two decimals
    Date,   // the system's short date form
};

// A column of the list: the field it shows, and how.
struct Cell {
    const char* field;
    Shown shown = Shown::Text;
};
using Cells = std::vector<Cell>;

// One item a row, its cells left to right. Throws std::runtime_error when the
// columns lack a field.
QList<QTreeWidgetItem*> items(const bare::Columns& columns, const Cells& cells);

}  // namespace plain
