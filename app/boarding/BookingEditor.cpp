/*
 * Builds the reservation form shared by the new-reservation and update windows, choosing captions,
 * tooltips and the Enter chain by EditorForm. Controls live in indexed arrays; createControls
 * makes them all before the two columns place them, so those arrays must be filled first.
 * FillClientList and FillVetList fill the lists from objWoofinch. ValidateBooking checks the
 * entries in a fixed order and stops at the first fault. record() packs the checked entries into a
 * BookingRecord by fixed strText slots. clearEntries returns every control to its blank state,
 * with fresh dates.
 */
#include "app/boarding/BookingEditor.h"

#include "app/kit/CellText.h"
#include "app/kit/DatePicker.h"
#include "app/kit/EnterChain.h"
#include "app/kit/HiddenValues.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ListRows.h"
#include "app/kit/ExactAmount.h"
#include "app/kit/Money.h"
#include "app/kit/MultiLineTextBox.h"
#include "app/kit/Numbers.h"
#include "app/kit/OptionPair.h"
#include "app/kit/Twips.h"
#include "app/kit/VetList.h"
#include "app/shell/modGlobal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <span>

namespace boarding {
namespace {

using kit::twipsToPixels;

// The hidden values of a client entry.
constexpr int kClientKey = 0;
// Matches the order FillClientList stores each client's hidden values in: {CustID, Vet}.
constexpr int kUsualVet = 1;

// Used both as check-box and radio captions and as the values stored in the record.
const QString kYes = QStringLiteral("YES");
const QString kNo = QStringLiteral("NO");

QLabel* caption(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

// A width of 0 leaves the width to the layout.
QLineEdit* textBox(int maxLength, QWidget* parent, int widthTwips = 0)
{
    auto* box = new QLineEdit(parent);
    box->setMaxLength(maxLength);
    if (widthTwips > 0)
        box->setFixedWidth(twipsToPixels(widthTwips));
    return box;
}

// A list of fixed entries or of records. Lists never sort, never grow from typed
// text and propose no completions; a long list is not measured entry by entry.
QComboBox* comboBox(bool editable, const QString& tip, QWidget* parent,
                    std::initializer_list<const char*> entries = {})
{
    auto* list = new QComboBox(parent);
    list->setEditable(editable);
    if (editable) {
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setCompleter(nullptr);
    }
    // Width comes from a fixed number of characters, so long record lists are not measured item by
    // item.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(12);
    list->setMaxVisibleItems(20);
    list->setToolTip(tip);
    for (const char* entry : entries)
        list->addItem(QString::fromLatin1(entry));
    // Every list starts with nothing selected, including lists of fixed entries.
    list->setCurrentIndex(-1);
    return list;
}

QCheckBox* checkBox(const QString& text, const QString& tip, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setToolTip(tip);
    return box;
}

QTextEdit* richTextBox(const QString& tip, QWidget* parent)
{
    auto* box = new kit::MultiLineTextBox(parent);
    box->setToolTip(tip);
    box->setFixedHeight(twipsToPixels(735));
    return box;
}

// Selects the first entry, and shows it in an editable list even when that entry
// was already selected under other text.
void selectFirst(QComboBox* list)
{
    if (list->count() == 0)
        return;
    list->setCurrentIndex(0);
    // setCurrentIndex(0) changes nothing when 0 is already current, so the typed text of an
    // editable list must be replaced explicitly.
    if (list->isEditable())
        list->setEditText(list->itemText(0));
}

std::string text(const QString& value)
{
    return value.toStdString();
}

std::string flag(const QCheckBox* box)
{
    return text(box->isChecked() ? kYes : kNo);
}

// "YES" when the first is set, "NO" when the second is, otherwise nothing.
template <class Box>
std::string choice(const Box* yes, const Box* no)
{
    if (yes->isChecked())
        return text(kYes);
    // Neither set yields an empty string, which ValidateBooking normally rules out first.
    return no->isChecked() ? text(kNo) : std::string();
}

// A time of day as stored: the typed time, a blank and the first half of the day checked.
std::string timeOfDay(const QLineEdit* time, const QCheckBox* am, const QCheckBox* pm)
{
    // AM wins when both are checked; "8:30" with PM checked gives "8:30 PM", and with neither
    // checked "8:30 " with a trailing blank.
    const QString half = am->isChecked() ? am->text() : pm->isChecked() ? pm->text() : QString();
    return text(time->text() + QLatin1Char(' ') + half);
}

ado::DateTime dateOf(const QDateEdit* picker)
{
    const QDate date = picker->date();
    // Only the day is kept; the time parts are zero.
    return {date.year(), date.month(), date.day(), 0, 0, 0};
}

// The age as a whole number: nearest, halves to the even number. A text that is
// no number or too large for the column converts to nothing and the age stays 0.
short wholeAge(const QString& typed)
{
    const std::optional<double> number = kit::readNumber(typed);
    if (!number)
        return 0;
    // Worked: 2.5 gives floor 2, rest 0.5, 2 even, so 2; 3.5 gives 4; 2.6 gives 3; -1.5 gives
    // floor -2, rest 0.5, even, so -2.
    double whole = std::floor(*number);
    const double rest = *number - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    // The range test runs after rounding, so a value such as 32767.4 still fits.
    if (whole < std::numeric_limits<short>::min() || whole > std::numeric_limits<short>::max())
        return 0;
    return static_cast<short>(whole);
}

// The fee typed, at the cents it shows; an empty box, or a text that is no amount, is 0.
float dayCareFee(const QString& typed)
{
    const std::optional<kit::Money> fee = kit::typedAmount(typed);
    return fee ? fee->toFloat() : 0.0F;
}

}  // namespace

// Signals are connected only after the controls are built, so their initial setCurrentIndex(-1)
// calls run no handler; the tab order and Enter chain need every control to exist.
BookingEditor::BookingEditor(EditorForm form, QWidget* parent) : QWidget(parent), form_(form)
{
    createControls();
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(twipsToPixels(240));
    columns->addWidget(createLeftColumn(), 0, Qt::AlignTop);
    columns->addWidget(createRightColumn(), 0, Qt::AlignTop);
    orderTabs();
    connectSignals();
    createEnterChain();
}

void BookingEditor::createControls()
{
    // The form only changes the fee tooltip, the day-care caption, the run caption, the Enter
    // chain, the record size and whether choosing a client fills the veterinarian.
    const bool newReservation = form_ == EditorForm::NewReservation;

    // cboBox: 0 client, 1 sex, 2 veterinarian (editable), 3 pet type (editable).
    cboBox[0] = comboBox(false, QStringLiteral(" Select client from the drop-down list "), this);
    cboBox[0]->setMinimumContentsLength(28);
    cboBox[1] = comboBox(false, QStringLiteral(" Select Male or Female "), this, {"Male", "Female"});
    cboBox[2] = comboBox(true, QStringLiteral(" Client's Veterinarian "), this);
    cboBox[2]->setMinimumContentsLength(24);
    cboBox[3] = comboBox(true, QStringLiteral(" Select Dog or Cat for pet type "), this,
                         {"Small Dog", "Medium Dog", "Large Dog", "Cat", "Other"});

    // txtBox: 0 breed, 1 age (2 characters), 2 pet name, 3 arrival time, 4 depart time, 5 run or
    // cage, 6 booked by, 7 day-care fee.
    txtBox[0] = textBox(35, this);
    txtBox[1] = textBox(2, this, 495);
    txtBox[1]->setAlignment(Qt::AlignHCenter);
    txtBox[1]->setToolTip(QStringLiteral(" Age of animal in years. If less than 1 year enter 1  "));
    txtBox[2] = textBox(25, this);
    txtBox[3] = textBox(5, this, 855);
    txtBox[3]->setToolTip(QStringLiteral(" Format like 8:30 "));
    txtBox[4] = textBox(5, this, 855);
    txtBox[4]->setToolTip(QStringLiteral(" Format like 5:30 "));
    txtBox[5] = textBox(35, this);
    txtBox[5]->setToolTip(QStringLiteral(" Kennel run or cage where this pet will be housed "));
    txtBox[6] = textBox(35, this);
    txtBox[6]->setToolTip(QStringLiteral(" Your name "));
    txtBox[7] = textBox(10, this, 1095);
    txtBox[7]->setAlignment(Qt::AlignRight);
    if (!newReservation)
        txtBox[7]->setToolTip(QStringLiteral(" fee charged for Day Care"));

    // Each row is a caption and its tooltip; an empty tooltip shows none. Index order here is the
    // order of strText slots 7 to 14.
    static const char* const behaviour[8][2] = {
        {"Aggressive with animals", " Might fight with other anaimals "},
        {"Aggressive with people", " Overly aggressive when around people "},
        {"Will bite - Use caution", " Might bite if not careful "},
        {"Hyper", ""},
        {"Shy - Timid", ""},
        {"Likes attention", ""},
        {"Friendly", ""},
        {"Separate Run/Cage", " Requires a separate run or cage "},
    };
    for (int i = 0; i < 8; ++i)
        chkBox[i] = checkBox(QString::fromLatin1(behaviour[i][0]), QString::fromLatin1(behaviour[i][1]), this);
    // chkBox[8] and [9] are the vaccination Yes and No, which connectSignals keeps from both being
    // checked.
    const QString current = QStringLiteral(" Are vaccinations current ");
    chkBox[8] = checkBox(kYes, current, this);
    chkBox[9] = checkBox(kNo, current, this);

    static const char* const medical[6] = {"Rabies", "Parvo", "Distemper", "Bordetella", "Heart Worm", "Dewormed"};
    for (int i = 0; i < 6; ++i)
        vacBox[i] = checkBox(QString::fromLatin1(medical[i]), current, this);
    vacBox[4]->setToolTip(QStringLiteral(" Is animal on heart worm medication "));
    vacBox[5]->setToolTip(QStringLiteral(" Has animal been dewormed "));

    // Even indices are AM and odd PM: 0 and 1 for arrival, 2 and 3 for departure.
    for (int i = 0; i < 4; ++i)
        chkAMPM[i] = checkBox(i % 2 == 0 ? QStringLiteral("AM") : QStringLiteral("PM"), {}, this);

    // datBox[0] is the arrival date and datBox[1] the departure date.
    for (auto*& picker : datBox) {
        picker = kit::datePicker(this);
        picker->setFixedWidth(twipsToPixels(1695));
    }
    datBox[1]->setToolTip(QStringLiteral(" Expected date animal will be picked up "));

    fraDayCare = new QGroupBox(newReservation ? QStringLiteral("[  Day  Care  Only ]") : QStringLiteral("[  Day  Care  ]"),
                               this);
    // The two radios share the frame as parent, which makes them mutually exclusive.
    optBox[0] = new QRadioButton(kYes, fraDayCare);
    optBox[1] = new QRadioButton(kNo, fraDayCare);
    lblFee = caption(QStringLiteral("FEE"), fraDayCare);
    lblFee->hide();
    // The fee box moves into the day-care frame and stays hidden until Yes is chosen.
    txtBox[7]->setParent(fraDayCare);
    txtBox[7]->hide();

    rtBox[0] = richTextBox(QStringLiteral(" Medication names, dosage amounts, schedules, etc.  (250 characters max!) "), this);
    rtBox[1] = richTextBox(QStringLiteral(" Feeding instructions (250 characters max!) "), this);
    rtBox[2] = richTextBox(QStringLiteral(" Miscellaneous notes (250 characters max!) "), this);

    fraBox = new QGroupBox(QStringLiteral("[ Personality and Behavior ]"), this);
    fraBox->setToolTip(QStringLiteral(" Check each item that applies "));
    imgBox = new QLabel(this);
    imgBox->setFixedSize(twipsToPixels(1935), twipsToPixels(1935));
    imgBox->setAlignment(Qt::AlignCenter);
}

QWidget* BookingEditor::createLeftColumn()
{
    auto* column = new QWidget(this);
    auto* rows = new QGridLayout(column);
    rows->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // row is captured by reference and advanced by each call, so rows follow call order.
    const auto addRow = [&](const QString& label, QWidget* field) {
        rows->addWidget(caption(label, column), row, 0);
        rows->addWidget(field, row++, 1);
    };
    addRow(QStringLiteral(" Client Name"), cboBox[0]);
    addRow(QStringLiteral(" Pet Name"), txtBox[2]);
    addRow(QStringLiteral(" Dog / Cat"), cboBox[3]);
    addRow(QStringLiteral(" Breed"), txtBox[0]);
    addRow(QStringLiteral(" Gender / Sex"), cboBox[1]);

    auto* age = new QHBoxLayout;
    age->addWidget(txtBox[1]);
    age->addWidget(caption(QStringLiteral("(Years)"), column));
    age->addStretch();
    // Age and vaccinations put a layout beside the caption, which addRow cannot take, so their
    // rows are added by hand.
    rows->addWidget(caption(QStringLiteral(" Age"), column), row, 0);
    rows->addLayout(age, row++, 1);
    addRow(QStringLiteral(" Veterinarian"), cboBox[2]);

    auto* vaccinations = new QHBoxLayout;
    vaccinations->addWidget(chkBox[8]);
    vaccinations->addWidget(chkBox[9]);
    vaccinations->addStretch();
    rows->addWidget(caption(QStringLiteral(" Vaccinations"), column), row, 0);
    rows->addLayout(vaccinations, row++, 1);

    rows->addWidget(caption(QStringLiteral("Vaccinations and Other Medical Information"), column), row++, 0, 1, 2);
    auto* medical = new QGridLayout;
    for (int i = 0; i < 6; ++i)
        medical->addWidget(vacBox[i], i / 3, i % 3);
    rows->addLayout(medical, row++, 0, 1, 2);

    // One item a line, so that the frame and the picture beside it fit the
    // update window's width with every caption whole.
    auto* behaviour = new QVBoxLayout(fraBox);
    behaviour->setSpacing(0);
    for (QCheckBox* item : std::span(chkBox, 8))
        behaviour->addWidget(item);
    auto* frameAndPicture = new QHBoxLayout;
    frameAndPicture->addWidget(fraBox, 1);
    frameAndPicture->addWidget(imgBox, 0, Qt::AlignCenter);
    rows->addLayout(frameAndPicture, row++, 0, 1, 2);
    return column;
}

QWidget* BookingEditor::createRightColumn()
{
    auto* column = new QWidget(this);
    // Kept so placeBelowDayCare can insert a frame into this column later.
    rightColumn_ = new QVBoxLayout(column);
    rightColumn_->setContentsMargins(0, 0, 0, 0);

    auto* stay = new QGridLayout;
    int row = 0;
    const auto addRow = [&](const QString& label, QWidget* field, QCheckBox* am = nullptr, QCheckBox* pm = nullptr) {
        stay->addWidget(caption(label, column), row, 0);
        auto* fields = new QHBoxLayout;
        fields->addWidget(field);
        if (am) {
            fields->addWidget(am);
            fields->addWidget(pm);
        }
        fields->addStretch();
        stay->addLayout(fields, row++, 1);
    };
    addRow(QStringLiteral(" Arrival Date"), datBox[0]);
    addRow(QStringLiteral(" Arrival Time"), txtBox[3], chkAMPM[0], chkAMPM[1]);
    addRow(QStringLiteral(" Depart Date"), datBox[1]);
    addRow(QStringLiteral(" Depart Time"), txtBox[4], chkAMPM[2], chkAMPM[3]);
    stay->addWidget(caption(form_ == EditorForm::NewReservation ? QStringLiteral(" Run / Cage")
                                                                : QStringLiteral(" Run / Cage #"),
                            column),
                    row, 0);
    stay->addWidget(txtBox[5], row++, 1);
    rightColumn_->addLayout(stay);

    // The fee caption and box sit at the right end, after the stretch.
    auto* dayCare = new QHBoxLayout(fraDayCare);
    dayCare->addWidget(optBox[0]);
    dayCare->addWidget(optBox[1]);
    dayCare->addStretch();
    dayCare->addWidget(lblFee);
    dayCare->addWidget(txtBox[7]);
    // The frame keeps the fee's room while the fee is hidden.
    for (QWidget* fee : {static_cast<QWidget*>(lblFee), static_cast<QWidget*>(txtBox[7])}) {
        QSizePolicy policy = fee->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        fee->setSizePolicy(policy);
    }
    rightColumn_->addWidget(fraDayCare);

    auto* notes = new QGridLayout;
    row = 0;
    const auto addNote = [&](const QString& label, QWidget* field) {
        notes->addWidget(caption(label, column), row, 0, Qt::AlignTop);
        notes->addWidget(field, row++, 1);
    };
    addNote(QStringLiteral(" Medication"), rtBox[0]);
    addNote(QStringLiteral(" Feed"), rtBox[1]);
    addNote(QStringLiteral(" Booked By"), txtBox[6]);
    addNote(QStringLiteral(" Notes"), rtBox[2]);
    rightColumn_->addLayout(notes);
    return column;
}

void BookingEditor::orderTabs()
{
    // Down the left column, then down the right one.
    const QList<QWidget*> order{
        cboBox[0], txtBox[2], cboBox[3], txtBox[0], cboBox[1], txtBox[1], cboBox[2], chkBox[8], chkBox[9],
        vacBox[0], vacBox[1], vacBox[2], vacBox[3], vacBox[4], vacBox[5], chkBox[0], chkBox[1], chkBox[2],
        chkBox[3], chkBox[4], chkBox[5], chkBox[6], chkBox[7], datBox[0], txtBox[3], chkAMPM[0], chkAMPM[1],
        datBox[1], txtBox[4], chkAMPM[2], chkAMPM[3], txtBox[5], optBox[0], optBox[1], txtBox[7], rtBox[0],
        rtBox[1], txtBox[6], rtBox[2],
    };
    // Chains each widget to the next; the order list must name each control once for the chain to
    // stay whole.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void BookingEditor::connectSignals()
{
    // Code that changes these controls runs the same steps as a click.
    connect(cboBox[0], &QComboBox::currentIndexChanged, this, &BookingEditor::followClient);
    // Checking one answer clears the other, but unchecking leaves both clear; ValidateBooking
    // catches that case.
    connect(chkBox[8], &QCheckBox::toggled, this, [this](bool checked) {
        if (checked)
            chkBox[9]->setChecked(false);
    });
    connect(chkBox[9], &QCheckBox::toggled, this, [this](bool checked) {
        if (checked)
            chkBox[8]->setChecked(false);
    });
    // toggled fires for both the radio turned on and the one turned off, so only the chosen one
    // acts.
    connect(optBox[0], &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen)
            showFee();
    });
    connect(optBox[1], &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen)
            hideFee();
    });
}

