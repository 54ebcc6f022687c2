/*
 * Runs the invoice window: a client list read from the library, boxes for the client, the pet and
 * the charges, three calculation buttons, and Save. Taking a client from the list copies its
 * address, notes, daily fee and balance into the boxes. figures_ chains the sub total with its
 * tax, the invoice total and the balance due, each worked out from the result shown by the step
 * before. Every amount must pass crosses so that it reaches the library as itself. Save works out
 * every figure again from the boxes, asks the library for a new key, stores the invoice, rereads
 * the client list and offers to print.
 */
#include "app/billing/frmInvoice.h"

#include "app/billing/InvoiceClientList.h"
#include "app/kit/EnterChain.h"
#include "app/kit/ExactAmount.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ListKeys.h"
#include "app/kit/ListRows.h"
#include "app/kit/Money.h"
#include "app/kit/MultiLineTextBox.h"
#include "app/kit/Numbers.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/RecordKey.h"
#include "app/kit/TrimFields.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"
#include "app/reports/OpenReport.h"
#include "app/shell/modGlobal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using kit::Money;
using kit::twipsToPixels;

const QColor kCaptionBlue(0, 0, 192);

// The boxes by what they hold.
enum Box : int {
    // Indexes into txtBox and lblCaption; 1 to 3, the two address lines and the city, are used by
    // number.
    boxClient = 0, boxState = 4, boxZip = 5, boxPetName = 6, boxFee = 7, boxDays = 8, boxFeed = 9,
    boxVet = 10, boxAccessory = 11, boxOther = 12, boxTraining = 13, boxBalance = 14, boxPaid = 15,
    boxBalanceDue = 16, boxDescription = 17,
};

// The figures, each worked out from the one before.
enum Figure : int { figureSubTotal, figureTotal, figureBalanceDue };

void showNotSaved()
{
    kit::windowMsgBox(QStringLiteral("Invoice Record was NOT Saved! "), msgbox::vbCritical + msgbox::vbOKOnly,
                      QStringLiteral(" ERROR"));
}

// The days box as a whole number, halves going to the even number (2.5 is 2,
// 3.5 is 4); 0 when empty; nothing when it is not a number of days that the
// invoice can hold.
std::optional<short> wholeDays(const QString& text)
{
    // An empty days box counts as 0 days, which makes the board 0.
    if (text.isEmpty())
        return 0;
    const std::optional<double> number = kit::readNumber(text);
    if (!number)
        return std::nullopt;
    const double days = std::nearbyint(*number);  // the default rounding: to nearest, ties to even
    // A rounded count beyond short, e.g. 40000, gives nothing; a negative count within range
    // passes.
    if (std::fabs(days) > std::numeric_limits<short>::max())
        return std::nullopt;
    return static_cast<short>(days);
}

// An amount as the window counts it: at the cents its box or label shows; 0 when empty.
Money amountOf(const QString& text)
{
    // Text that typedAmount cannot read counts as 0.
    return kit::typedAmount(text).value_or(Money());
}

// An amount stored must reach the library as itself. One that would not (or
// that is beyond Money) stops the step with its message, the focus on its box.
bool crosses(std::optional<Money> amount, const char* what, QWidget* box)
{
    if (kit::crossesExactly(amount))
        return true;
    // The pointer is reset before the message because callers such as save may have shown the
    // hourglass.
    kit::showDefaultPointer();
    kit::windowMsgBox(kit::tooLargeMessage(QString::fromLatin1(what)), msgbox::vbCritical + msgbox::vbOKOnly);
    kit::giveFocus(box, kit::FocusForm::Only);
    return false;
}

// Whether a box holds a number, whatever its size: one too large is refused as
// too large, after this check.
bool holdsNumber(const QString& text)
{
    // Empty passes because FillEmptyAmounts turns it into the money format's zero right after.
    return text.isEmpty() || kit::isNumeric(text);
}

