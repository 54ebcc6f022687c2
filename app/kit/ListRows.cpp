#include "ListRows.h"

#include "CellText.h"
#include "ReportList.h"
#include "platform/ado/error.h"

#include <QEvent>
#include <QMouseEvent>
#include <QSet>
#include <QTreeWidget>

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

QString fieldText(const ado::Recordset& record, const char* column)
{
    return record.hasField(column) ? kit::cellText(record.Field(column)) : QString();
}

void addRows(kit::ReportList& list, ado::Recordset& records, const RowCells& cells, const RowKeep& keep)
{
    QSet<QString> listed;
    for (int index = 0; index < list.topLevelItemCount(); ++index)
        listed.insert(kit::ReportList::keyOf(list.topLevelItem(index)));
    try {
        for (records.MoveFirst(); !records.Eof(); records.MoveNext()) {
            const QStringList row = cells(records);
            const QString key = row.value(0);
            if (key.isEmpty() || listed.contains(key))
                continue;
            listed.insert(key);
            QTreeWidgetItem* added = list.addRow(key, row);
            if (keep)
                keep(added, records);
        }
    } catch (const ado::AdoError&) {
    }
}

void onListClick(QTreeWidget* list, std::function<void()> action)
{
    new ClickWatcher(list->viewport(), std::move(action));
}

}  // namespace kit