void BookingEditor::createEnterChain()
{
    using kit::FocusForm;
    // The update form only links single boxes to the control after them and returns before the
    // new-reservation chain.
    if (form_ == EditorForm::Update) {
        kit::EnterChain::on(this)
            .link(txtBox[2], cboBox[3])
            .link(txtBox[0], cboBox[1])
            .link(txtBox[1], cboBox[2])
            .link(txtBox[3], chkAMPM[0])
            .link(txtBox[4], chkAMPM[2])
            .link(txtBox[5], rtBox[0], FocusForm::SelectText)
            .link(txtBox[6], rtBox[2], FocusForm::SelectText);
        return;
    }
    kit::EnterChain& chain = kit::EnterChain::on(this);
    // The new form chains the left column's first controls, ending on the first behaviour box.
    chain.sequence({cboBox[0], txtBox[2], cboBox[3], txtBox[0], cboBox[1], txtBox[1], cboBox[2], chkBox[0]});
    // Behaviour boxes 0 to 6 lead to the next one; 7 and the two vaccination answers lead to the
    // arrival date.
    for (int i = 0; i < 7; ++i)
        chain.toggleAndLink(chkBox[i], chkBox[i + 1]);
    for (int i = 7; i < 10; ++i)
        chain.toggleAndLink(chkBox[i], datBox[0]);
    chain.link(txtBox[3], chkAMPM[0])
        .toggleAndLink(chkAMPM[0], chkAMPM[1])
        .toggleAndLink(chkAMPM[1], datBox[1])
        .link(txtBox[4], chkAMPM[2])
        .toggleAndLink(chkAMPM[2], chkAMPM[3])
        .toggleAndLink(chkAMPM[3], txtBox[5])
        .link(txtBox[5], rtBox[0])
        .link(txtBox[6], rtBox[2]);
}

