/*
 * Builds the grooming appointment editor that the new and update windows share, then computes its
 * sums and reads it out for the library. The constructor creates the controls, places them in the
 * top fields, the fee grid, the notes and the details grid, sets the tab order and wires the
 * signals; addCommands must come later to add the window's buttons and the Enter chain. Fees flow
 * from the fee boxes through workOutSubTotal and workOutTotal, which figures_ holds in Figure
 * order, and crosses refuses any amount that would not reach the library exactly. validateVisit
 * checks the controls before a save and record() turns them into the text and fee arrays the
 * library takes.
 */
#include "app/grooming/GroomingEditor.h"

#include "app/kit/DatePicker.h"
#include "app/kit/EnterChain.h"
#include "app/kit/ExactAmount.h"
#include "app/kit/HiddenValues.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ListRows.h"
#include "app/kit/Money.h"
#include "app/kit/MultiLineTextBox.h"
#include "app/kit/Numbers.h"
#include "app/kit/OptionPair.h"
#include "app/kit/RuntimeError.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowLook.h"
#include "app/reports/OpenReport.h"
#include "app/shell/modGlobal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace grooming {
namespace {

using kit::twipsToPixels;

// The hidden values of a client entry.
constexpr int kClientKey = 0;
// Index in an entry's hidden values, as FillClientList stores them: key first, then home
// telephone.
constexpr int kHomePhone = 1;

// chkBox index of Body "Other": row 1 of kOptionRows, box 2, so 1 * 3 + 2 = 5.
constexpr int kBodyOther = 5;
// chkBox index of Feet "Other": row 3, box 2, so 3 * 3 + 2 = 11.
constexpr int kFeetOther = 11;

// The error number record() throws, through amountIn, for a numeric text too large for money.
constexpr long kOverflow = 6;

// The figures, the total worked out from the sub total and tax.
enum Figure : int { figureSubTotal, figureTotal };

QLabel* caption(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(kit::windowFont("Arial", 9.75, true));
    return label;
}

QLineEdit* textBox(int maxLength, int widthTwips, QWidget* parent, const char* tip = nullptr)
{
    auto* box = new QLineEdit(parent);
    box->setMaxLength(maxLength);
    box->setFixedWidth(twipsToPixels(widthTwips));
    if (tip)
        box->setToolTip(QString::fromLatin1(tip));
    return box;
}

// An amount in a box, at the cents it shows; nothing for an empty box or a
// text that is no number. A number too large for money is an overflow, as
// converting it would be.
std::optional<kit::Money> amountIn(const QString& text)
{
    // Text that is no number yields nothing rather than an error, so an empty fee box stores 0.
    if (!kit::isNumeric(text))
        return std::nullopt;
    const std::optional<kit::Money> amount = kit::typedAmount(text);
    // The text passed isNumeric, so a failed conversion can only mean the value is out of Money's
    // range.
    if (!amount)
        throw RuntimeError(kOverflow, "Overflow");
    return amount;
}

// An amount stored must reach the library as itself. One that would not (or
// that is beyond Money) stops the step with its message, the focus on its box.
bool crosses(std::optional<kit::Money> amount, const QString& what, QWidget* box)
{
    // Returns true when the amount, present and in range, converts to the stored form without
    // change.
    if (kit::crossesExactly(amount))
        return true;
    // Puts back the default pointer before the message box appears.
    kit::showDefaultPointer();
    return GroomingEditor::fault(kit::tooLargeMessage(what), box);
}

// The amount as the library takes it; 0 for an empty box.
float storedAmount(const QString& text)
{
    // May throw RuntimeError kOverflow, which is how record() comes to throw.
    const std::optional<kit::Money> amount = amountIn(text);
    return amount ? amount->toFloat() : 0.0F;
}

std::string text(const QString& value)
{
    return value.toStdString();
}

std::string flag(const QCheckBox* box)
{
    return box->isChecked() ? "YES" : "NO";
}

// The grooming options: row label, then the captions of its three boxes.
struct OptionRow {
    const char* label;
    const char* boxes[3];
};
// Each row gives three chkBox entries at row * 3 + i; the order here fixes those indexes and the
// strText slots record() writes them to.
constexpr OptionRow kOptionRows[] = {
    {" Legs", {"Scissor", "De-Mat", "Bands"}},
    {" Body", {"Bands", "Pom", "Other"}},
    {" Face", {"Clean", "Mustache", "Beard"}},
    {" Feet", {"Standard", "Round", "Other"}},
};

// The fee labels in box order, txtBox(2) to txtBox(16).
constexpr const char* kFeeLabels[] = {
    " Brush / Bath", " Brush Only", " Matt / Undercoat", " Hot Oil", " Face / Feet / Tail ",
    " Medicated Bath ", " Flea Bath", " Clean Teeth", " Clip / Grind Nails", " Pickup / Deliver",
    " Basic Cut", " Standard Cut", " Show Cut", " Special Cut", " Other",
};

}  // namespace

