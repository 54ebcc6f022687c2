/*
 * Builds the business-profile editor shared by the first-run and update windows: boxes for the
 * business and its fees, an editable tax-rate list with a percent label, and a read-only tax text.
 * The form chosen at construction sets the captions, box lengths, tooltips and footnote, and later
 * the Enter caret behaviour, the wording of the fee messages and the size of the record.
 * ValidateProfile reports the first fault with a message and moves the focus there. record turns
 * the boxes into the library's texts, fees and tax as Singles, throwing RuntimeError on any number
 * it cannot take. Free helpers size the windows' commands and lay out the editor with them.
 */
#include "app/setup/ProfileEditor.h"

#include "app/kit/EnterChain.h"
#include "app/kit/ExactAmount.h"
#include "app/kit/Hourglass.h"
#include "app/kit/Numbers.h"
#include "app/kit/RuntimeError.h"
#include "app/kit/TrimFields.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowLook.h"
#include "app/setup/UserWindowLook.h"
#include "app/shell/modGlobal.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace setup {
namespace {

using kit::twipsToPixels;

// The fixed rates: 0 to .05 by .005, then .0525 to .18 by .0025.
const char* const kRates[] = {
    " .00", " .005", " .01", " .015", " .02", " .025", " .03", " .035", " .04", " .045", " .05",
    " .0525", " .055", " .0575", " .06", " .0625", " .065", " .0675", " .07", " .0725", " .075",
    " .0775", " .08", " .0825", " .085", " .0875", " .09", " .0925", " .095", " .0975", " .10",
    " .1025", " .105", " .1075", " .11", " .1125", " .115", " .1175", " .12", " .1225", " .125",
    " .1275", " .13", " .1325", " .135", " .1375", " .14", " .1425", " .145", " .1475", " .15",
    " .1525", "  .155", "  .1575", "  .16", "  .1625", "  .165", "  .1675", "  .17", "  .1725",
    "  .175", "  .1775", "  .18",
};

const char* const kDogsTip = " Fee charged per day for boarding dogs ";
const char* const kCatsTip = " Fee charged per day for boarding cats ";
// Stored in slot 8 of a first-run record only.
const char* const kFirstRunId = "MFWF-73";

// Indexes txtBox, lblCaption and kBoxSpecs. The fee boxes SmallDog to DayCare are contiguous, and
// the fee loops rely on that.
enum Box { Name, Address1, Address2, City, State, Zip, Phone, Email, SmallDog, MediumDog, LargeDog, Cat, DayCare };

struct BoxSpec {
    const char* caption;
    const char* updateCaption;  // null: the same in both windows
    int firstRunLength;         // 0: any length
    int updateLength;
    // Horizontal placement of the text; vertical centring is added when the box is created.
    Qt::Alignment alignment;
};

// The second address line takes any length in both windows: the first-run
// window stores it so, and an update must not cut what it stored.
const BoxSpec kBoxSpecs[ProfileEditor::kBoxes] = {
    {" Business Name", nullptr, 50, 50, Qt::AlignLeft},
    {" Address", nullptr, 35, 35, Qt::AlignLeft},
    {" Address", nullptr, 0, 0, Qt::AlignLeft},
    {" City", nullptr, 35, 35, Qt::AlignLeft},
    {" State / Province", nullptr, 25, 25, Qt::AlignHCenter},
    {" Postal (ZIP) Code", nullptr, 25, 25, Qt::AlignLeft},
    {" Business Phone", nullptr, 25, 25, Qt::AlignLeft},
    {" Email Address", nullptr, 50, 50, Qt::AlignLeft},
    {" Small Dog Fee", " Small Dogs", 6, 7, Qt::AlignRight},
    {" Medium Dog Fee", " Medium Dogs", 6, 7, Qt::AlignRight},
    {" Large Dog Fee", " Large Dogs", 6, 7, Qt::AlignRight},
    {" Boarding Fee (Cats)", nullptr, 6, 7, Qt::AlignRight},
    {" Day Care Fee", nullptr, 6, 7, Qt::AlignRight},
};

// The fees checked, with the subject of their message.
const std::pair<Box, const char*> kCheckedFees[] = {
    {SmallDog, "Small Dog Fee"}, {MediumDog, "Medium Dog Fee"}, {LargeDog, "Large Dog Fee"}, {Cat, "Cat Boarding Fee"}};
// The fees stored, with the subject of their message.
const std::pair<Box, const char*> kStoredFees[] = {{SmallDog, "Small Dog Fee"}, {MediumDog, "Medium Dog Fee"},
                                                   {LargeDog, "Large Dog Fee"}, {Cat, "Cat Boarding Fee"},
                                                   {DayCare, "Day Care Fee"}};

// A Single's value as its text of 7 significant digits gives it (0.07, not
// 0.07000000029802322).
double decimalOf(float value)
{
    return QString::number(static_cast<double>(value), 'g', 7).toDouble();
}

// Plain number text in the user's format: no grouping, the digits it needs.
QString plainText(double value)
{
    // Example: 0.0725 shows as "0.0725", or as "0,0725" where the system uses a comma, and 1234.5
    // shows with no group separator.
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

// A fraction as a percentage with three decimals in the user's format: 7.000%.
QString percentText(double rate)
{
    return QLocale::system().toString(rate * 100.0, 'f', 3) + QLatin1Char('%');
}

// A number read from a box, as the Single the library takes.
float single(const std::optional<double>& number)
{
    // Example: an empty optional, from unreadable text, throws error 13; 1e39 exceeds FLT_MAX and
    // throws error 6.
    if (!number)
        throw RuntimeError(13, "Type mismatch");
    if (std::fabs(*number) > FLT_MAX)
        throw RuntimeError(6, "Overflow");
    return static_cast<float>(*number);
}

// An optional amount at the cents it shows: an empty box counts as 0.
float amountOf(const QLineEdit* box)
{
    // An empty box gives 0, text that is not numeric throws 13, and numeric text that
    // kit::typedAmount cannot take throws 6.
    if (box->text().isEmpty())
        return 0.0f;
    if (!kit::isNumeric(box->text()))
        throw RuntimeError(13, "Type mismatch");
    const std::optional<kit::Money> amount = kit::typedAmount(box->text());
    if (!amount)
        throw RuntimeError(6, "Overflow");
    return amount->toFloat();
}

bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The update window's Enter also places the caret of the box it moves to: the
// box selects its text's length from the caret on, then takes the length of
// that selection as its caret. A caret at the start ends after the text, one
// at the end before it. It acts before the Enter chain moves the focus (event
// filters run newest first), and whether or not the box can take the focus.
class NextBoxCaret : public QObject {
public:
    // Parented to the source box, so it is deleted with that box; it filters only that box's
    // events.
    NextBoxCaret(QLineEdit* from, QLineEdit* next) : QObject(from), next_(next) { from->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (isEnter(event)) {
            // With a selection, the caret counts from the selection's start: "Main St" (7
            // characters) selected from 2 ends with the caret at 5.
            const int start = next_->hasSelectedText() ? next_->selectionStart() : next_->cursorPosition();
            next_->setCursorPosition(next_->text().length() - start);
        }
        // Never consumes the event, so the Enter chain still moves the focus after the caret is
        // placed.
        return false;
    }

private:
    QLineEdit* next_;
};

}  // namespace

// A text exactly equal to a list entry is read in the C locale, because the entries use '.'. Any
// other text is read in the given locale, so a typed rate follows that locale's decimal sign.
std::optional<double> readRate(const QString& text, const QLocale& locale)
{
    const bool fixedEntry = std::find(std::begin(kRates), std::end(kRates), text) != std::end(kRates);
    return kit::readNumber(text, fixedEntry ? QLocale::c() : locale);
}

ProfileEditor::ProfileEditor(ProfileForm form, QWidget* parent) : QWidget(parent), form_(form)
{
    createControls();
    createLayout();
    // showStoredRate sets the index to -1, and this guard keeps that from overwriting the label it
    // has just set.
    connect(cboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            cboBox_Click();
    });
    // Picking the entry already chosen changes no index but is a pick all the same.
    connect(cboBox, &QComboBox::activated, this, &ProfileEditor::cboBox_Click);
}

