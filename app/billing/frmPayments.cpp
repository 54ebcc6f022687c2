/*
 * Records a payment received from a client. At load the list fills from LoadClientsPastDue with
 * each client's balance due; a click or character key on a row copies its account key and seven
 * columns into eight labels. Those labels are the state Save reads: lblData[0] holds the key and
 * lblData[7] the balance. Save checks the client, amount and payment type, takes a new "P-" key
 * and passes AddReceipt the amount, the texts and the balance after payment. It then refills the
 * list, offers to print the receipt and asks whether to record another payment.
 */
#include "app/billing/frmPayments.h"

#include "app/billing/CardGateway.h"
#include "app/kit/EnterChain.h"
#include "app/kit/ExactAmount.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ListKeys.h"
#include "app/kit/ListRows.h"
#include "app/kit/Numbers.h"
#include "app/kit/Money.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/RecordKey.h"
#include "app/kit/ReportList.h"
#include "app/kit/TrimFields.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"
#include "app/reports/OpenReport.h"
#include "app/shell/modGlobal.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


namespace {

using kit::twipsToPixels;

// Colour of every caption made by caption().
const QColor kDarkBlue(0, 0, 0xC0);

// Column order of the list; it matches kFields in FillList and the columns set in createControls,
// so the balance sits at column 1.
enum Column : int { colAccount, colBalance, colClient, colAdd1, colAdd2, colCity, colState, colZip };

// Captions by label index, where label 7 is the balance. kLabelColumn maps each label to a list
// column: label 1 (Client) reads colClient, 2, and label 7 reads colBalance, 1.
constexpr const char* kCaptions[8] = {" Account No.", " Client", " Address", " Address",
                                      " City", " State / Prov", " Postal Code", " Balance Due"};
// The list column that each label shows.
constexpr int kLabelColumn[8] = {colAccount, colClient, colAdd1, colAdd2, colCity, colState, colZip, colBalance};

// Same order as optPayment, so chosenPaymentType returns the text of the checked option.
constexpr const char* kPaymentTypes[3] = {"Credit Card", "Check", "Cash"};

// Payments print as the review windows do: the hourglass, a new report
// instance, messages processed, and only the printer failure shown.
constexpr reports::OpenStyle kReceiptOpen{true, true, true, false, true};


// The caption is parented to the window and no pointer is kept, so the layout is its only
// reference.
QLabel* caption(const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setFont(kit::windowFont("Arial", 9.75, true));
    kit::paintText(label, kDarkBlue);
    return label;
}

// Shown both when no receipt key is obtained and when the library refuses the receipt.
void showNotSaved()
{
    kit::windowMsgBox(QStringLiteral("Payment Record was NOT Saved! "), msgbox::vbCritical + msgbox::vbOKOnly,
                      QStringLiteral(" ERROR"));
}

}  // namespace

// Controls must exist before the layout and the connections use them, and the library object
// before readAtLoad is given FillList.
frmPayments::frmPayments(LibraryFactory newLibraryObject, QWidget* parent)
    : kit::ChildWindow(QStringLiteral(".2   Receive and Record Payments"), parent, {kit::WindowOption::NoMinimise})
{
    createControls();
    createLayout();
    connectSignals();
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    lblHeader->setText(strCompany);
    datBox->setDate(QDate::currentDate());
    kit::readAtLoad(objWoofinch, [this] { return FillList(); });
}

