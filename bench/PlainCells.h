#pragma once
// A list's header and cells written from the engine's values with plain Qt, as
// the plainest code would write them in the system's locale: what a window's
// list is measured against.

#include "bench/BareSqlite.h"

#include <QList>
#include <QStringList>

#include <vector>

class QTreeWidgetItem;

namespace plain {

enum class Shown {
    Text,   // as it is; a number in its shortest form with the locale's decimal point
    Money,  // two decimals with the locale's decimal point, no grouping
    Date,   // the system's short date form
};

// A column of the list: the field it shows, its header, and how it shows the field.
struct Cell {
    const char* field;
    const char* header;
    Shown shown = Shown::Text;
};
using Cells = std::vector<Cell>;

// The columns' headers, left to right.
QStringList header(const Cells& cells);

// One item a row, its cells left to right. Throws std::runtime_error when the
// columns lack a field.
QList<QTreeWidgetItem*> items(const bare::Columns& columns, const Cells& cells);

}  // namespace plain