GroomingEditor::GroomingEditor(EditorForm form, QWidget* parent) : QWidget(parent), form_(form)
{
    // Controls come first because the layout, tab order and signals all use their pointers;
    // connecting last means setting today's date and hiding the other-work boxes run no handlers.
    createControls();
    createLayout();
    orderTabs();
    connectSignals();
}

void GroomingEditor::createControls()
{
    // The two forms differ only in some tool tips and captions here.
    const bool newReservation = form_ == EditorForm::NewReservation;

    cboBox[0] = new QComboBox(this);
    cboBox[0]->setEditable(false);
    cboBox[0]->setMaxVisibleItems(20);
    cboBox[0]->setFixedWidth(twipsToPixels(3600));
    if (!newReservation)
        cboBox[0]->setToolTip(QStringLiteral("Select customer from this drop down list "));

    txtBox[0] = textBox(35, 3600, this);
    txtBox[1] = textBox(35, 1095, this, newReservation ? " Grrom coe or type to be used for this pet " : nullptr);
    txtBox[19] = textBox(35, 2400, this);
    txtBox[20] = textBox(5, 855, this, " Enter time like 8:45 then check AM or PM ");
    txtBox[30] = textBox(35, 2400, this);
    // The fifteen fee boxes, txtBox[2] to txtBox[16], are right-aligned and hold at most 10
    // characters.
    for (int i = kFirstFee; i <= kLastFee; ++i) {
        txtBox[i] = textBox(10, 1095, this);
        txtBox[i]->setAlignment(Qt::AlignRight);
    }
    // Sub Total (17) and Total (18) are read-only; only workOutSubTotal and workOutTotal write
    // them.
    for (int i : {17, 18}) {
        txtBox[i] = textBox(10, 1095, this);
        txtBox[i]->setAlignment(Qt::AlignRight);
        txtBox[i]->setReadOnly(true);
    }
    txtBox[22] = textBox(60, 3600, this, newReservation ? " Enter brief remarks about other body work to be done " : nullptr);
    txtBox[23] = textBox(60, 3600, this, newReservation ? " Enter brief remarks about other feet work to be done " : nullptr);
    txtBox[24] = textBox(45, 3000, this);
    txtBox[25] = textBox(45, 3000, this);
    txtBox[26] = textBox(10, 1095, this);
    txtBox[27] = textBox(10, 1095, this);
    txtBox[28] = textBox(35, 2400, this, " Groomer's name or initials ");
    txtBox[29] = textBox(5, 855, this);

    txtNotes = new kit::MultiLineTextBox(254, this);
    txtNotes->setToolTip(QStringLiteral(" Brief notes  250 characters max! "));
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNotes->setFixedHeight(twipsToPixels(735));

    // Creates the twelve option checks row by row, so Legs gets 0 to 2, Body 3 to 5, Face 6 to 8,
    // Feet 9 to 11.
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 3; ++i)
            chkBox[row * 3 + i] = new QCheckBox(QString::fromLatin1(kOptionRows[row].boxes[i]), this);
    }
    // Time Out AM and PM are two independent checks, while Time In uses the radio pair optBox.
    chkBox[12] = new QCheckBox(QStringLiteral("AM"), this);
    chkBox[13] = new QCheckBox(QStringLiteral("PM"), this);
    optBox[0] = new QRadioButton(QStringLiteral("AM"), this);
    optBox[1] = new QRadioButton(QStringLiteral("PM"), this);

    datBox = kit::datePicker(this);
    datBox->setFixedWidth(twipsToPixels(1695));
    datBox->setDate(QDate::currentDate());

    lblTax = new QLabel(this);
    lblTax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTax->setFixedWidth(twipsToPixels(1095));
    lblData[0] = caption(newReservation ? QStringLiteral("Enter details for other Body work below")
                                        : QStringLiteral("Enter brief remarks for other Body work below"),
                         this);
    lblData[1] = caption(newReservation ? QStringLiteral("Enter details for other Feet work below")
                                        : QStringLiteral("Enter brief remarks for other Feet work below"),
                         this);

    cmdSubTotal = new QPushButton(QStringLiteral("Sub Total"), this);
    cmdSubTotal->setToolTip(QStringLiteral(" Click for Sub Total amount"));
    cmdTotal = new QPushButton(QStringLiteral("Total"), this);
    cmdTotal->setToolTip(QStringLiteral(" Click for Total amount"));
    for (QPushButton* button : {cmdSubTotal, cmdTotal}) {
        button->setFixedWidth(twipsToPixels(1335));
        kit::pressOnEnter(button);
    }
    // The other-work boxes start hidden; with shown false, showDetails leaves the focus alone.
    for (int which : {0, 1})
        showDetails(which, false);
}