void ProfileEditor::createControls()
{
    const bool firstRun = form_ == ProfileForm::FirstRun;
    lblHeader = titleLabel(QStringLiteral("Business  Profile  and  Configuration"), this);

    for (int index = 0; index < kBoxes; ++index) {
        const BoxSpec& spec = kBoxSpecs[index];
        // The update form uses updateCaption when one is given: SmallDog reads " Small Dogs" there
        // and " Small Dog Fee" at first run.
        const char* caption = !firstRun && spec.updateCaption ? spec.updateCaption : spec.caption;
        lblCaption[index] = headingLabel(QString::fromLatin1(caption), this, true);
        txtBox[index] = new QLineEdit(this);
        txtBox[index]->setObjectName(QStringLiteral("txtBox_%1").arg(index));
        txtBox[index]->setAlignment(spec.alignment | Qt::AlignVCenter);
        // A length of 0 leaves Qt's default maximum; fees take 6 characters at first run and 7 on
        // update.
        if (const int length = firstRun ? spec.firstRunLength : spec.updateLength)
            txtBox[index]->setMaxLength(length);
    }
    lblDogFees = headingLabel(QStringLiteral(" Boarding Fees  (Dogs)"), this, true);
    lblDogFees->setAlignment(Qt::AlignCenter);
    lblDogFees->setToolTip(QString::fromLatin1(kDogsTip));
    lblDefaultFee = headingLabel(QStringLiteral("Default Fee Amount"), this, false);
    txtBox[Cat]->setToolTip(QString::fromLatin1(kCatsTip));
    // Only the first run gets these tooltips and the footnote. Otherwise lblFootnote is not
    // created here, and createLayout checks for that.
    if (firstRun) {
        txtBox[SmallDog]->setToolTip(QString::fromLatin1(kDogsTip));
        lblCaption[Cat]->setToolTip(QString::fromLatin1(kCatsTip));
        lblFootnote = headingLabel(QStringLiteral("The above information must be completed on first use only"),
                                   this, false);
        lblFootnote->setAlignment(Qt::AlignCenter);
    }

    cboBox = new QComboBox(this);
    cboBox->setEditable(true);
    // A typed rate stays text: it is neither added to the list nor completed from it.
    cboBox->setInsertPolicy(QComboBox::NoInsert);
    cboBox->setCompleter(nullptr);
    for (const char* rate : kRates)
        cboBox->addItem(QString::fromLatin1(rate));
    cboBox->setMaxVisibleItems(12);

    lblTaxRate = new QLabel(this);
    lblTaxRate->setAlignment(Qt::AlignCenter);
    lblTaxRate->setFrameStyle(QFrame::Box | QFrame::Plain);
    QFont bold = lblTaxRate->font();
    bold.setBold(true);
    lblTaxRate->setFont(bold);
    lblTaxRate->setAutoFillBackground(true);
    // The rate label takes the tooltip colours of its own palette.
    QPalette tip = lblTaxRate->palette();
    tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
    lblTaxRate->setPalette(tip);

    rtBox = new QTextEdit(this);
    rtBox->setReadOnly(true);
}