// The daily fee times the days; throws std::out_of_range when it would not fit.
Money board(Money fee, short days)
{
    // Works in the ten-thousandths Money holds: a fee of 12.50 is 125000, times 3 days is 375000,
    // that is 37.50; a product that overflows int64 throws.
    std::int64_t units = 0;
    if (__builtin_mul_overflow(fee.tenThousandths(), std::int64_t{days}, &units))
        throw std::out_of_range("board out of range");
    return Money(units);
}

QLabel* captionLabel(const QString& text, QWidget* parent)
{
    auto* caption = new QLabel(text, parent);
    caption->setFont(kit::windowFont(QStringLiteral("Arial"), 9.75, true));
    kit::paintText(caption, kCaptionBlue);
    return caption;
}

// A result of the calculations: bordered, right-aligned, no typing.
QLabel* resultLabel(QWidget* parent)
{
    auto* result = new QLabel(parent);
    result->setFrameShape(QFrame::Box);
    result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    result->setFixedSize(twipsToPixels(1305), twipsToPixels(315));
    return result;
}

QPushButton* calculationButton(const QString& text, const QString& tip, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFont(kit::windowFont(QStringLiteral("Arial"), 9.75, true));
    button->setFixedSize(twipsToPixels(2895), twipsToPixels(375));
    // The balance due button gets no tip.
    if (!tip.isEmpty())
        button->setToolTip(tip);
    // Enter presses the button, so the Enter chain can end on it.
    kit::pressOnEnter(button);
    return button;
}

}  // namespace

frmInvoice::frmInvoice(LibraryFactory newLibraryObject, QWidget* parent)
    : kit::ChildWindow(QStringLiteral(".2   Invoice Statement and Billing"), parent)
{
    createControls();
    createLayout();
    connectSignals();
    // Loading comes last because it fills lvClients and lblHeader, which must already exist.
    load(newLibraryObject);
}

void frmInvoice::createControls()
{
    setFont(kit::windowFont(QStringLiteral("Arial"), 9.75));
    kit::paintBackground(this);

    lblHeader = new QLabel(this);
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setFont(kit::windowFont(QStringLiteral("Arial Black"), 14.25, true));

    lvClients = new billing::InvoiceClientList(this);
    lvClients->setFont(kit::windowFont(QStringLiteral("Arial"), 9));
    // The height is fixed so the charges below keep their place however many clients there are.
    lvClients->setFixedHeight(twipsToPixels(2175));

    createBoxes();

    cmdSubTotal = calculationButton(QStringLiteral("Click For Sub Total"), QStringLiteral(" Click for Sub Total Amount "),
                                    this);
    cmdTotal = calculationButton(QStringLiteral("Click For INVOICE TOTAL"),
                                 QStringLiteral(" Click for Invoice Total AMount "), this);
    cmdBalanceDue = calculationButton(QStringLiteral("Click For Balance Due"), {}, this);
    // The three results: the sub total, the tax and the invoice total.
    for (QLabel*& result : lblData)
        result = resultLabel(this);
    lblTax = captionLabel(QStringLiteral(" Tax"), this);

    cmdSave = kit::commandButton(QStringLiteral("&Save"), this, kit::TwipsSize{1335, 495});
    cmdCancel = kit::commandButton(QStringLiteral("&Clear"), this, kit::TwipsSize{1335, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1335, 495});

    // Hidden: it holds the taken client's key, which is stored with the invoice.
    lblID = new QLabel(this);
    lblID->hide();
}