void GroomingEditor::createLayout()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(twipsToPixels(120));

    // Client and telephone; pet and Date In; code, breed and Time In.
    auto* top = new QGridLayout;
    top->addWidget(caption(QStringLiteral(" Customer"), this), 0, 0);
    top->addWidget(cboBox[0], 0, 1);
    top->addWidget(caption(QStringLiteral(" Telephone"), this), 0, 2);
    top->addWidget(txtBox[19], 0, 3, 1, 2, Qt::AlignLeft);
    top->addWidget(caption(QStringLiteral(" Pet Name"), this), 1, 0);
    top->addWidget(txtBox[0], 1, 1);
    top->addWidget(caption(QStringLiteral(" Date In"), this), 1, 2);
    top->addWidget(datBox, 1, 3, 1, 2, Qt::AlignLeft);
    auto* codeAndBreed = new QHBoxLayout;
    codeAndBreed->addWidget(txtBox[1]);
    codeAndBreed->addWidget(caption(QStringLiteral(" Breed"), this));
    codeAndBreed->addWidget(txtBox[30]);
    codeAndBreed->addStretch();
    top->addWidget(caption(QStringLiteral(" Groom Code / Type"), this), 2, 0);
    top->addLayout(codeAndBreed, 2, 1);
    auto* timeIn = new QHBoxLayout;
    timeIn->addWidget(txtBox[20]);
    timeIn->addWidget(optBox[0]);
    timeIn->addWidget(optBox[1]);
    timeIn->addStretch();
    top->addWidget(caption(QStringLiteral(" Time In"), this), 2, 2);
    top->addLayout(timeIn, 2, 3);
    // Column 4 takes the spare width, so the fields stay packed to the left; telephone and date
    // span columns 3 and 4.
    top->setColumnStretch(4, 1);
    column->addLayout(top);

    column->addWidget(heading(QStringLiteral("Fees & Other Charges"), this));
    column->addWidget(createFees());

    column->addWidget(heading(QStringLiteral("Notes"), this));
    column->addWidget(txtNotes);

    column->addWidget(heading(QStringLiteral("Grooming  Details"), this));
    column->addWidget(createDetails());

    // Kept in a member so addCommands can append the window's buttons to this row later.
    bottomRow_ = new QHBoxLayout;
    bottomRow_->addWidget(caption(QStringLiteral(" Groomer"), this));
    bottomRow_->addWidget(txtBox[28]);
    lblTimeOut_ = caption(QStringLiteral(" Time Out"), this);
    bottomRow_->addWidget(lblTimeOut_);
    bottomRow_->addWidget(txtBox[29]);
    bottomRow_->addWidget(chkBox[12]);
    bottomRow_->addWidget(chkBox[13]);
    bottomRow_->addStretch();
    column->addLayout(bottomRow_);

    // The new appointment has no Time Out.
    if (form_ == EditorForm::NewReservation) {
        // The casts give the initializer list one element type, QWidget*, so the loop can deduce
        // it.
        for (QWidget* part : {static_cast<QWidget*>(lblTimeOut_), static_cast<QWidget*>(txtBox[29]),
                              static_cast<QWidget*>(chkBox[12]), static_cast<QWidget*>(chkBox[13])})
            part->hide();
    }
}