void ProfileEditor::createLayout()
{
    auto* tax = new QVBoxLayout;
    tax->setSpacing(twipsToPixels(60));
    tax->addWidget(headingLabel(QStringLiteral(" Current Tax Rate"), this, true));
    lblTaxRate->setMinimumHeight(twipsToPixels(375));
    tax->addWidget(lblTaxRate);
    auto* pick = new QHBoxLayout;
    pick->addWidget(headingLabel(QStringLiteral(" Set Tax Rate  >>>"), this, true));
    cboBox->setFixedWidth(twipsToPixels(1095));
    pick->addWidget(cboBox);
    tax->addLayout(pick);
    rtBox->setFixedWidth(twipsToPixels(3240));
    tax->addWidget(rtBox, 1);

    auto* profile = new QGridLayout;
    profile->setHorizontalSpacing(twipsToPixels(90));
    profile->setVerticalSpacing(twipsToPixels(60));
    // Rows for Name to Email only. State and Zip share row 4, with Zip's caption and box in
    // columns 2 and 3.
    const int rowOf[kBoxes] = {0, 1, 2, 3, 4, 4, 5, 6};
    for (int index = Name; index <= Email; ++index) {
        const bool besideState = index == Zip;
        profile->addWidget(lblCaption[index], rowOf[index], besideState ? 2 : 0);
        // Each box spans columns 1 to 3, except State and Zip, which take one column each.
        profile->addWidget(txtBox[index], rowOf[index], besideState ? 3 : 1, 1, index == State || besideState ? 1 : 3);
    }
    txtBox[State]->setFixedWidth(twipsToPixels(735));
    txtBox[Name]->setMinimumWidth(twipsToPixels(4800));
    profile->setColumnStretch(3, 1);

    // The dog fees stack in rows 1 to 3 at columns 0 and 1, and the default-fee note sits beside
    // the medium fee. The cat and day-care fees take rows 1 and 2 at columns 3 and 4.
    auto* fees = new QGridLayout;
    fees->setHorizontalSpacing(twipsToPixels(90));
    fees->setVerticalSpacing(twipsToPixels(60));
    fees->addWidget(lblDogFees, 0, 0, 1, 3);
    const int feeRow[] = {1, 2, 3};
    for (int index = SmallDog; index <= LargeDog; ++index) {
        fees->addWidget(lblCaption[index], feeRow[index - SmallDog], 0);
        fees->addWidget(txtBox[index], feeRow[index - SmallDog], 1);
    }
    fees->addWidget(lblDefaultFee, 2, 2);
    fees->addWidget(lblCaption[Cat], 1, 3);
    fees->addWidget(txtBox[Cat], 1, 4);
    fees->addWidget(lblCaption[DayCare], 2, 3);
    fees->addWidget(txtBox[DayCare], 2, 4);
    for (int index = SmallDog; index <= DayCare; ++index)
        txtBox[index]->setFixedWidth(twipsToPixels(1005));
    // Column 5 holds nothing and takes all the spare width, keeping the fee columns packed to the
    // left.
    fees->setColumnStretch(5, 1);

    auto* right = new QVBoxLayout;
    right->setSpacing(twipsToPixels(180));
    right->addLayout(profile);
    right->addLayout(fees);
    if (lblFootnote)
        right->addWidget(lblFootnote);
    right->addStretch();

    auto* body = new QHBoxLayout;
    body->setSpacing(twipsToPixels(240));
    body->addLayout(tax);
    body->addLayout(right, 1);

    auto* editor = new QVBoxLayout(this);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->setSpacing(twipsToPixels(180));
    editor->addWidget(lblHeader);
    editor->addLayout(body, 1);
}

