/*
 * Builds a card-entry form: a card type list, five boxes sized and limited by kBoxes, and Process,
 * Cancel and eXit. The type list and boxes go in a captioned grid, with the date's month, day and
 * year boxes side by side above their MM/DD/YYYY captions. Cancel empties the boxes, resets the
 * type to its first entry and puts the focus there. Process and eXit run the same slot, which
 * closes the form and shows the payment window. The construction order matters: controls, then
 * layout, then signals, each using the widgets made before.
 */
#include "app/billing/frmCreditCard.h"

#include "app/billing/frmPayments.h"
#include "app/kit/ChildWindows.h"
#include "app/kit/EnterChain.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowLook.h"
#include "app/shell/modGlobal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using kit::twipsToPixels;

const QColor kDarkBlue(0, 0, 0xC0);

// One box's limits: how many characters it takes and its fixed width in twips.
struct Box {
    int maxLength;
    int widthTwips;
};
// Name on card, card number, month, day, year.
constexpr Box kBoxes[5] = {{45, 4800}, {20, 3000}, {2, 495}, {2, 495}, {4, 795}};

// A bold dark-blue caption, vertically centred, with the given horizontal alignment.
QLabel* caption(const QString& text, QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* label = new QLabel(text, parent);
    label->setFont(kit::windowFont("Arial", 9.75, true));
    label->setAlignment(alignment | Qt::AlignVCenter);
    kit::paintText(label, kDarkBlue);
    return label;
}

}  // namespace

frmCreditCard::frmCreditCard(LibraryFactory newLibraryObject, QWidget* parent)
    : kit::ChildWindow(QString(), parent, {kit::WindowOption::NoIcon, kit::WindowOption::EmptyCaption})
{
    createControls();
    createLayout();
    connectSignals();
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    // The form opens on the first card type with an empty text label.
    cboBox->setCurrentIndex(0);
    lblText->clear();
}

void frmCreditCard::createControls()
{
    setFont(kit::windowFont("Arial", 9.75));
    kit::paintBackground(this);

    // A bordered label of 6600 by 615 twips, centred above the fields.
    lblText = kit::borderedLabel(QString(), 6600, 615, this);

    cboBox = new QComboBox(this);
    cboBox->addItems({QStringLiteral("Visa"), QStringLiteral("Master Card"), QStringLiteral("American Express"),
                      QStringLiteral("Discover")});
    cboBox->setFixedWidth(twipsToPixels(3000));

    // The five boxes take their limits from kBoxes by the same index; e.g. the year box takes 4
    // characters in 795 twips.
    for (int i = 0; i < 5; ++i) {
        txtBox[i] = new QLineEdit(this);
        txtBox[i]->setMaxLength(kBoxes[i].maxLength);
        txtBox[i]->setFixedWidth(twipsToPixels(kBoxes[i].widthTwips));
        // Indexes 2 to 4 are the date parts, which centre their digits.
        if (i >= 2)
            txtBox[i]->setAlignment(Qt::AlignCenter);
    }
    // The number never shows in the clear on screen.
    txtBox[1]->setEchoMode(QLineEdit::Password);

    cmdSave = kit::commandButton(QStringLiteral("&Process"), this, kit::TwipsSize{1335, 495});
    cmdCancel = kit::commandButton(QStringLiteral("&Cancel"), this, kit::TwipsSize{1335, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1335, 495});
}

void frmCreditCard::createLayout()
{
    auto* expiry = new QGridLayout;
    expiry->setHorizontalSpacing(twipsToPixels(60));
    expiry->setVerticalSpacing(0);
    const QString parts[3] = {QStringLiteral("MM"), QStringLiteral("DD"), QStringLiteral("YYYY")};
    for (int i = 0; i < 3; ++i) {
        // Part i of the date is txtBox[i + 2]: 0 is the month, 1 the day, 2 the year.
        expiry->addWidget(txtBox[i + 2], 0, i);
        expiry->addWidget(caption(parts[i], this, Qt::AlignHCenter), 1, i);
    }
    // The stretch in column 3 keeps the three date boxes packed to the left.
    expiry->setColumnStretch(3, 1);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(twipsToPixels(120));
    fields->setVerticalSpacing(twipsToPixels(120));
    fields->addWidget(caption(QStringLiteral(" Card Type"), this), 0, 0);
    fields->addWidget(cboBox, 0, 1, Qt::AlignLeft);
    fields->addWidget(caption(QStringLiteral(" Name On Card"), this), 1, 0);
    fields->addWidget(txtBox[0], 1, 1, Qt::AlignLeft);
    fields->addWidget(caption(QStringLiteral(" Card Number"), this), 2, 0);
    fields->addWidget(txtBox[1], 2, 1, Qt::AlignLeft);
    // Aligned to the top so the caption sits level with the date boxes rather than with the
    // captions beneath them.
    fields->addWidget(caption(QStringLiteral(" Exp Date"), this), 3, 0, Qt::AlignTop);
    fields->addLayout(expiry, 3, 1);

    auto* commands = new QHBoxLayout;
    commands->addStretch();
    commands->addWidget(cmdSave);
    commands->addWidget(cmdCancel);
    commands->addWidget(cmdExit);
    commands->addStretch();

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(180), twipsToPixels(180), twipsToPixels(180), twipsToPixels(180));
    window->setSpacing(twipsToPixels(240));
    window->addWidget(lblText, 0, Qt::AlignHCenter);
    window->addLayout(fields);
    window->addLayout(commands);
}

void frmCreditCard::connectSignals()
{
    // Process and eXit both go to showPayments.
    connect(cmdSave, &QPushButton::clicked, this, &frmCreditCard::showPayments);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCreditCard::clear);
    connect(cmdExit, &QPushButton::clicked, this, &frmCreditCard::showPayments);
}

void frmCreditCard::clear()
{
    for (QLineEdit* box : txtBox)
        box->clear();
    cboBox->setCurrentIndex(0);
    kit::giveFocus(cboBox, kit::FocusForm::Only);
}

void frmCreditCard::showPayments()
{
    // The form closes first, and only then is the payment window shown through kit::openReadable.
    close();
    kit::openReadable([this] { kit::showWindow<frmPayments>(this); });
}
