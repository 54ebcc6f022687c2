#include "ReportList.h"

#include "Hourglass.h"
#include "OneLineCells.h"
#include "Twips.h"

#include <QHeaderView>

namespace kit {
namespace {

constexpr int kKeyRole = Qt::UserRole;

bool isText(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

// A row whose cells compare as text without regard to case, aligned as its
// list's columns unless a cell was aligned on its own. Its texts stay in the
// list of strings they came in, shared rather than copied cell by cell, and its
// key beside them: a row of dozens of cells costs a few allocations, not dozens.
class ListRow : public QTreeWidgetItem {
public:
    ListRow(const QString& key, const QStringList& cells) : key_(key), cells_(cells) {}

    QVariant data(int column, int role) const override
    {
        if (isText(role) && column >= 0 && column < cells_.size())
            return cells_.at(column);
        if (column == 0 && role == kKeyRole)
            return key_;
        QVariant own = QTreeWidgetItem::data(column, role);
        if (role == Qt::TextAlignmentRole && !own.isValid()) {
            if (const auto* list = qobject_cast<const ReportList*>(treeWidget()))
                return list->alignment(column);
        }
        return own;
    }

    // A text set from code replaces the cell; the item keeps a copy too, which
    // tells the list which cell changed.
    void setData(int column, int role, const QVariant& value) override
    {
        if (column == 0 && role == kKeyRole) {
            key_ = value.toString();
            return;
        }
        if (isText(role) && column >= 0 && column < cells_.size())
            cells_[column] = value.toString();
        QTreeWidgetItem::setData(column, role, value);
    }

    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget()->sortColumn();
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }

private:
    QString key_;
    QStringList cells_;
};

}  // namespace

ReportList::ReportList(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setItemDelegate(new OneLineCells(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

void ReportList::setColumns(std::initializer_list<ListColumn> columns)
{
    setColumnCount(static_cast<int>(columns.size()));
    alignments_.clear();
    int index = 0;
    for (const ListColumn& column : columns) {
        headerItem()->setText(index, column.header);
        headerItem()->setTextAlignment(index, column.alignment | Qt::AlignVCenter);
        header()->resizeSection(index, twipsToPixels(column.widthTwips));
        alignments_.append(column.alignment);
        ++index;
    }
}

void ReportList::sortOnHeaderClick()
{
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, &ReportList::sortBy);
}

QTreeWidgetItem* ReportList::addRow(const QString& key, const QStringList& cells)
{
    QTreeWidgetItem* row = newRow(key, cells);
    addTopLevelItem(row);
    return row;
}

// A row takes its alignments from the list's columns, so a fill of thousands
// of rows sets none of them one by one.
QTreeWidgetItem* ReportList::newRow(const QString& key, const QStringList& cells) const
{
    return new ListRow(key, cells);
}

QVariant ReportList::alignment(int column) const
{
    if (column < 0 || column >= alignments_.size())
        return {};
    return QVariant::fromValue(int(alignments_[column] | Qt::AlignVCenter));
}

void ReportList::addRows(const QList<QTreeWidgetItem*>& rows)
{
    const bool painting = updatesEnabled();
    setUpdatesEnabled(false);
    addTopLevelItems(rows);
    setUpdatesEnabled(painting);
}

QString ReportList::keyOf(const QTreeWidgetItem* row)
{
    return row ? row->data(0, kKeyRole).toString() : QString();
}

QTreeWidgetItem* ReportList::rowWithKey(const QString& key) const
{
    for (int index = 0; index < topLevelItemCount(); ++index) {
        if (keyOf(topLevelItem(index)) == key)
            return topLevelItem(index);
    }
    return nullptr;
}

void ReportList::sortBy(int column)
{
    const Hourglass busy;
    sortedColumn_ = column;
    direction_ = direction_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    sortItems(column, direction_);
}

}  // namespace kit