bool BookingEditor::FillClientList()
{
    // A missing library object counts as a failed read.
    rsShared = objWoofinch ? objWoofinch->LoadClientNames() : nullptr;
    const bool read = rsShared != nullptr;
    if (read) {
        // Entries arrive with no client chosen, so nothing follows a selection meanwhile.
        const QSignalBlocker quiet(cboBox[0]);
        static const char* const fields[] = {"FullName", "CustID", "Vet"};
        const kit::RecordFields client(*rsShared, fields);
        QList<kit::Entry> entries;
        entries.reserve(rsShared->RecordCount());
        try {
            for (rsShared->MoveFirst(); !rsShared->Eof(); rsShared->MoveNext())
                entries.append({client.text(0), {client.text(1), client.text(2)}});
        } catch (const ado::AdoError&) {
        }
        kit::addEntries(cboBox[0], entries);
        cboBox[0]->setCurrentIndex(-1);
    }
    // Runs whether or not the read worked.
    CloseRecordset();
    kit::showDefaultPointer();
    return read;
}

bool BookingEditor::FillVetList()
{
    return kit::fillVetList(cboBox[2], objWoofinch);
}

QString BookingEditor::clientKey() const
{
    return kit::hiddenValue(cboBox[0], kClientKey);
}

void BookingEditor::chooseClient(const QString& key)
{
    for (int i = 0; i < cboBox[0]->count(); ++i) {
        // Entry data holds the hidden values as a QStringList; an entry without them yields an
        // empty key.
        if (cboBox[0]->itemData(i).toStringList().value(kClientKey) == key) {
            cboBox[0]->setCurrentIndex(i);
            return;
        }
    }
    // An unknown key leaves no client selected.
    cboBox[0]->setCurrentIndex(-1);
}