void frmInvoice::createBoxes()
{
    struct Spec {
        const char* caption;  // null: none beside the box
        int maxLength;
        bool locked;
        Qt::Alignment alignment;
    };
    const Qt::Alignment left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;
    // The client's name takes what the client windows let a full name reach.
    const Spec specs[kBoxes] = {
        {" Client", 72, true, left},
        {" Address", 35, true, left},
        {" Address", 35, true, left},
        {" City", 35, true, left},
        {" State/Prov", 25, true, centre},
        {" Post Code", 25, true, left},
        {" Pet Name", 25, false, left},
        {" Daily Fee (Board or DayCare)", 10, false, right},
        {" Days Boarded", 3, false, centre},
        {" Special Feed / Medication", 10, false, right},
        {" Veterinarian Fees ", 10, false, right},
        {" Accessories", 10, false, right},
        {" * Grooming & Other Charges", 10, false, right},
        {" Training Fee", 10, false, right},
        {" Existing Account Balance", 10, false, right},
        {" Amount Paid", 10, false, right},
        {nullptr, 10, true, right},
        {" * Other Charges", 200, false, left},
    };
    for (int i = 0; i < kBoxes; ++i) {
        const Spec& spec = specs[i];
        txtBox[i] = new QLineEdit(this);
        txtBox[i]->setMaxLength(spec.maxLength);
        // Locked boxes (the client and the address) are filled only by taking a client from the
        // list.
        txtBox[i]->setReadOnly(spec.locked);
        txtBox[i]->setAlignment(spec.alignment | Qt::AlignVCenter);
        // The balance due box has no caption label; cmdBalanceDue stands beside it in the layout.
        if (spec.caption)
            lblCaption[i] = captionLabel(QString::fromLatin1(spec.caption), this);
    }
    // Amount boxes share the result labels' 1305-twip width, so the right-hand column lines up.
    for (const int amount : {int(boxFee), int(boxDays), int(boxFeed), int(boxVet), int(boxAccessory), int(boxOther),
                             int(boxTraining), int(boxBalance), int(boxPaid), int(boxBalanceDue)})
        txtBox[amount]->setFixedWidth(twipsToPixels(1305));

    const QString otherTip = QStringLiteral(" Brief details about \"Other\" amount ");
    txtBox[boxDescription]->setToolTip(otherTip);
    lblCaption[boxDescription]->setToolTip(otherTip);
    const QString feeTip = QStringLiteral(" Includes day care fee if applicable ");
    txtBox[boxFee]->setToolTip(feeTip);
    lblCaption[boxFee]->setToolTip(feeTip);

    rtBox = new kit::MultiLineTextBox(this);
    rtBox->setFixedHeight(twipsToPixels(1455));
    lblNotes = captionLabel(QStringLiteral(" Notes"), this);
}

void frmInvoice::createLayout()
{
    // Left: the client, the pet, the other charges' description and the notes.
    auto* client = new QGridLayout;
    client->setSpacing(twipsToPixels(90));
    client->setColumnMinimumWidth(0, twipsToPixels(1500));
    client->setColumnMinimumWidth(1, twipsToPixels(4500));
    int row = 0;
    // Caption beside box for the client, the address, the pet name and the description of other
    // charges.
    for (const int box : {0, 1, 2, 3, 4, 5, int(boxPetName), int(boxDescription)}) {
        client->addWidget(lblCaption[box], row, 0);
        client->addWidget(txtBox[box], row++, 1);
    }
    // Notes and their box span both columns.
    client->addWidget(lblNotes, row++, 0, 1, 2);
    client->addWidget(rtBox, row++, 0, 1, 2);
    client->setRowStretch(row, 1);

    // Right: the amounts, each result beside the button that works it out.
    auto* amounts = new QGridLayout;
    amounts->setSpacing(twipsToPixels(90));
    row = 0;
    const auto addRow = [&](QWidget* caption, QWidget* value) {
        amounts->addWidget(caption, row, 0);
        // Values sit at the right edge of the amounts column.
        amounts->addWidget(value, row++, 1, Qt::AlignRight);
    };
    for (const int box : {int(boxFee), int(boxDays), int(boxFeed), int(boxVet), int(boxAccessory), int(boxOther),
                          int(boxTraining)})
        addRow(lblCaption[box], txtBox[box]);
    // After the charges come the sub total, the tax, the existing balance, the total, the amount
    // paid and the balance due, in the order they are worked out.
    addRow(cmdSubTotal, lblData[0]);
    addRow(lblTax, lblData[1]);
    addRow(lblCaption[boxBalance], txtBox[boxBalance]);
    addRow(cmdTotal, lblData[2]);
    addRow(lblCaption[boxPaid], txtBox[boxPaid]);
    addRow(cmdBalanceDue, txtBox[boxBalanceDue]);
    amounts->setRowStretch(row, 1);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(twipsToPixels(360));
    columns->addLayout(client);
    columns->addLayout(amounts);

    auto* commands = new QHBoxLayout;
    for (QPushButton* command : {cmdSave, cmdCancel, cmdExit})
        commands->addWidget(command);
    commands->addStretch();

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(120), twipsToPixels(60), twipsToPixels(120), twipsToPixels(120));
    window->setSpacing(twipsToPixels(120));
    window->addWidget(lblHeader);
    window->addWidget(lvClients);
    window->addWidget(divider);
    window->addLayout(columns);
    window->addLayout(commands);
}