QWidget* GroomingEditor::createFees()
{
    auto* fees = new QWidget(this);
    auto* grid = new QGridLayout(fees);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(twipsToPixels(120));
    for (int i = kFirstFee; i <= kLastFee; ++i) {
        const int index = i - kFirstFee;
        // Six fees per column: index 14 (txtBox[16]) has row 14 % 6 = 2 and column 14 / 6 = 2, so
        // its box sits at grid column 5. That leaves rows 3 to 5 of columns 4 and 5 free for the
        // sums.
        const int row = index % 6;
        const int feeColumn = index / 6;
        grid->addWidget(caption(QString::fromLatin1(kFeeLabels[index]), fees), row, feeColumn * 2);
        grid->addWidget(txtBox[i], row, feeColumn * 2 + 1);
    }
    // The right column ends with the sums.
    grid->addWidget(cmdSubTotal, 3, 4);
    // The read-only sums line up under the last fee column's boxes.
    grid->addWidget(txtBox[17], 3, 5);
    grid->addWidget(caption(QStringLiteral(" Tax"), fees), 4, 4);
    grid->addWidget(lblTax, 4, 5);
    grid->addWidget(cmdTotal, 5, 4);
    grid->addWidget(txtBox[18], 5, 5);
    grid->setColumnStretch(6, 1);
    return fees;
}

QWidget* GroomingEditor::createDetails()
{
    auto* details = new QWidget(this);
    auto* grid = new QGridLayout(details);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(caption(QString::fromLatin1(kOptionRows[row].label), details), row, 0);
        for (int i = 0; i < 3; ++i)
            grid->addWidget(chkBox[row * 3 + i], row, 1 + i);
    }
    // Each other-work box beside its two rows, its heading above it.
    for (int which : {0, 1}) {
        auto* other = new QVBoxLayout;
        other->addWidget(lblData[which]);
        other->addWidget(txtBox[22 + which]);
        // The body box spans rows 0 and 1 (Legs, Body) and the feet box rows 2 and 3 (Face, Feet),
        // in column 4 beside the three check columns.
        grid->addLayout(other, which * 2, 4, 2, 1, Qt::AlignTop);
        // Keeping their size while hidden stops the grid from shifting each time an "Other" check
        // shows or hides its box.
        for (QWidget* part : {static_cast<QWidget*>(lblData[which]), static_cast<QWidget*>(txtBox[22 + which])}) {
            QSizePolicy policy = part->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            part->setSizePolicy(policy);
        }
    }
    grid->addWidget(caption(QStringLiteral(" Tail"), details), 4, 0);
    grid->addWidget(txtBox[24], 4, 1, 1, 3);
    grid->addWidget(caption(QStringLiteral(" Ears"), details), 5, 0);
    grid->addWidget(txtBox[25], 5, 1, 1, 3);
    auto* blades = new QGridLayout;
    blades->addWidget(caption(QStringLiteral(" Regular Groom Blade #"), details), 0, 0);
    blades->addWidget(txtBox[26], 0, 1);
    blades->addWidget(caption(QStringLiteral(" Overall / Strip Blade #"), details), 1, 0);
    blades->addWidget(txtBox[27], 1, 1);
    // The blade numbers sit beside the Tail and Ears rows, in the column the other-work boxes use
    // above.
    grid->addLayout(blades, 4, 4, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(5, 1);
    return details;
}