void BookingEditor::followClient()
{
    // The update window keeps the veterinarian the reservation holds.
    if (form_ == EditorForm::NewReservation)
        cboBox[2]->setEditText(kit::hiddenValue(cboBox[0], kUsualVet));
}

void BookingEditor::showFee()
{
    lblFee->show();
    txtBox[7]->show();
    // Each time Yes is chosen the box is refilled from sngDayCareFee, replacing any typed fee.
    txtBox[7]->setText(kit::formatMoney(kit::Money::fromFloat(sngDayCareFee)));
}

void BookingEditor::hideFee()
{
    lblFee->hide();
    txtBox[7]->hide();
    // Clearing the fee makes record() store 0 once No is chosen, and focus moves on to the
    // medication box.
    txtBox[7]->clear();
    kit::giveFocus(rtBox[0], kit::FocusForm::Only);
}

bool BookingEditor::fault(const QString& message, QWidget* focus)
{
    kit::windowMsgBox(message, msgbox::vbCritical + msgbox::vbOKOnly);
    if (focus)
        kit::giveFocus(focus, kit::FocusForm::Only);
    // Always false, so callers can return its result directly.
    return false;
}

bool BookingEditor::ValidateBooking()
{
    const auto empty = [](const QString& value) { return value.isEmpty(); };
    const QString both = QStringLiteral("Both AM and PM are checked.\r\n\r\n");

    if (empty(cboBox[0]->currentText()))
        return fault(QStringLiteral("Select a Client from the drop-down list! "), cboBox[0]);
    if (empty(txtBox[0]->text()))
        return fault(QStringLiteral("Enter breed name of this pet! "), txtBox[0]);
    // For sex and veterinarian the first entry is selected after the message, leaving a default
    // for the next Save.
    if (empty(cboBox[1]->currentText())) {
        fault(QStringLiteral("Select Gender (Male/Female) of this pet! "), cboBox[1]);
        selectFirst(cboBox[1]);
        return false;
    }
    // The age must be present and numeric; record() then rounds it with wholeAge.
    if (empty(txtBox[1]->text()) || !kit::isNumeric(txtBox[1]->text()))
        return fault(QStringLiteral("Enter age of this pet in years! \r\nIf pet is less than 1 year then enter 0 "),
                     txtBox[1]);
    if (empty(txtBox[2]->text()))
        return fault(QStringLiteral("Enter the pet's name! "), txtBox[2]);
    if (empty(cboBox[2]->currentText())) {
        fault(QStringLiteral("Select a Veterinarian from the drop-down list! "), cboBox[2]);
        selectFirst(cboBox[2]);
        return false;
    }
    if (!kit::hasDate(datBox[0]))
        return fault(QStringLiteral("Enter the expected Arrival Date! "), datBox[0]);
    if (empty(txtBox[3]->text()))
        return fault(QStringLiteral("Enter the expected Arrival Time!\r\n\r\nEnter time like 8:30 then select AM or PM "),
                     txtBox[3]);
    if (!chkAMPM[0]->isChecked() && !chkAMPM[1]->isChecked())
        return fault(QStringLiteral("Select AM or PM for the Arrival Time! "), txtBox[3]);
    if (chkAMPM[0]->isChecked() && chkAMPM[1]->isChecked())
        return fault(both + QStringLiteral("Select either AM or PM for the Arrival Time! "), chkAMPM[0]);
    if (!kit::hasDate(datBox[1]))
        return fault(QStringLiteral("Enter the expected Depart Date! "), datBox[1]);
    if (empty(txtBox[4]->text()))
        return fault(QStringLiteral("Enter the expected Depart Time!\r\n\r\nEnter time like 5:30 then select AM or PM "),
                     txtBox[4]);
    if (!chkAMPM[2]->isChecked() && !chkAMPM[3]->isChecked())
        return fault(QStringLiteral("Select AM or PM for the Depart Time! "), txtBox[4]);
    if (chkAMPM[2]->isChecked() && chkAMPM[3]->isChecked())
        return fault(both + QStringLiteral("Select either AM or PM for the Depart Time! "), chkAMPM[2]);
    if (empty(txtBox[6]->text()))
        return fault(QStringLiteral("Enter your name in the \"Booked By\" field! "), txtBox[6]);
    // The day-care and vaccination faults give focus to no control.
    if (!optBox[0]->isChecked() && !optBox[1]->isChecked())
        return fault(QStringLiteral("Select Yes or No for Day Care! "));
    // Both vaccination answers, or neither.
    if (chkBox[8]->isChecked() == chkBox[9]->isChecked())
        return fault(QStringLiteral("Select either Yes or No for Vaccinations! "));
    // The fee is optional: when typed it must be numeric and then pass kit::crossesExactly, or the
    // too-large message is shown.
    if (!empty(txtBox[7]->text()) && !kit::isNumeric(txtBox[7]->text()))
        return fault(QStringLiteral("Day Care Fee contains non-numeric characters! \r\n\r\n"
                                    "Leave this field empty if day care does not apply. "),
                     txtBox[7]);
    if (!empty(txtBox[7]->text())) {
        if (!kit::crossesExactly(kit::typedAmount(txtBox[7]->text())))
            return fault(kit::tooLargeMessage(QStringLiteral("Day Care Fee")), txtBox[7]);
    }
    return true;
}