void frmInvoice::connectSignals()
{
    connect(cmdSubTotal, &QPushButton::clicked, this, &frmInvoice::subTotal);
    connect(cmdTotal, &QPushButton::clicked, this, &frmInvoice::total);
    connect(cmdBalanceDue, &QPushButton::clicked, this, &frmInvoice::balanceDue);
    connect(cmdSave, &QPushButton::clicked, this, &frmInvoice::save);
    connect(cmdCancel, &QPushButton::clicked, this, &frmInvoice::clear);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

    // Each figure's work and the widgets it writes; the order of add must match Figure (sub total
    // 0, total 1, balance due 2), since workOut takes those indexes.
    figures_.add([this] { return workOutSubTotal(); }, {lblData[0], lblData[1]});
    figures_.add([this] { return workOutTotal(); }, {lblData[2]});
    figures_.add([this] { return workOutBalanceDue(); }, {txtBox[boxBalanceDue]});

    // Either a click or a character key in the list takes the selected client.
    kit::onListClick(lvClients, [this] { takeClient(); });
    kit::onListCharacterKey(lvClients, [this] { takeClient(); });

    // Enter goes from the pet name to the description to the notes; from the fee through the days
    // and the charges to Sub Total; from training to Total; and from the balance to Balance Due.
    kit::EnterChain::on(this, kit::FocusForm::CaretAtEnd)
        .link(txtBox[boxPetName], txtBox[boxDescription])
        .link(txtBox[boxDescription], rtBox)
        .sequence({txtBox[boxFee], txtBox[boxDays], txtBox[boxFeed], txtBox[boxVet], txtBox[boxAccessory],
                   txtBox[boxOther], cmdSubTotal})
        .link(txtBox[boxTraining], cmdTotal)
        .link(txtBox[boxBalance], cmdBalanceDue);
}

void frmInvoice::load(const LibraryFactory& newLibraryObject)
{
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    // The header shows the company name held in strCompany.
    lblHeader->setText(strCompany);
    kit::readAtLoad(objWoofinch, [this] { return LoadClientList(); });
}

bool frmInvoice::LoadClientList()
{
    kit::showHourglass();
    bool read = false;
    try {
        if (objWoofinch) {
            // A null recordset or any exception leaves read false, and a list that failed partway
            // keeps the rows already added.
            if (const ado::RecordsetPtr clients = objWoofinch->LoadInvoiceClients()) {
                read = true;
                lvClients->addClients(*clients);
                clients->Close();
            }
        }
    } catch (const std::exception&) {
    }
    kit::showDefaultPointer();
    return read;
}

void frmInvoice::takeClient()
{
    const QList<QTreeWidgetItem*> selected = lvClients->selectedItems();
    // With nothing selected the boxes keep what they hold.
    if (selected.isEmpty())
        return;
    kit::showHourglass();
    const QTreeWidgetItem& row = *selected.first();
    lblID->setText(kit::ReportList::keyOf(&row));
    // Boxes 0 to 5 take columns colClient to colZip in order; e.g. box 4, the state, takes column
    // 5.
    for (int i = 0; i <= boxZip; ++i)
        txtBox[i]->setText(row.text(billing::colClient + i));
    rtBox->setPlainText(row.text(billing::colNotes));
    // The cells already show the money format; an empty fee stays empty.
    const bool dayCareOnly = row.text(billing::colDayCare) == QLatin1String("YES");
    // A client marked YES for day care gets the day care fee; every other client gets the medium
    // dog fee.
    txtBox[boxFee]->setText(row.text(dayCareOnly ? billing::colDayCareFee : billing::colMediumDogFee));
    txtBox[boxBalance]->setText(row.text(billing::colBalance));
    kit::showDefaultPointer();
    kit::giveFocus(txtBox[boxClient], kit::FocusForm::Only);
}