void GroomingEditor::orderTabs()
{
    // Tab moves across the top fields, then through the fees, the sum buttons and notes, then the
    // options with each other-work box after its rows.
    QList<QWidget*> order{cboBox[0], txtBox[0], txtBox[1], txtBox[30], txtBox[19], datBox, txtBox[20], optBox[0],
                          optBox[1]};
    for (int i = kFirstFee; i <= kLastFee; ++i)
        order << txtBox[i];
    order << cmdSubTotal << cmdTotal << txtNotes;
    for (int i = 0; i < 6; ++i)
        order << chkBox[i];
    order << txtBox[22];
    for (int i = 6; i < 12; ++i)
        order << chkBox[i];
    order << txtBox[23] << txtBox[24] << txtBox[25] << txtBox[26] << txtBox[27] << txtBox[28] << txtBox[29]
          << chkBox[12] << chkBox[13];
    // Chaining each adjacent pair makes the list's order the whole tab order.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void GroomingEditor::addCommands(std::initializer_list<QPushButton*> commands, QPushButton* save)
{
    // Continues the tab order from the last control orderTabs placed, through the commands in the
    // order given.
    QWidget* previous = chkBox[13];
    for (QPushButton* command : commands) {
        bottomRow_->addWidget(command);
        setTabOrder(previous, command);
        previous = command;
    }
    // The read-only sums come last.
    setTabOrder(previous, txtBox[17]);
    // The sums end the tab order.
    setTabOrder(txtBox[17], txtBox[18]);

    using kit::FocusForm;
    // Links made without a form select the target's text; FocusForm::Only moves the focus and
    // nothing else.
    kit::EnterChain& chain = kit::EnterChain::on(this, FocusForm::SelectText);
    // Enter goes from the pet name through code and breed to the telephone, then to the date.
    chain.sequence({txtBox[0], txtBox[1], txtBox[30], txtBox[19]}).link(txtBox[19], datBox, FocusForm::Only);
    chain.link(txtBox[20], txtBox[kFirstFee]);
    for (int i = kFirstFee; i < kLastFee; ++i)
        chain.link(txtBox[i], txtBox[i + 1]);
    // Enter in the last fee goes to Sub Total, so the fees can be entered and summed from the
    // keyboard.
    chain.link(txtBox[kLastFee], cmdSubTotal, FocusForm::Only);
    chain.link(txtBox[22], chkBox[6], FocusForm::Only);
    chain.sequence({txtBox[23], txtBox[24], txtBox[25], txtBox[26], txtBox[27], txtBox[28]});
    // The new form hides Time Out, so Enter in the groomer's box goes straight to save.
    if (form_ == EditorForm::NewReservation) {
        chain.link(txtBox[28], save, FocusForm::Only);
    } else {
        chain.link(txtBox[28], txtBox[29]);
        chain.link(txtBox[29], save, FocusForm::Only);
    }
    chain.consume(txtBox[17]).consume(txtBox[18]).consume(txtNotes);
}

void GroomingEditor::connectSignals()
{
    // Code that changes these controls runs the same steps as a click.
    connect(cboBox[0], &QComboBox::currentIndexChanged, this, &GroomingEditor::followClient);
    // The index is the chkBox slot of each "Other" check; toggling it shows or hides the matching
    // box.
    connect(chkBox[kBodyOther], &QCheckBox::toggled, this, [this](bool set) { showDetails(0, set); });
    connect(chkBox[kFeetOther], &QCheckBox::toggled, this, [this](bool set) { showDetails(1, set); });
    // figures_ numbers its figures in the order added, which matches Figure: sub total 0, total 1.
    // The listed widgets belong to each figure.
    figures_.add([this] { return workOutSubTotal(); }, {txtBox[17], lblTax});
    figures_.add([this] { return workOutTotal(); }, {txtBox[18]});
    // An amount refused keeps the focus in its box.
    connect(cmdSubTotal, &QPushButton::clicked, this, [this] {
        // On refusal the focus stays where the refusal put it.
        if (computeSubTotal())
            kit::giveFocus(cmdTotal, kit::FocusForm::Only);
    });
    connect(cmdTotal, &QPushButton::clicked, this, [this] {
        // Only the new form moves on to the notes after Total.
        if (computeTotal() && form_ == EditorForm::NewReservation)
            kit::giveFocus(txtNotes, kit::FocusForm::Only);
    });
}

bool GroomingEditor::FillClientList()
{
    // Holds a name with its key and home phone until the sort, so the hidden values stay with
    // their names.
    struct Entry {
        QString name;
        QStringList hidden;
    };
    std::vector<Entry> entries;
    // With no library object nothing is read: the list ends empty and the result is false.
    rsShared = objWoofinch ? objWoofinch->LoadClientNames() : nullptr;
    const bool read = rsShared != nullptr;
    if (read) {
        try {
            // A read error stops the loop but keeps the entries already read, and the result stays
            // true.
            for (rsShared->MoveFirst(); !rsShared->Eof(); rsShared->MoveNext()) {
                entries.push_back({kit::fieldText(*rsShared, "FullName"),
                                   {kit::fieldText(*rsShared, "CustID"), kit::fieldText(*rsShared, "HPhone")}});
            }
        } catch (const ado::AdoError&) {
        }
    }
    // Runs whether or not the read succeeded.
    CloseRecordset();
    // The list shows the names in alphabetical order; clients of one name keep the library's order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Case folding makes "ann" and "Ann" compare equal, so stable_sort keeps such clients in
        // the library's order.
        return QString::localeAwareCompare(a.name.toCaseFolded(), b.name.toCaseFolded()) < 0;
    });
    {
        // Blocking signals keeps followClient from running on each added entry or on the reset to
        // none.
        const QSignalBlocker quiet(cboBox[0]);
        for (const Entry& entry : entries)
            kit::addEntry(cboBox[0], entry.name, entry.hidden);
        // Index -1 leaves no client chosen and the box shows no text.
        cboBox[0]->setCurrentIndex(-1);
    }
    kit::showDefaultPointer();
    return read;
}