void frmPayments::createControls()
{
    setFont(kit::windowFont("Arial", 9.75));
    kit::paintBackground(this);

    lblHeader = new QLabel(this);
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setFont(kit::windowFont("Arial Black", 14.25, true));

    lvClients = new kit::ReportList(this);
    lvClients->setFont(kit::windowFont("Arial", 9));
    lvClients->setFixedSize(twipsToPixels(11400), twipsToPixels(2880));
    lvClients->setColumns({{QStringLiteral("Account No."), 1440},
                           {QStringLiteral("Balance Due"), 1500, Qt::AlignRight},
                           {QStringLiteral("Client"), 3000},
                           {QStringLiteral("Address"), 2500},
                           {QStringLiteral("Address"), 2000},
                           {QStringLiteral("City"), 2500},
                           {QStringLiteral("State"), 1000, Qt::AlignHCenter},
                           {QStringLiteral("Zip"), 1200}});
    // Rows can be re-sorted; copySelectedRow reads the selected item itself, so row order never
    // matters.
    lvClients->sortOnHeaderClick();

    for (int i = 0; i < 8; ++i) {
        // Label 7 holds the balance due, so it alone is right-aligned like an amount.
        lblData[i] = kit::borderedLabel(QString(), 4200, 345, this);
        lblData[i]->setFont(kit::windowFont("Arial", 9.75, true));
        lblData[i]->setAlignment((i == 7 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        lblData[i]->setIndent(twipsToPixels(60));
    }

    txtBox = new QLineEdit(this);
    // Entry is capped at ten characters.
    txtBox->setMaxLength(10);
    txtBox->setAlignment(Qt::AlignRight);
    txtBox->setFont(kit::windowFont("Arial", 9.75, true));
    txtBox->setToolTip(QStringLiteral(" Amount of payment received "));
    txtBox->setFixedWidth(twipsToPixels(1800));

    for (int i = 0; i < 3; ++i)
        optPayment[i] = new QRadioButton(QString::fromLatin1(kPaymentTypes[i]), this);

    datBox = new QDateEdit(this);
    datBox->setCalendarPopup(true);
    datBox->setDisplayFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
    datBox->setFixedWidth(twipsToPixels(1800));

    cmdSave = kit::commandButton(QStringLiteral("&Save"), this, kit::TwipsSize{1335, 495});
    cmdCancel = kit::commandButton(QStringLiteral("&Clear"), this, kit::TwipsSize{1335, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1335, 495});
    cmdCreditCard = kit::commandButton(QStringLiteral("Process Credit Card"), this, kit::TwipsSize{3300, 495});
}

void frmPayments::createLayout()
{
    auto* client = new QGridLayout;
    client->setHorizontalSpacing(twipsToPixels(120));
    client->setVerticalSpacing(twipsToPixels(45));
    // Caption i and label i share grid row i.
    for (int i = 0; i < 8; ++i) {
        client->addWidget(caption(kCaptions[i], this), i, 0);
        client->addWidget(lblData[i], i, 1);
    }

    auto* types = new QVBoxLayout;
    for (QRadioButton* option : optPayment)
        types->addWidget(option);

    auto* payment = new QGridLayout;
    payment->setHorizontalSpacing(twipsToPixels(120));
    payment->setVerticalSpacing(twipsToPixels(180));
    payment->addWidget(caption(" Payment Amount", this), 0, 0);
    payment->addWidget(txtBox, 0, 1);
    payment->addWidget(caption(" Payment Type", this), 1, 0, Qt::AlignTop);
    payment->addLayout(types, 1, 1);
    payment->addWidget(caption(" Payment Date", this), 2, 0);
    payment->addWidget(datBox, 2, 1);
    // The stretch row keeps the three payment rows at the top of the grid.
    payment->setRowStretch(3, 1);

    auto* entries = new QHBoxLayout;
    entries->addLayout(client);
    entries->addSpacing(twipsToPixels(480));
    entries->addLayout(payment);
    entries->addStretch();

    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdSave);
    commands->addWidget(cmdCancel);
    commands->addWidget(cmdExit);
    commands->addStretch();
    commands->addWidget(cmdCreditCard);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(180), twipsToPixels(120), twipsToPixels(180), twipsToPixels(180));
    window->setSpacing(twipsToPixels(180));
    window->addWidget(lblHeader);
    window->addWidget(lvClients);
    window->addLayout(entries);
    window->addLayout(commands);
}

void frmPayments::connectSignals()
{
    // A click copies the row and moves the focus to the amount box, ready for entry.
    kit::onListClick(lvClients, [this] {
        copySelectedRow();
        kit::giveFocus(txtBox, kit::FocusForm::Only);
    });
    // The row selected when the key arrives is taken; the focus stays in the list.
    kit::onListCharacterKey(lvClients, [this] { copySelectedRow(); });
    connect(cmdSave, &QPushButton::clicked, this, &frmPayments::save);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPayments::clear);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdCreditCard, &QPushButton::clicked, this, &frmPayments::processCreditCard);
}

bool frmPayments::FillList()
{
    kit::showHourglass();
    try {
        // A missing library object or a thrown exception leaves rsShared null, and FillList
        // returns false.
        rsShared = objWoofinch ? objWoofinch->LoadClientsPastDue() : nullptr;
    } catch (const std::exception&) {
        rsShared = nullptr;
    }
    const bool read = rsShared != nullptr;
    if (read) {
        static constexpr const char* kFields[] = {"CustID", "BalDue", "FullName", "Add1",
                                                  "Add2",   "City",   "State",    "Zip"};
        // Index 1 picks BalDue out of kFields; each record's texts call is given this index.
        static constexpr int kBalance[] = {1};
        kit::addRows(*lvClients, *rsShared, kFields,
                     [](const kit::RecordFields& record) { return record.texts(kBalance); });
    }
    CloseRecordset();
    kit::showDefaultPointer();
    return read;
}

void frmPayments::copySelectedRow()
{
    // With no row selected the labels keep what they hold.
    const QList<QTreeWidgetItem*> selected = lvClients->selectedItems();
    if (selected.isEmpty())
        return;
    kit::showHourglass();
    const QTreeWidgetItem* row = selected.first();
    // The account label takes the row's key from keyOf, not a column's text.
    lblData[0]->setText(kit::ReportList::keyOf(row));
    // The other labels go through kLabelColumn; for i = 7 the balance comes from column 1.
    for (int i = 1; i < 8; ++i)
        lblData[i]->setText(row->text(kLabelColumn[i]));
    kit::showDefaultPointer();
}

QString frmPayments::chosenPaymentType() const
{
    // The first checked option is used; none checked gives an empty string, which save refuses.
    for (int i = 0; i < 3; ++i) {
        if (optPayment[i]->isChecked())
            return QString::fromLatin1(kPaymentTypes[i]);
    }
    return {};
}