void ProfileEditor::chainEnterTo(QWidget* command)
{
    // The Enter order is every box by index, then the window's command.
    kit::EnterChain::on(this, kit::FocusForm::Only)
        .sequence({txtBox[0], txtBox[1], txtBox[2], txtBox[3], txtBox[4], txtBox[5], txtBox[6], txtBox[7],
                   txtBox[8], txtBox[9], txtBox[10], txtBox[11], txtBox[12], command});
    if (form_ == ProfileForm::Update) {
        // Boxes 0 to 11 each place the caret of the box after them. Enter on DayCare goes to the
        // command, so it gets no filter.
        for (int index = 0; index + 1 < kBoxes; ++index)
            new NextBoxCaret(txtBox[index], txtBox[index + 1]);
    }
}

void ProfileEditor::selectFirstRate()
{
    cboBox->setCurrentIndex(0);
    // The list may hold typed text while its first entry stays chosen.
    cboBox->setEditText(cboBox->itemText(0));
    // setCurrentIndex(0) emits nothing when 0 is already current, so this direct call refreshes
    // the label.
    cboBox_Click();
}

void ProfileEditor::cboBox_Click()
{
    if (const auto rate = readRate(cboBox->currentText()))
        lblTaxRate->setText(percentText(*rate));
}

void ProfileEditor::showRatePercent(float rate)
{
    // Example: 0.0725f becomes 0.0725 before scaling, so the label reads "7.250%" with no float
    // tail.
    lblTaxRate->setText(percentText(decimalOf(rate)));
}

void ProfileEditor::showPlainRate(float rate)
{
    // Shows the rate as a plain fraction, such as "0.07", not as a percentage.
    lblTaxRate->setText(plainText(decimalOf(rate)));
}

void ProfileEditor::showStoredRate(double rate)
{
    // Index -1 leaves no entry chosen, so the edit text shows the stored rate even when it matches
    // no entry: 0.0725 shows "0.0725" there and "7.250%" in the label.
    cboBox->setCurrentIndex(-1);
    cboBox->setEditText(plainText(rate));
    lblTaxRate->setText(percentText(rate));
}

void ProfileEditor::loadTaxText()
{
    QFile file(installationFolder() + QStringLiteral("/text/tax.html"));
    // A file that cannot be opened leaves the text area as it was.
    if (file.open(QIODevice::ReadOnly))
        rtBox->setHtml(QString::fromUtf8(file.readAll()));
}

void ProfileEditor::trimBoxes()
{
    for (QLineEdit* box : txtBox) {
        const QString trimmed = kit::withoutBlanks(box->text());
        // setText runs only when the text changed, because setText moves the caret to the end and
        // clears the box's undo history.
        if (trimmed != box->text())
            box->setText(trimmed);
    }
}

// Returns false, so each check can end ValidateProfile in one statement.
bool ProfileEditor::fault(const QString& message, QWidget* field)
{
    kit::windowMsgBox(message, msgbox::vbCritical + msgbox::vbOKOnly);
    kit::giveFocus(field, kit::FocusForm::Only);
    return false;
}