BookingRecord BookingEditor::record() const
{
    BookingRecord record;
    // The new form fills 32 slots and the update form 33; slot 0, and slot 32 in the update form,
    // are not written here.
    record.strText.resize(form_ == EditorForm::NewReservation ? 32 : 33);
    record.datDate.resize(3);
    auto& strText = record.strText;

    strText[1] = text(cboBox[0]->currentText());
    // Slot 22 holds the chosen client's key, not the shown name held in slot 1.
    strText[22] = text(clientKey());
    strText[2] = text(txtBox[0]->text());
    strText[3] = text(cboBox[1]->currentText());
    record.intAge = wholeAge(txtBox[1]->text());
    strText[4] = text(txtBox[2]->text());
    strText[5] = text(cboBox[3]->currentText());
    strText[6] = text(cboBox[2]->currentText());
    for (int i = 0; i < 8; ++i)
        strText[7 + i] = flag(chkBox[i]);
    // Slot 23 is the day-care answer, YES, NO or empty.
    strText[23] = choice(optBox[0], optBox[1]);
    record.datDate[0] = dateOf(datBox[0]);
    strText[15] = timeOfDay(txtBox[3], chkAMPM[0], chkAMPM[1]);
    record.datDate[1] = dateOf(datBox[1]);
    strText[16] = timeOfDay(txtBox[4], chkAMPM[2], chkAMPM[3]);
    // Rich-text boxes are stored as their plain text.
    strText[17] = text(rtBox[0]->toPlainText());
    strText[18] = text(rtBox[1]->toPlainText());
    strText[19] = text(txtBox[6]->text());
    strText[21] = text(txtBox[5]->text());
    // Slot 24 is the vaccinations-current answer; slots 25 to 30 follow for the six medical boxes.
    strText[24] = choice(chkBox[8], chkBox[9]);
    for (int i = 0; i < 6; ++i)
        strText[25 + i] = flag(vacBox[i]);
    // A hidden fee box has been cleared, so it stores 0.
    record.sngDayCare = dayCareFee(txtBox[7]->text());
    strText[20] = text(rtBox[2]->toPlainText());
    return record;
}