bool frmInvoice::CheckNumericFields(int first, int last)
{
    // The range is inclusive; the first box that holds text but no number gets the message and the
    // focus, and the rest go unchecked.
    for (int i = first; i <= last; ++i) {
        const QString text = txtBox[i]->text();
        if (holdsNumber(text))
            continue;
        kit::windowMsgBox(QStringLiteral("Non-Numeric characters found in fields requiring numbers only! "),
                          msgbox::vbCritical + msgbox::vbOKOnly);
        kit::giveFocus(txtBox[i], kit::FocusForm::Only);
        return false;
    }
    return true;
}

void frmInvoice::FillEmptyAmounts()
{
    const QString zero = kit::formatMoney(Money());
    // The days box is left out, since wholeDays counts empty as 0, and so is the balance due,
    // which is worked out.
    for (const int box : {int(boxFee), int(boxFeed), int(boxVet), int(boxAccessory), int(boxOther), int(boxTraining),
                          int(boxBalance), int(boxPaid)}) {
        if (txtBox[box]->text().isEmpty())
            txtBox[box]->setText(zero);
    }
}

bool frmInvoice::CheckInvoiceTotal()
{
    const QString shown = lblData[2]->text();
    // Only a shown, nonzero total passes; an empty or zero total is set to the zero amount and
    // refused.
    if (!shown.isEmpty() && amountOf(shown) != Money())
        return true;
    kit::showDefaultPointer();
    lblData[2]->setText(kit::formatMoney(Money()));
    kit::windowMsgBox(QStringLiteral("Invoice Total = $0.00 "), msgbox::vbCritical + msgbox::vbOKOnly);
    return false;
}

bool frmInvoice::workOutSubTotal()
{
    // boxFee to boxTraining covers the days box as well as every charge.
    if (!CheckNumericFields(boxFee, boxTraining))
        return false;
    FillEmptyAmounts();
    struct Typed {
        int box;
        const char* what;
    };
    static constexpr Typed kTyped[] = {
        {boxFee, "Daily Fee"}, {boxFeed, "Special Feed / Medication"}, {boxVet, "Veterinarian Fees"},
        {boxAccessory, "Accessories"}, {boxOther, "Grooming & Other Charges"}, {boxTraining, "Training Fee"},
    };
    for (const Typed& typed : kTyped) {
        // After FillEmptyAmounts no box here is empty, so each must read as an amount that crosses
        // exactly.
        if (!crosses(kit::typedAmount(txtBox[typed.box]->text()), typed.what, txtBox[typed.box]))
            return false;
    }
    // Amounts within the range keep the board and the sums well inside Money.
    const Money fee = amountOf(txtBox[boxFee]->text());
    // More days than an invoice holds make the board too large, whatever the fee.
    const std::optional<short> days = wholeDays(txtBox[boxDays]->text());
    // A days count that cannot be read or is too large leaves boarded empty, which crosses refuses
    // with the focus on the days box.
    const std::optional<Money> boarded = days ? std::optional(board(fee, *days)) : std::nullopt;
    if (!crosses(boarded, "Board (Daily Fee times Days Boarded)", txtBox[boxDays]))
        return false;
    // The sub total is the board plus feed, vet, accessories, other charges and training.
    Money sum = *boarded;
    for (const int box : {int(boxFeed), int(boxVet), int(boxAccessory), int(boxOther), int(boxTraining)})
        sum += amountOf(txtBox[box]->text());
    if (!crosses(sum, "Sub Total", cmdSubTotal))
        return false;
    std::optional<Money> tax;
    try {
        // E.g. a sum of 85.00 at a sngTaxRate of 0.07 gives 5.95 after rounding to cents; a
        // product beyond Money leaves tax empty, which crosses refuses.
        tax = sum.timesRate(sngTaxRate).roundedToCents();
    } catch (const std::out_of_range&) {
    }
    if (!crosses(tax, "Tax", cmdSubTotal))
        return false;
    // The labels change only after every check has passed, so a refused step leaves the earlier
    // figures shown.
    lblData[0]->setText(kit::formatMoney(sum));
    lblData[1]->setText(kit::formatMoney(*tax));
    // The amounts show the cents they count at.
    for (const Typed& typed : kTyped)
        kit::showCounted(txtBox[typed.box]);
    return true;
}