QString GroomingEditor::clientKey() const
{
    return kit::hiddenValue(cboBox[0], kClientKey);
}

void GroomingEditor::chooseClient(const QString& key)
{
    for (int i = 0; i < cboBox[0]->count(); ++i) {
        // An empty key matches no entry; an entry with too few hidden values yields an empty key
        // and cannot match.
        if (!key.isEmpty() && cboBox[0]->itemData(i).toStringList().value(kClientKey) == key) {
            cboBox[0]->setCurrentIndex(i);
            return;
        }
    }
    // Reached for an empty or unknown key; at -1 followClient changes nothing.
    cboBox[0]->setCurrentIndex(-1);
}

void GroomingEditor::followClient()
{
    // With no client chosen, the telephone box keeps its text; choosing a client overwrites it
    // with that client's home phone.
    if (cboBox[0]->currentIndex() >= 0)
        txtBox[19]->setText(kit::hiddenValue(cboBox[0], kHomePhone));
}

void GroomingEditor::showDetails(int which, bool shown)
{
    lblData[which]->setVisible(shown);
    txtBox[22 + which]->setVisible(shown);
    // Hiding never moves the focus, so clearing does not send it into a hidden box.
    if (shown)
        kit::giveFocus(txtBox[22 + which], kit::FocusForm::Only);
}

bool GroomingEditor::computeSubTotal()
{
    // Runs workOutSubTotal; on refusal the fee boxes keep their typed text.
    if (!figures_.workOut(figureSubTotal))
        return false;
    // The fees show their counted cents only once the sub total and tax have been accepted.
    showCountedFees();
    return true;
}

bool GroomingEditor::computeTotal()
{
    return figures_.workOut(figureTotal);
}

bool GroomingEditor::computeTotals()
{
    // Works out sub total, then total; false stops before the fees are rewritten.
    if (!figures_.workOutAll())
        return false;
    showCountedFees();
    return true;
}

bool GroomingEditor::workOutSubTotal()
{
    // Starts from Money(), the same value workOutTotal uses for an empty amount.
    kit::Money sum;
    for (int i = kFirstFee; i <= kLastFee; ++i) {
        // Empty or non-numeric boxes add nothing here; validateVisit reports the non-numeric ones.
        if (!kit::isNumeric(txtBox[i]->text()))
            continue;
        const std::optional<kit::Money> fee = kit::typedAmount(txtBox[i]->text());
        // The message names the fee by its trimmed label, " Brush / Bath" becoming "Brush / Bath",
        // and the focus goes to that box.
        if (!crosses(fee, QString::fromLatin1(kFeeLabels[i - kFirstFee]).trimmed(), txtBox[i]))
            return false;
        sum += *fee;
    }
    // A sum that fails is reported on the Sub Total box.
    if (!crosses(sum, QStringLiteral("Sub Total"), txtBox[17]))
        return false;
    std::optional<kit::Money> tax;
    try {
        // For example, fees 25.00 and 10.50 sum to 35.50; at a rate of 0.0825 that gives 2.92875,
        // which rounds to 2.93. An out-of-range product leaves tax empty, so the next check
        // refuses it.
        tax = sum.timesRate(sngTaxRate).roundedToCents();
    } catch (const std::out_of_range&) {
    }
    if (!crosses(tax, QStringLiteral("Tax"), txtBox[17]))
        return false;
    // Both are written only after every check has passed.
    txtBox[17]->setText(kit::formatMoney(sum));
    lblTax->setText(kit::formatMoney(*tax));
    return true;
}

