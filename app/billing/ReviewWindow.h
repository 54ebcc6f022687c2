#pragma once
// What the review windows share: a heading, a list of records that does not
// sort, labels that show the row taken from it (a click or Enter in the list),
// and the commands Review (the record's report as a preview), Clear and Exit.
// A window names its labels and report, sets its list's columns and fills it.

#include "app/kit/ChildWindow.h"
#include "app/reports/ReportDefinitions.h"

#include <QList>

#include <span>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace kit {
class ReportList;
}

namespace billing {

// A label of the taken row: the caption above it, its width, its text's alignment.
struct ChosenLabel {
    const char* caption;
    int widthTwips;
    Qt::Alignment alignment = Qt::AlignLeft;
};

class ReviewWindow : public kit::ChildWindow {
    Q_OBJECT
public:
    QLabel* lblHeader = nullptr;
    // The taken row: its key, then its further columns in order, one a label.
    QList<QLabel*> lblData;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    // Builds the window; the report opens for the key in lblData[0].
    ReviewWindow(const QString& ownText, const QString& heading, std::span<const ChosenLabel> labels,
                 reports::ReportId report, QWidget* parent);

    kit::ReportList* list() const { return list_; }
    // The row of commands, for a window that puts one of its own first.
    QHBoxLayout* commands() const { return commands_; }
    // What Clear does: the labels empty, the focus in the list.
    void clear();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls(const QString& heading, std::span<const ChosenLabel> labels);
    void createLayout(std::span<const ChosenLabel> labels);
    void takeRow();
    void review();

    kit::ReportList* list_ = nullptr;
    QHBoxLayout* commands_ = nullptr;
    reports::ReportId report_;
};

}  // namespace billing
