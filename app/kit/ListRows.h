#pragma once
// Filling a window's list (a ReportList) from a recordset, and acting on clicks in it.
//
//     constexpr const char* kFields[] = {"BookingID", "Client"};
//     kit::addRows(*lvBookings, *rsShared, kFields, [](const kit::RecordFields& record) {
//         return QStringList{record.text(0), record.text(1)};
//     });
//     kit::onListClick(lvBookings, [this] { chooseRow(); });

#include "CellText.h"
#include "platform/ado/recordset.h"

#include <QStringList>

#include <functional>
#include <span>
#include <string_view>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace kit {

class ReportList;

// The fields a fill reads, each found once in the recordset, and the one writer
// of their cells. Fields are named by their place in the names given.
class RecordFields {
public:
    RecordFields(const ado::Recordset& records, std::span<const char* const> names);

    // The current record's field as list text; empty when the recordset lacks it.
    QString text(std::size_t field) const;
    // The current record's amount in the money format "####0.#0"; empty for
    // Null, anything that is not a number, or a field the recordset lacks.
    QString money(std::size_t field) const;
    // The current record's value; Empty when the recordset lacks the field.
    ado::Variant value(std::size_t field) const;
    // Every field's text, in the order the names were given; the fields at the
    // places listed as amounts (money()), each written once.
    QStringList texts(std::span<const int> amounts = {}) const;
    const CellWriter& writer() const { return writer_; }

private:
    // A field's last text and its cell: a column that repeats its value row after
    // row (flags, times, a breed) shares one string instead of making thousands.
    struct LastText {
        std::string_view text;
        QString cell;
    };

    const ado::Recordset& records_;
    std::vector<int> columns_;
    mutable std::vector<LastText> last_;
    CellWriter writer_;
};

// The cells of the current record, left to right; the first is the row's key.
using RowCells = std::function<QStringList(const RecordFields& record)>;
// What a row keeps of its record besides its cells.
using RowKeep = std::function<void(QTreeWidgetItem* row, const RecordFields& record)>;

// Appends one row for each record from the first, in the recordset's order. A
// record without a key, or with a key the list holds already, is left out, so
// no other row is touched by it. A record that cannot be read ends the fill.
// The rows join the list together, whole.
void addRows(ReportList& list, ado::Recordset& records, std::span<const char* const> fields, const RowCells& cells,
             const RowKeep& keep = {});

// The same, each row's cells being the fields' texts in the order given.
void addRows(ReportList& list, ado::Recordset& records, std::span<const char* const> fields);

// The current record's field as list text, for a single read outside a fill:
// empty when the recordset lacks it.
QString fieldText(const ado::Recordset& records, const char* name);

// Runs action on every click of the left button in the list's rows area, on a
// row or not, after the list has chosen what the click chooses.
void onListClick(QTreeWidget* list, std::function<void()> action);

}  // namespace kit