// The fees show the cents they count at, which Save stores.
void GroomingEditor::showCountedFees()
{
    // Rewrites each fee box with the cents it counted at, so what the user sees is what record()
    // stores.
    for (int i = kFirstFee; i <= kLastFee; ++i)
        kit::showCounted(txtBox[i]);
}

bool GroomingEditor::workOutTotal()
{
    // The amounts as shown, each already in cents.
    const auto shown = [](const QString& text) { return kit::Money::parse(text).value_or(kit::Money()); };
    // Uses the amounts as displayed, so a sub total of 35.50 and tax of 2.93 give 38.43.
    // Unreadable or empty text counts as Money().
    const kit::Money total = shown(txtBox[17]->text()) + shown(lblTax->text());
    if (!crosses(total, QStringLiteral("Total"), txtBox[18]))
        return false;
    txtBox[18]->setText(kit::formatMoney(total));
    return true;
}

GroomingRecord GroomingEditor::record() const
{
    GroomingRecord record;
    // 32 texts and 19 fees, the sizes the library takes; slots this method never writes stay empty
    // or 0.
    record.strText.resize(32);
    record.sngFees.resize(19);
    auto& strText = record.strText;

    strText[0] = text(cboBox[0]->currentText());
    strText[1] = text(txtBox[0]->text());
    strText[2] = text(txtBox[1]->text());
    strText[3] = text(txtBox[19]->text());
    strText[4] = text(txtBox[20]->text());
    // Time In carries its AM or PM as a suffix, e.g. "8:45 PM".
    if (optBox[0]->isChecked())
        strText[4] += " AM";
    else if (optBox[1]->isChecked())
        strText[4] += " PM";
    strText[5] = text(txtNotes->toPlainText());
    // Legs and Body checks 0 to 5 go to strText[6] to [11] as "YES" or "NO".
    for (int i = 0; i < 6; ++i)
        strText[6 + i] = flag(chkBox[i]);
    // The other-body text is stored only while its check is set; otherwise it is empty even if the
    // box holds text.
    strText[12] = chkBox[kBodyOther]->isChecked() ? text(txtBox[22]->text()) : std::string();
    // Face and Feet checks 6 to 11 go to strText[13] to [18], skipping slot 12.
    for (int i = 6; i < 12; ++i)
        strText[7 + i] = flag(chkBox[i]);
    strText[19] = chkBox[kFeetOther]->isChecked() ? text(txtBox[23]->text()) : std::string();
    // Tail, ears, regular blade, strip blade and groomer, txtBox[24] to [28], fill strText[20] to
    // [24].
    for (int i = 0; i < 5; ++i)
        strText[20 + i] = text(txtBox[24 + i]->text());
    // Time Out takes a suffix for each of its checks that is set.
    strText[25] = text(txtBox[29]->text());
    if (chkBox[12]->isChecked())
        strText[25] += " AM";
    if (chkBox[13]->isChecked())
        strText[25] += " PM";
    // The client key goes in slot 27; slot 26 is left for the window.
    strText[27] = text(clientKey());
    strText[30] = text(txtBox[30]->text());

    // Fees 0 to 14 come from txtBox[2] to [16]; this throws when a numeric text is beyond Money.
    for (int i = kFirstFee; i <= kLastFee; ++i)
        record.sngFees[i - kFirstFee] = storedAmount(txtBox[i]->text());
    // Sub total, tax and total are read from their displayed text.
    record.sngFees[15] = storedAmount(txtBox[17]->text());
    record.sngFees[16] = storedAmount(lblTax->text());
    record.sngFees[17] = storedAmount(txtBox[18]->text());

    const QDate date = datBox->date();
    // Date only, time zero.
    record.datDate = {date.year(), date.month(), date.day(), 0, 0, 0};
    return record;
}