bool frmInvoice::workOutTotal()
{
    if (!CheckNumericFields(boxBalance, boxBalance))
        return false;
    // Sub total plus tax as shown, e.g. 85.00 + 5.95, plus a balance of 20.00 gives 110.95.
    Money invoiceTotal = amountOf(lblData[0]->text()) + amountOf(lblData[1]->text());
    // An empty balance adds nothing.
    if (!txtBox[boxBalance]->text().isEmpty()) {
        const std::optional<Money> balance = kit::typedAmount(txtBox[boxBalance]->text());
        if (!crosses(balance, "Existing Account Balance", txtBox[boxBalance]))
            return false;
        invoiceTotal += *balance;
        // The balance is shown again in the money format it was counted at.
        txtBox[boxBalance]->setText(kit::formatMoney(*balance));
    }
    if (!crosses(invoiceTotal, "Invoice Total", cmdTotal))
        return false;
    lblData[2]->setText(kit::formatMoney(invoiceTotal));
    return true;
}

bool frmInvoice::workOutBalanceDue()
{
    if (!CheckNumericFields(boxPaid, boxPaid))
        return false;
    // The total less the amount paid, e.g. 110.95 - 50.00 = 60.95; it can go below zero.
    Money balance = amountOf(lblData[2]->text());
    if (!txtBox[boxPaid]->text().isEmpty()) {
        const std::optional<Money> paid = kit::typedAmount(txtBox[boxPaid]->text());
        if (!crosses(paid, "Amount Paid", txtBox[boxPaid]))
            return false;
        balance -= *paid;
        txtBox[boxPaid]->setText(kit::formatMoney(*paid));
    }
    if (!crosses(balance, "Balance Due", txtBox[boxBalanceDue]))
        return false;
    txtBox[boxBalanceDue]->setText(kit::formatMoney(balance));
    return true;
}

void frmInvoice::subTotal()
{
    // Fields are trimmed before each step, so spaces do not make a box fail the number check.
    kit::TrimFields(this);
    figures_.workOut(figureSubTotal);
}

void frmInvoice::total()
{
    kit::TrimFields(this);
    figures_.workOut(figureTotal);
}

void frmInvoice::balanceDue()
{
    kit::TrimFields(this);
    figures_.workOut(figureBalanceDue);
}

void frmInvoice::clear()
{
    for (QLineEdit* box : txtBox)
        box->clear();
    for (QLabel* result : lblData)
        result->clear();
    lblID->clear();
    rtBox->clear();
    // The focus goes to the pet name, the first box that is typed into.
    kit::giveFocus(txtBox[boxPetName], kit::FocusForm::Only);
}

void frmInvoice::save()
{
    // The client box is filled only by taking a client, so an empty one means none was taken.
    if (txtBox[boxClient]->text().isEmpty()) {
        kit::windowMsgBox(QStringLiteral("Select a Client before creating the Invoice! "),
                          msgbox::vbCritical + msgbox::vbOKOnly);
        return;
    }
    // The shown total is checked before the figures are worked out again, and again after, since
    // the figures worked out from the boxes may total zero.
    if (!CheckInvoiceTotal())
        return;

    // What is stored is worked out again from the boxes as they stand.
    kit::showHourglass();
    kit::TrimFields(this);
    // Each figure stored crosses into the library exactly, or Save stops at it.
    if (!figures_.workOutAll())
        return;
    if (!CheckInvoiceTotal())
        return;
    storeInvoice();
}