bool ProfileEditor::ValidateProfile()
{
    // The rate is checked first, before any box.
    if (cboBox->currentText().endsWith(QLatin1Char('%')))
        return fault(QStringLiteral("Remove the percent sign from the Tax Rate! "), cboBox);
    if (txtBox[Name]->text().isEmpty())
        return fault(QStringLiteral("Business Name is missing! "), txtBox[Name]);
    if (txtBox[Address1]->text().isEmpty())
        return fault(QStringLiteral("Address is missing! "), txtBox[Address1]);
    if (txtBox[City]->text().isEmpty())
        return fault(QStringLiteral("City Name is missing! "), txtBox[City]);
    // Minimum lengths are 2 characters for State, 3 for Zip and 6 for Phone.
    if (txtBox[State]->text().size() < 2)
        return fault(QStringLiteral("State/Province is incomplete! "), txtBox[State]);
    if (txtBox[Zip]->text().size() < 3)
        return fault(QStringLiteral("Postal (ZIP) Code is incomplete! "), txtBox[Zip]);
    if (txtBox[Phone]->text().size() < 6)
        return fault(QStringLiteral("Business Phone number is incomplete! "), txtBox[Phone]);
    // Only the wording differs by form: at first run the fee messages end with '!', and on update
    // they do not.
    const QString ending =
        form_ == ProfileForm::FirstRun ? QStringLiteral("characters! ") : QStringLiteral("characters ");
    for (const auto& [box, subject] : kCheckedFees) {
        if (!kit::isNumeric(txtBox[box]->text()))
            return fault(QString::fromLatin1(subject) + QStringLiteral(" is missing or contains non-numeric ") + ending,
                         txtBox[box]);
    }
    // An empty day-care fee is stored as 0; anything else must be a number.
    if (!txtBox[DayCare]->text().isEmpty() && !kit::isNumeric(txtBox[DayCare]->text()))
        return fault(QStringLiteral("Day Care Fee contains non-numeric characters! "), txtBox[DayCare]);
    // Every fee reaches the library as itself.
    for (const auto& [box, subject] : kStoredFees) {
        // An empty fee is skipped here. A filled fee must come through kit::typedAmount and pass
        // kit::crossesExactly, or the too-large message names it.
        if (!txtBox[box]->text().isEmpty() && !kit::crossesExactly(kit::typedAmount(txtBox[box]->text())))
            return fault(kit::tooLargeMessage(QString::fromLatin1(subject)), txtBox[box]);
    }
    return true;
}

ProfileRecord ProfileEditor::record() const
{
    const bool firstRun = form_ == ProfileForm::FirstRun;
    ProfileRecord record;
    // Slots 0 to 7 hold the boxes in Box order; a first-run record also puts kFirstRunId in slot
    // 8.
    record.strText.resize(firstRun ? 10 : 9);
    for (int index = Name; index <= Email; ++index) {
        QString text = txtBox[index]->text();
        // State and Zip are stored in upper case and Email in lower case; the other boxes are
        // stored as typed.
        if (index == State || index == Zip)
            text = text.toUpper();
        else if (index == Email)
            text = text.toLower();
        record.strText[index] = text.toStdString();
    }
    if (firstRun)
        record.strText[8] = kFirstRunId;

    // Six fee slots for the five fee boxes in order; the last slot stays 0.
    record.sngFees.resize(6);
    for (int index = SmallDog; index <= DayCare; ++index)
        record.sngFees[index - SmallDog] = amountOf(txtBox[index]);

    const QString rate = cboBox->currentText();
    // An empty rate stores 0; a rate that readRate cannot read makes single throw RuntimeError 13.
    record.sngTax = rate.isEmpty() ? 0.0f : single(readRate(rate));
    return record;
}

void ProfileEditor::Clear()
{
    // The rate goes back to the first entry and its label before the boxes are emptied.
    selectFirstRate();
    for (QLineEdit* box : txtBox)
        box->clear();
}

QPushButton* profileCommand(const QString& text, QWidget* window)
{
    QPushButton* command = kit::commandButton(text, window);
    // Every profile command is at least 1335 twips wide.
    command->setMinimumWidth(kit::twipsToPixels(1335));
    return command;
}

QVBoxLayout* layOutProfileWindow(QWidget* window, ProfileEditor* editor,
                                 std::initializer_list<QPushButton*> commands)
{
    // Stretches on both sides centre the commands under the editor.
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* command : commands)
        row->addWidget(command);
    row->addStretch();

    using kit::twipsToPixels;
    auto* layout = new QVBoxLayout(window);
    // The margins are 180 twips at the sides and foot and 120 at the top; the editor's own layout
    // has zero margins.
    layout->setContentsMargins(twipsToPixels(180), twipsToPixels(120), twipsToPixels(180), twipsToPixels(180));
    layout->setSpacing(twipsToPixels(180));
    layout->addWidget(editor);
    layout->addLayout(row);
    return layout;
}

}  // namespace setup
