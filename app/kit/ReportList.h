#pragma once
// A list view in report view: exact headers, widths in twips and alignments;
// rows keyed by the record's key, in the order they are added. A list that sorts
// opts in with sortOnHeaderClick():
//
//     lvBookings->setColumns({{"Booking ID", 1200}, {"Arrival", 1100, Qt::AlignHCenter}});
//     lvBookings->sortOnHeaderClick();
//     lvBookings->addRow(key, {key, kit::cellText(rs->Field("Arrival"))});
//
// A header click sorts by that column; the direction belongs to the list and flips
// on every click, whichever header, starting ascending, so the first click sorts
// descending. Cells compare as text without regard to case ("C-10" before "C-9"
// ascending); the hourglass shows while the rows sort. Rows added later (a reload)
// keep the order they come in; the list keeps its column and direction for the
// next click. A cell shows its text on one line (OneLineCells.h).

#include <QTreeWidget>

#include <initializer_list>

namespace kit {

struct ListColumn {
    QString header;
    int widthTwips;
    Qt::Alignment alignment = Qt::AlignLeft;
};

class ReportList : public QTreeWidget {
    Q_OBJECT
public:
    explicit ReportList(QWidget* parent = nullptr);

    // Sets the headers, widths and alignments, left to right.
    void setColumns(std::initializer_list<ListColumn> columns);
    // Header clicks sort the rows from now on.
    void sortOnHeaderClick();

    // Appends a row: its cells left to right under the record's key.
    QTreeWidgetItem* addRow(const QString& key, const QStringList& cells);
    // A row as addRow makes it, keyed, but not yet in the list.
    QTreeWidgetItem* newRow(const QString& key, const QStringList& cells) const;
    // Appends rows from newRow in one change, the list's painting held meanwhile.
    void addRows(const QList<QTreeWidgetItem*>& rows);
    // A column's alignment as a row's cells take it; nothing past the last column.
    QVariant alignment(int column) const;
    // The record's key of a row; empty for none.
    static QString keyOf(const QTreeWidgetItem* row);
    // The first row with the key, or nullptr.
    QTreeWidgetItem* rowWithKey(const QString& key) const;

    // What a header click does: flips the direction and sorts by the column.
    void sortBy(int column);
    int sortedColumn() const { return sortedColumn_; }
    Qt::SortOrder direction() const { return direction_; }

private:
    QList<Qt::Alignment> alignments_;
    int sortedColumn_ = 0;
    Qt::SortOrder direction_ = Qt::AscendingOrder;
};

}  // namespace kit