void GroomingEditor::clearEntries()
{
    datBox->setDate(QDate::currentDate());
    // Clearing the client does not clear the telephone; the loop below does.
    cboBox[0]->setCurrentIndex(-1);
    // txtBox[21] is the one slot with no box, hence the null check.
    for (QLineEdit* box : txtBox) {
        if (box)
            box->clear();
    }
    txtNotes->clear();
    for (QCheckBox* box : chkBox)
        box->setChecked(false);
    kit::clearOptions({optBox[0], optBox[1]});
    // Unchecking an "Other" check already hides its box through toggled, but a check that was
    // already clear emits nothing, so both boxes are hidden here explicitly.
    for (int which : {0, 1})
        showDetails(which, false);
    lblTax->clear();
}

bool GroomingEditor::validateVisit() const
{
    // The checks run in a fixed order and stop at the first failure.
    if (!kit::hasDate(datBox))
        return fault(QStringLiteral("Please enter the Date In before saving! "), datBox);
    if (txtBox[20]->text().isEmpty())
        return fault(QStringLiteral("Please enter the Time In before saving! "), txtBox[20]);
    if (!optBox[0]->isChecked() && !optBox[1]->isChecked())
        return fault(QStringLiteral("Please select AM or PM for the Time In before saving! "), txtBox[20]);
    // The focus goes to the offending fee with its text selected, ready to retype.
    if (QLineEdit* fee = firstNonNumericFee())
        return fault(QStringLiteral("One or more of the Fees & Other Charges fields contain a non-numeric character! "),
                     fee, true);
    // chkBox[5] and chkBox[11] are kBodyOther and kFeetOther.
    if (chkBox[5]->isChecked() && txtBox[22]->text().isEmpty())
        return fault(QStringLiteral("Enter brief details of Other Body work before saving! "), txtBox[22]);
    if (chkBox[11]->isChecked() && txtBox[23]->text().isEmpty())
        return fault(QStringLiteral("Enter brief details of Other Feet work before saving! "), txtBox[23]);
    if (txtBox[28]->text().isEmpty())
        return fault(QStringLiteral("Please enter the Groomer's name before saving! "), txtBox[28]);
    return true;
}

QLineEdit* GroomingEditor::firstNonNumericFee() const
{
    for (int i = kFirstFee; i <= kLastFee; ++i) {
        // An empty fee box passes; it stores 0.
        if (!txtBox[i]->text().isEmpty() && !kit::isNumeric(txtBox[i]->text()))
            return txtBox[i];
    }
    return nullptr;
}

bool GroomingEditor::fault(const QString& message, QWidget* focus, bool selectText)
{
    // Static, so the const validateVisit and the free function crosses can both use it.
    kit::windowMsgBox(message, msgbox::vbCritical + msgbox::vbOKOnly);
    // The message box runs first, then the focus moves; the result is always false so callers can
    // return it directly.
    kit::giveFocus(focus, selectText ? kit::FocusForm::SelectText : kit::FocusForm::Only);
    return false;
}

void PrintGroomingSheet(QMdiArea* mdiArea, EditorForm form, const QString& key)
{
    // Messages processed below may close the main window.
    const QPointer<QMdiArea> area(mdiArea);
    // Update changes the question's wording, shows the hourglass and selects a different report
    // style.
    const bool update = form == EditorForm::Update;
    if (kit::windowMsgBox(update ? QStringLiteral("Do you want to print the updated Grooming Reservation? ")
                                 : QStringLiteral("Do you want to print the Grooming Reservation? "),
                          msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton1) != msgbox::vbYes)
        return;
    if (update)
        kit::showHourglass();
    // Lets pending events run before the report opens; this is where the area can be destroyed,
    // which the QPointer above guards.
    QCoreApplication::processEvents();
    const reports::OpenStyle style{update, true, true, true, true};
    // area converts to a raw pointer, null if the area has been destroyed by then.
    const std::optional<RuntimeError> failure = reports::OpenReport(area, reports::ReportId::rptGroom, key, style);
    if (!failure)
        return;
    kit::showDefaultPointer();
    // A printer error gets its own box; any other failure gets the generic message.
    if (failure->number() == reports::kPrinterError)
        reports::showPrinterErrorBox();
    else
        kit::windowMsgBox(QStringLiteral("Printer Error "), msgbox::vbCritical + msgbox::vbOKOnly);
}

}  // namespace grooming