// The payment-type options and the list selection keep their state.
void frmPayments::clear()
{
    for (QLabel* label : lblData)
        label->clear();
    txtBox->clear();
    datBox->setDate(QDate::currentDate());
    kit::giveFocus(lvClients, kit::FocusForm::Only);
}

void frmPayments::save()
{
    // An empty account label means no row has been copied yet.
    if (lblData[0]->text().isEmpty()) {
        kit::windowMsgBox(QStringLiteral("Select a Client before creating a receipt! "), msgbox::vbCritical);
        return;
    }
    kit::TrimFields(this);
    if (!kit::isNumeric(txtBox->text())) {
        kit::windowMsgBox(QStringLiteral("Payent Amount is missing or contains non-numeric characters! "),
                          msgbox::vbCritical);
        kit::giveFocus(txtBox, kit::FocusForm::Only);
        return;
    }
    // The amount is stored at the cents the receipt and the lists show; it
    // crosses into the library exactly, or nothing is stored. The balance after
    // it is worked out by the library from the stored balance, so its size is
    // never a reason to refuse.
    const std::optional<kit::Money> payment = kit::typedAmount(txtBox->text());
    if (!kit::crossesExactly(payment)) {
        kit::windowMsgBox(kit::tooLargeMessage(QStringLiteral("Payment Amount")), msgbox::vbCritical);
        kit::giveFocus(txtBox, kit::FocusForm::Only);
        return;
    }
    // An empty or unreadable balance counts as zero. A balance of 120.00 with a payment of 45.50
    // gives 74.50; a larger payment gives a negative balance.
    const kit::Money balanceAfter = kit::Money::parse(lblData[7]->text()).value_or(kit::Money{}) - *payment;
    const QString payType = chosenPaymentType();
    // Tested after the amount checks, so amount messages come first; the focus is not moved.
    if (payType.isEmpty()) {
        kit::windowMsgBox(QStringLiteral("Select a Payment Type! \r\n\r\nCredit Card, Check or Cash "),
                          msgbox::vbCritical);
        return;
    }

    kit::showHourglass();
    // No key means nothing is stored and the not-saved message is shown.
    const std::optional<QString> key =
        kit::newRecordKey(QStringLiteral("P-"), objWoofinch, &kennel::Woofinch::GetNewReceiptID, "NewReceiptID");
    if (!key) {
        showNotSaved();
        return;
    }
    // Slot 0 holds the key, slots 1 to 7 the labels from account to postal code, and slot 8 the
    // payment type; the balance label is not copied, since balanceAfter goes as an amount instead.
    kennel::TextArray strText(10);
    strText[0] = key->toStdString();
    for (int i = 0; i < 7; ++i)
        strText[i + 1] = lblData[i]->text().toStdString();
    strText[8] = payType.toStdString();
    const bool saved = kit::callLibrary(objWoofinch, [&](kennel::Woofinch& library) {
        return library.AddReceipt(payment->toFloat(), strText, balanceAfter.toFloat());
    });
    // processEvents can run events that close and delete this window, so from here each step that
    // follows events checks self before touching members.
    const QPointer<frmPayments> self(this);
    QCoreApplication::processEvents();
    kit::showDefaultPointer();
    if (!self)
        return;

    if (!saved) {
        showNotSaved();
        return;
    }
    // The box shows the amount stored, as the receipt does.
    txtBox->setText(kit::formatMoney(*payment));
    // If the refill reports failure, Save stops before the print and another-payment questions.
    if (!kit::readAtReload(*this, objWoofinch, [this] {
            lvClients->clear();
            return FillList();
        }))
        return;
    if (kit::windowMsgBox(QStringLiteral("Do you want to print this payment record? "),
                          msgbox::vbYesNo + msgbox::vbQuestion) == msgbox::vbYes) {
        PrintReceipt(*key);
        // Printing can run events that close the window, so self is checked again.
        if (!self)
            return;
    }
    // No is the default button, so a plain Enter closes the window.
    const msgbox::Answer another =
        kit::windowMsgBox(QStringLiteral("Payment Record Saved! \r\n\r\nDo you want to add another Payment? "),
                          msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2,
                          QStringLiteral("Record Saved Successfully"));
    if (!self)
        return;
    if (another == msgbox::vbYes)
        clear();
    else
        close();
}

void frmPayments::PrintReceipt(const QString& key)
{
    const auto failure = reports::OpenReport(kit::mdiAreaOf(this), reports::ReportId::rptReceipt, key, kReceiptOpen);
    // Only the printer error is reported; any other failure from OpenReport passes silently.
    if (failure && failure->number() == reports::kPrinterError)
        reports::showPrinterErrorBox();
}

void frmPayments::processCreditCard()
{
    // The gateway opens with no client or amount; nothing is recorded here.
    billing::openCardGateway();
}

namespace {

// Registers the window class under its name during static initialisation; the flag itself is never
// read.
[[maybe_unused]] const bool registered = kit::registerWindow<frmPayments>(QStringLiteral("frmPayments"));

}  // namespace