void frmInvoice::storeInvoice()
{
    // The library gives the next invoice key with the "V-" prefix; no key means nothing is stored.
    const std::optional<QString> key =
        kit::newRecordKey(QStringLiteral("V-"), objWoofinch, &kennel::Woofinch::GetNewInvoiceID, "NewInvoiceID");
    if (!key) {
        showNotSaved();
        return;
    }
    const auto text = [this](int box) { return txtBox[box]->text().toStdString(); };
    // Texts in the library's order: key, client, two address lines, city, state and post code in
    // upper case, pet name, notes, the client's key, the description, and an empty last entry.
    kennel::TextArray strText{
        key->toStdString(), text(0), text(1), text(2), text(3),
        txtBox[boxState]->text().toUpper().toStdString(), txtBox[boxZip]->text().toUpper().toStdString(),
        text(boxPetName), rtBox->toPlainText().toStdString(), lblID->text().toStdString(), text(boxDescription),
        std::string(),
    };
    const auto amount = [this](int box) { return amountOf(txtBox[box]->text()); };
    // shown(0), shown(1) and shown(2) read the sub total, the tax and the invoice total from their
    // labels.
    const auto shown = [this](int result) { return amountOf(lblData[result]->text()).toFloat(); };
    // Days are rounded again as in the sub total; a count that cannot be read is stored as 0.
    const short intDays = wholeDays(txtBox[boxDays]->text()).value_or(0);
    // The board is worked out again from the fee and the days, in the same way the sub total used
    // it; the last slot is 0.
    kennel::SingleArray sngFees{
        amount(boxFee).toFloat(), amount(boxFeed).toFloat(), amount(boxVet).toFloat(),
        amount(boxAccessory).toFloat(), amount(boxOther).toFloat(), shown(0), shown(1),
        amount(boxBalance).toFloat(), shown(2), amount(boxPaid).toFloat(), amount(boxBalanceDue).toFloat(),
        board(amount(boxFee), intDays).toFloat(), amount(boxTraining).toFloat(), 0.0F,
    };
    const bool saved = kit::callLibrary(objWoofinch, [&](kennel::Woofinch& library) {
        return library.AddInvoice(sngFees, strText, intDays);
    });
    kit::showDefaultPointer();
    if (!saved) {
        showNotSaved();
        return;
    }

    // The client list is read again to show the new balances; when the reread fails, no question
    // is asked and nothing is printed.
    if (!kit::readAtReload(*this, objWoofinch, [this] {
            lvClients->clear();
            return LoadClientList();
        }))
        return;
    const msgbox::Answer another =
        kit::windowMsgBox(QStringLiteral("Invoice Record Saved! \r\n\r\nDo you want to add another Invoice? "),
                          msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2,
                          QStringLiteral("Record Saved Successfully"));
    // Yes clears the form for the next invoice and still offers to print the saved one, with the
    // window left open.
    if (another == msgbox::vbYes) {
        clear();
        PrintInvoice(*key);
        return;
    }
    // Printing runs every window's events: the window may be gone when it ends.
    const QPointer<frmInvoice> self(this);
    PrintInvoice(*key);
    if (self)
        close();
}

void frmInvoice::PrintInvoice(const QString& key)
{
    QMdiArea* const area = kit::mdiAreaOf(this);
    // Yes is the default button, so Enter prints.
    if (kit::windowMsgBox(QStringLiteral("Do you want to print this invoice? "),
                          msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton1) != msgbox::vbYes)
        return;
    // The invoice statement's opener: pointer left alone, messages processed, errors trapped.
    constexpr reports::OpenStyle kInvoiceStatement{false, true, true, false, true};
    const std::optional<RuntimeError> failure =
        reports::OpenReport(area, reports::ReportId::rptInvoice, key, kInvoiceStatement);
    if (!failure)
        return;
    // The opener leaves the pointer alone, so it is reset before any message.
    kit::showDefaultPointer();
    if (failure->number() == reports::kPrinterError) {
        reports::showPrinterErrorBox();
        return;
    }
    // Shows the number and the description, separated by two spaces.
    msgbox::MsgBox(std::to_string(failure->number()) + "  " + failure->description(), msgbox::vbOKOnly);
}

namespace {

// Registration runs during static initialization.
[[maybe_unused]] const bool registered = kit::registerWindow<frmInvoice>(QStringLiteral("frmInvoice"));

}  // namespace
