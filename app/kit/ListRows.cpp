/*
 * Reads a recordset into a ReportList. RecordFields finds each named field's column once, and
 * addRows walks the records, asking the caller's cells function for each row. It skips rows whose
 * key is empty or already listed, then hands the collected rows to the list in one call.
 * RecordFields keeps each field's last raw text, so equal consecutive values reuse one QString.
 * ClickWatcher watches the viewport for left-button releases.
 */
#include "ListRows.h"

#include "CellText.h"
#include "ReportList.h"
#include "platform/ado/error.h"

#include <QEvent>
#include <QMouseEvent>
#include <QSet>
#include <QTreeWidget>

#include <algorithm>

namespace kit {
namespace {

class ClickWatcher : public QObject {
public:
    ClickWatcher(QObject* viewport, std::function<void()> action) : QObject(viewport), action_(std::move(action))
    {
        viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            action_();
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

RecordFields::RecordFields(const ado::Recordset& records, std::span<const char* const> names) : records_(records)
{
    columns_.reserve(names.size());
    for (const char* name : names)
        columns_.push_back(records.columnIndex(name));
    last_.resize(names.size());
}

QString RecordFields::text(std::size_t field) const
{
    const int column = columns_.at(field);
    if (column < 0)
        return {};
    if (const auto text = records_.textAt(column)) {
        LastText& last = last_.at(field);
        // A null view means nothing is stored yet. Otherwise the new text is compared by content,
        // and only a changed value is converted from UTF-8 again.
        if (last.text.data() == nullptr || *text != last.text)
            last = {*text, QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()))};
        return last.cell;
    }
    // A column with no raw text falls back to the cell writer on the field's Variant.
    return writer_.text(records_.Field(column));
}

QString RecordFields::money(std::size_t field) const
{
    const int column = columns_.at(field);
    const std::optional<double> amount = column < 0 ? std::nullopt : records_.numberAt(column);
    return amount ? writer_.money(*amount) : QString();
}

ado::Variant RecordFields::value(std::size_t field) const
{
    const int column = columns_.at(field);
    return column < 0 ? ado::Variant() : records_.Field(column);
}

QStringList RecordFields::texts(std::span<const int> amounts) const
{
    QStringList cells;
    cells.reserve(static_cast<qsizetype>(columns_.size()));
    for (std::size_t field = 0; field < columns_.size(); ++field) {
        // Each field is searched for in amounts: with amounts {2}, field 2 is written by money()
        // and every other field by text().
        const bool amount = std::find(amounts.begin(), amounts.end(), static_cast<int>(field)) != amounts.end();
        cells.append(amount ? money(field) : text(field));
    }
    return cells;
}

QString fieldText(const ado::Recordset& records, const char* name)
{
    const int column = records.columnIndex(name);
    return column < 0 ? QString() : cellText(records.Field(column));
}

void addRows(ReportList& list, ado::Recordset& records, std::span<const char* const> fields)
{
    addRows(list, records, fields, [](const RecordFields& record) { return record.texts(); });
}

void addRows(kit::ReportList& list, ado::Recordset& records, std::span<const char* const> fields,
             const RowCells& cells, const RowKeep& keep)
{
    QSet<QString> listed;
    // Keys already in the list seed the set, so a refill adds only new records, and duplicates
    // within the recordset are dropped as well.
    listed.reserve(list.topLevelItemCount() + records.RecordCount());
    for (int index = 0; index < list.topLevelItemCount(); ++index)
        listed.insert(kit::ReportList::keyOf(list.topLevelItem(index)));
    const RecordFields record(records, fields);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(records.RecordCount());
    try {
        for (records.MoveFirst(); !records.Eof(); records.MoveNext()) {
            const QStringList row = cells(record);
            const QString key = row.value(0);
            if (key.isEmpty() || listed.contains(key))
                continue;
            listed.insert(key);
            QTreeWidgetItem* made = list.newRow(key, row);
            rows.append(made);
            if (keep)
                keep(made, record);
        }
    } catch (const ado::AdoError&) {
    } catch (...) {
        // The rows made so far are not in the list yet, so they are deleted before rethrowing. An
        // AdoError only ends the loop, and the rows read before it are still added.
        qDeleteAll(rows);
        throw;
    }
    list.addRows(rows);
}

void onListClick(QTreeWidget* list, std::function<void()> action)
{
    new ClickWatcher(list->viewport(), std::move(action));
}

}  // namespace kit
