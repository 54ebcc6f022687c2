/*
 * Builds the window that the review windows share: a heading, a ReportList, a row of captions over
 * value labels, and Review, Clear and eXit. A click or Enter in the list copies the selected row
 * into lblData. The row's key goes to lblData[0] and its columns 1 onward go to the labels of the
 * same index, so a subclass's columns must follow the label order. Review opens report_ for the
 * key in lblData[0], and Clear empties the labels. commands_ is kept so that a subclass can insert
 * a button of its own.
 */
#include "app/billing/ReviewWindow.h"

#include "app/kit/EnterChain.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ListRows.h"
#include "app/kit/ReportList.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowLook.h"
#include "app/reports/OpenReport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace billing {
namespace {

using kit::twipsToPixels;

const QColor kDarkBlue(0, 0, 0xC0);

// The review windows open their sheets with the hourglass, after processing
// pending messages, and trap the first failure.
constexpr reports::OpenStyle kReviewOpening{true, true, true, false, true};

// True only for a key press of Return or the keypad's Enter.
bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

ReviewWindow::ReviewWindow(const QString& ownText, const QString& heading, std::span<const ChosenLabel> labels,
                           reports::ReportId report, QWidget* parent)
    : kit::ChildWindow(ownText, parent), report_(report)
{
    createControls(heading, labels);
    createLayout(labels);
    kit::onListClick(list_, [this] { takeRow(); });
    // The filter lets eventFilter take Enter in the list before the list itself handles it.
    list_->installEventFilter(this);
    connect(cmdPrint, &QPushButton::clicked, this, &ReviewWindow::review);
    connect(cmdClear, &QPushButton::clicked, this, &ReviewWindow::clear);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void ReviewWindow::createControls(const QString& heading, std::span<const ChosenLabel> labels)
{
    setFont(kit::windowFont("Verdana", 8.25));
    kit::paintBackground(this);

    lblHeader = new QLabel(heading, this);
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setFont(kit::windowFont("Arial Black", 12, true));
    kit::paintText(lblHeader, kDarkBlue);

    list_ = new kit::ReportList(this);
    list_->setFont(kit::windowFont("Arial", 9.75));

    // The value labels fill their background with the palette's Light colour, which sets them
    // apart from the painted window.
    QPalette shown = palette();
    shown.setColor(QPalette::Window, palette().color(QPalette::Light));
    for (const ChosenLabel& chosen : labels) {
        // Value labels are 375 twips high; the captions above them are 315.
        QLabel* label = kit::borderedLabel(QString(), chosen.widthTwips, 375, this);
        label->setAlignment(chosen.alignment | Qt::AlignVCenter);
        label->setFont(kit::windowFont("Arial", 9.75, true));
        label->setAutoFillBackground(true);
        label->setPalette(shown);
        lblData.append(label);
    }
    cmdPrint = kit::commandButton(QStringLiteral("&Review"), this, kit::TwipsSize{1335, 495});
    cmdClear = kit::commandButton(QStringLiteral("&Clear"), this, kit::TwipsSize{1335, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1335, 495});
}

void ReviewWindow::createLayout(std::span<const ChosenLabel> labels)
{
    auto* chosen = new QGridLayout;
    chosen->setHorizontalSpacing(twipsToPixels(60));
    chosen->setVerticalSpacing(0);
    // One grid column per label, caption in row 0 and value in row 1; labels must hold at least
    // lblData.size() entries, which holds since createControls made lblData from the same span.
    for (int i = 0; i < lblData.size(); ++i) {
        const ChosenLabel& label = labels[static_cast<std::size_t>(i)];
        QLabel* caption = kit::borderedLabel(QString::fromLatin1(label.caption), label.widthTwips, 315, this);
        caption->setFont(kit::windowFont("Arial", 9.75, true));
        kit::paintText(caption, kDarkBlue);
        chosen->addWidget(caption, 0, i);
        chosen->addWidget(lblData[i], 1, i);
    }
    // A stretching column after the last label keeps the labels packed to the left.
    chosen->setColumnStretch(static_cast<int>(lblData.size()), 1);

    commands_ = new QHBoxLayout;
    commands_->setSpacing(twipsToPixels(240));
    // Stretches on both sides centre the buttons; the first one is index 0, which
    // DeleteReviewWindow relies on when it inserts at 1.
    commands_->addStretch();
    for (QPushButton* command : {cmdPrint, cmdClear, cmdExit})
        commands_->addWidget(command);
    commands_->addStretch();

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(120), twipsToPixels(120), twipsToPixels(120), twipsToPixels(120));
    window->setSpacing(twipsToPixels(180));
    window->addWidget(lblHeader);
    window->addWidget(list_);
    window->addLayout(chosen);
    window->addLayout(commands_);
}

bool ReviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && isEnter(event)) {
        takeRow();
        // Returning true consumes the Enter, so the list does not act on it as well.
        return true;
    }
    return kit::ChildWindow::eventFilter(watched, event);
}

void ReviewWindow::takeRow()
{
    kit::showHourglass();
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    // With nothing selected the labels keep whatever they showed.
    if (!selected.isEmpty()) {
        const QTreeWidgetItem* row = selected.first();
        // The first label takes the row's key rather than the text of its first cell.
        lblData[0]->setText(kit::ReportList::keyOf(row));
        for (int i = 1; i < lblData.size(); ++i)
            lblData[i]->setText(row->text(i));
    }
    kit::showDefaultPointer();
}

void ReviewWindow::clear()
{
    for (QLabel* label : lblData)
        label->clear();
    kit::giveFocus(list_, kit::FocusForm::Only);
}

void ReviewWindow::review()
{
    const QString key = lblData[0]->text();
    if (key.isEmpty()) {
        kit::windowMsgBox(QStringLiteral("No record selected! "), msgbox::vbExclamation + msgbox::vbOKOnly);
        return;
    }
    // The opening processes pending messages, which may close this window:
    // nothing of it is used after.
    const auto failure = reports::OpenReport(kit::mdiAreaOf(this), report_, key, kReviewOpening);
    if (!failure)
        return;
    // A printer error gets its own box instead of the number and description.
    if (failure->number() == reports::kPrinterError) {
        reports::showPrinterErrorBox();
        return;
    }
    // Any other failure shows its number and description, e.g. "Error: 5  -  text".
    kit::windowMsgBox(QStringLiteral("Error: %1  -  %2")
                          .arg(QString::number(failure->number()), QString::fromStdString(failure->description())),
                      msgbox::vbOKOnly);
}

}  // namespace billing