void BookingEditor::clearEntries()
{
    // Resetting the client list runs followClient in the new form, which refills the veterinarian;
    // the edit texts are cleared only afterwards for that reason.
    for (QComboBox* list : cboBox)
        list->setCurrentIndex(-1);
    cboBox[2]->setEditText({});
    cboBox[3]->setEditText({});
    for (QLineEdit* box : txtBox)
        box->clear();
    for (QCheckBox* box : chkBox)
        box->setChecked(false);
    for (QCheckBox* box : vacBox)
        box->setChecked(false);
    for (QTextEdit* box : rtBox)
        box->clear();
    for (QCheckBox* box : chkAMPM)
        box->setChecked(false);
    kit::clearOptions({optBox[0], optBox[1]});
    // The arrival is set to today and the departure to tomorrow.
    setInitialDates();
    lblFee->hide();
    txtBox[7]->hide();
    txtBox[7]->clear();
}

void BookingEditor::setInitialDates()
{
    const QDate today = QDate::currentDate();
    datBox[0]->setDate(today);
    datBox[1]->setDate(today.addDays(1));
}

void BookingEditor::placeBelowDayCare(QWidget* frame)
{
    // The frame goes directly after the day-care frame; fraDayCare must still be in this column or
    // indexOf gives -1.
    rightColumn_->insertWidget(rightColumn_->indexOf(fraDayCare) + 1, frame);
}

}  // namespace boarding
