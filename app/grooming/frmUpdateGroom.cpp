/*
 * Builds the window that lists every grooming appointment and lets one be changed, reprinted or
 * deleted. A click or Enter on a list row copies that row into the shared grooming editor and
 * stores the row's key in the hidden lblID. Save and Delete act only on that key and refuse when
 * it is empty. After a successful save or delete, a Yes clears the editor and reads the list
 * again, and a No closes the window. The list is filled from a shared recordset, which is closed
 * after each fill. Pauses that run other windows' events are followed by a guarded-pointer test.
 */
#include "app/grooming/frmUpdateGroom.h"

#include "app/grooming/GroomList.h"
#include "app/grooming/GroomingEditor.h"
#include "app/grooming/GroomingWindow.h"
#include "app/kit/DatePicker.h"
#include "app/kit/EnterChain.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ListRows.h"
#include "app/kit/MultiLineTextBox.h"
#include "app/kit/OptionPair.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/TrimFields.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"
#include "app/shell/modGlobal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using kit::twipsToPixels;
using grooming::GroomingEditor;

// The number shown ahead of the text in LoadGroomList's box.
constexpr long kObjectNotSet = 91;

bool isEnter(const QEvent* event)
{
    // Both the main Return key and the keypad Enter count as Enter.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void showNoRecordSelected()
{
    kit::windowMsgBox(QStringLiteral("No record selected! "), msgbox::vbExclamation + msgbox::vbOKOnly);
}

// A stored time of day: the box gets the text without its last two characters,
// and the half of the day shown is the one those characters name.
QString timePart(const QString& stored)
{
    // "10:30 AM" (8 characters) gives "10:30 " with its trailing blank. Text shorter than two
    // characters gives empty text instead of a negative length.
    return stored.left(std::max<qsizetype>(stored.size() - 2, 0));
}

QString halfOfDay(const QString& stored)
{
    // "10:30 AM" gives "AM", and a one-character text gives that character.
    return stored.right(2);
}

}  // namespace

// Unlike the add window, this frame keeps its minimise button. The constructor runs in the same
// order as there: controls, layout, signals, then load.
frmUpdateGroom::frmUpdateGroom(LibraryFactory newLibraryObject, QWidget* parent)
    : kit::ChildWindow(QStringLiteral(".2   Update Grooming Reservation"), parent)
{
    createControls();
    createLayout();
    connectSignals();
    load(newLibraryObject);
}

void frmUpdateGroom::createControls()
{
    setFont(kit::windowFont("Arial", 9.75));
    kit::paintBackground(this);

    lblHeader = grooming::headerLabel(this);
    lvGrooms = new grooming::GroomList(this);
    lvGrooms->setFont(kit::windowFont("Arial", 9));
    lvGrooms->setFixedHeight(twipsToPixels(1575));

    editor_ = new GroomingEditor(grooming::EditorForm::Update, this);
    cmdSave = kit::commandButton(QStringLiteral("&Save"), this, kit::TwipsSize{1335, 495});
    cmdDelete = kit::commandButton(QStringLiteral("&Delete"), this, kit::TwipsSize{1335, 495});
    cmdClear = kit::commandButton(QStringLiteral("&Clear"), this, kit::TwipsSize{1335, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1335, 495});
    editor_->addCommands({cmdSave, cmdDelete, cmdClear, cmdExit}, cmdSave);
    // Tab moves from the list straight to the customer box at the top of the editor.
    setTabOrder(lvGrooms, editor_->cboBox[0]);

    lblID = new QLabel(this);
    // The label is never shown and only holds the chosen key. Empty means nothing is chosen.
    lblID->hide();
}

void frmUpdateGroom::createLayout()
{
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(120), twipsToPixels(60), twipsToPixels(120), twipsToPixels(120));
    window->setSpacing(twipsToPixels(120));
    window->addWidget(lblHeader);
    window->addWidget(lvGrooms);
    window->addWidget(editor_);
}

void frmUpdateGroom::connectSignals()
{
    connect(cmdSave, &QPushButton::clicked, this, &frmUpdateGroom::save);
    connect(cmdDelete, &QPushButton::clicked, this, &frmUpdateGroom::remove);
    connect(cmdClear, &QPushButton::clicked, this, &frmUpdateGroom::clear);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    kit::onListClick(lvGrooms, [this] { copySelectedRow(); });
    // The filter lets Enter on the list act as a click on the selected row (see eventFilter).
    lvGrooms->installEventFilter(this);
}

void frmUpdateGroom::load(const LibraryFactory& newLibraryObject)
{
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    lblHeader->setText(strCompany);
    kit::readAtLoad(objWoofinch, [this] { return editor_->FillClientList(); });
    // The client list is read before the appointments, and each read goes through readAtLoad on
    // its own.
    kit::readAtLoad(objWoofinch, [this] { return FillGroomList(); });
    lvGrooms->setFocus();
}

bool frmUpdateGroom::LoadGroomList()
{
    // FillGroomList has already emptied the list, so a failed read leaves it empty and adds only
    // the box.
    if (FillGroomList())
        return true;
    // Nothing to read: the fill ends with its box, the list empty.
    kit::windowMsgBox(QStringLiteral("%1   %2").arg(QString::number(kObjectNotSet),
                                                   QStringLiteral("Object variable or With block variable not set")),
                      msgbox::vbOKOnly);
    return false;
}

bool frmUpdateGroom::FillGroomList()
{
    kit::showHourglass();
    lvGrooms->clear();
    // With no library object nothing is read and the fill reports failure. rsShared is the shared
    // recordset the list reads from.
    rsShared = objWoofinch ? objWoofinch->LoadGrooms() : nullptr;
    const bool read = rsShared != nullptr;
    if (read)
        lvGrooms->addGrooms(*rsShared);
    // The recordset is closed whether or not the read succeeded, and the pointer goes back to
    // default.
    CloseRecordset();
    kit::showDefaultPointer();
    return read;
}

bool frmUpdateGroom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lvGrooms && isEnter(event)) {
        // Enter on the list is a click on its row, and goes no further.
        copySelectedRow();
        // Returning true consumes the key, so the list never sees this Enter.
        return true;
    }
    return kit::ChildWindow::eventFilter(watched, event);
}

bool frmUpdateGroom::copySelectedRow()
{
    const QList<QTreeWidgetItem*> selected = lvGrooms->selectedItems();
    // Enter or a click with no row selected changes nothing, and lblID keeps its earlier key.
    if (selected.isEmpty())
        return false;
    kit::showHourglass();
    const QTreeWidgetItem& row = *selected.first();
    const auto cell = [&row](int column) { return row.text(column); };
    GroomingEditor& e = *editor_;
    lblID->setText(kit::ReportList::keyOf(&row));

    // The row's own client, by key: a name may belong to two clients.
    e.chooseClient(grooming::GroomList::clientKey(row));
    e.txtBox[0]->setText(cell(grooming::colPetName));
    e.txtBox[1]->setText(cell(grooming::colCode));
    e.txtBox[30]->setText(cell(grooming::colBreed));
    e.txtBox[19]->setText(cell(grooming::colTelephone));
    // A row without a date clears the picker: no other row's date may stay there.
    kit::showStoredDate(e.datBox, grooming::GroomList::storedDate(row));
    const QString timeIn = cell(grooming::colTimeIn);
    e.txtBox[20]->setText(timePart(timeIn));
    // A stored time with neither half leaves both clear, so that Save asks.
    kit::clearOptions({e.optBox[0], e.optBox[1]});
    if (halfOfDay(timeIn) == QLatin1String("AM"))
        e.optBox[0]->setChecked(true);
    else if (halfOfDay(timeIn) == QLatin1String("PM"))
        e.optBox[1]->setChecked(true);
    // Fee boxes and fee columns run in step. For example, box kFirstFee + 2 gets column
    // colFirstFee + 2.
    for (int i = grooming::kFirstFee; i <= grooming::kLastFee; ++i)
        e.txtBox[i]->setText(cell(grooming::colFirstFee + i - grooming::kFirstFee));
    e.txtNotes->setPlainText(cell(grooming::colNotes));

    // An "other" box is shown and filled only when the row's cell has text and its check box is
    // ticked. It is otherwise hidden and emptied. Boxes 22 and 23 belong to the first and second
    // group.
    const auto showOther = [&](int which, int checkBox, int column) {
        const bool shown = !cell(column).isEmpty() && e.chkBox[checkBox]->isChecked();
        e.showDetails(which, shown);
        e.txtBox[22 + which]->setText(shown ? cell(column) : QString());
    };
    // The check boxes are set before showOther reads them. chkBox[5] decides the first group's box
    // and chkBox[11] the second's, so this order matters.
    for (int i = 0; i < 6; ++i)
        e.chkBox[i]->setChecked(cell(grooming::colFirstOption + i) == QLatin1String("YES"));
    showOther(0, 5, grooming::colOtherBody);
    for (int i = 0; i < 6; ++i)
        e.chkBox[6 + i]->setChecked(cell(grooming::colFace + i) == QLatin1String("YES"));
    showOther(1, 11, grooming::colOtherFeet);

    e.txtBox[24]->setText(cell(grooming::colTail));
    e.txtBox[25]->setText(cell(grooming::colEars));
    e.txtBox[26]->setText(cell(grooming::colRegBlade));
    e.txtBox[27]->setText(cell(grooming::colStripBlade));
    e.txtBox[28]->setText(cell(grooming::colGroomer));
    const QString timeOut = cell(grooming::colTimeOut);
    e.txtBox[29]->setText(timePart(timeOut));
    // Time Out uses two separate check boxes. A stored time with neither half ticks neither box.
    e.chkBox[12]->setChecked(halfOfDay(timeOut) == QLatin1String("AM"));
    e.chkBox[13]->setChecked(halfOfDay(timeOut) == QLatin1String("PM"));

    kit::showDefaultPointer();
    kit::giveFocus(e.txtBox[0], kit::FocusForm::SelectText);
    return true;
}

void frmUpdateGroom::clear()
{
    editor_->clearEntries();
    // Emptying lblID makes Save and Delete refuse until another row is chosen.
    lblID->clear();
    kit::giveFocus(lvGrooms, kit::FocusForm::Only);
}

bool frmUpdateGroom::ValidateFields()
{
    GroomingEditor& e = *editor_;
    if (e.cboBox[0]->currentIndex() < 0)
        return GroomingEditor::fault(QStringLiteral("Please select a Customer before saving! "), e.cboBox[0]);
    if (e.txtBox[0]->text().isEmpty())
        return GroomingEditor::fault(QStringLiteral("Please enter the pet's name before saving! "), e.txtBox[0]);
    // This window also requires a breed, and unlike the add window it accepts a Date In before
    // today.
    if (e.txtBox[30]->text().isEmpty())
        return GroomingEditor::fault(QStringLiteral("Please enter the breed of this pet before saving! "),
                                     e.txtBox[30]);
    if (e.txtBox[19]->text().isEmpty())
        return GroomingEditor::fault(QStringLiteral("Please enter the customer's telephone number before saving! "),
                                     e.txtBox[19]);
    if (!e.validateVisit())
        return false;
    // A Time Out needs exactly one of AM and PM: a time with neither is refused, and so is a tick
    // on both. With no time, neither box needs ticking.
    if (!e.txtBox[29]->text().isEmpty() && !e.chkBox[12]->isChecked() && !e.chkBox[13]->isChecked())
        return GroomingEditor::fault(QStringLiteral("Please select AM or PM for the Time Out before saving! "),
                                     e.txtBox[29]);
    if (e.chkBox[12]->isChecked() && e.chkBox[13]->isChecked())
        return GroomingEditor::fault(QStringLiteral("Please select either AM or PM for the Time Out before saving! "),
                                     e.chkBox[12]);
    return true;
}

void frmUpdateGroom::save()
{
    // The check that a row is chosen comes before the error trap and before trimming, so nothing
    // is touched when no row is selected.
    if (lblID->text().isEmpty()) {
        showNoRecordSelected();
        return;
    }
    grooming::trapSaveErrors([this] { saveSteps(); });
}

void frmUpdateGroom::saveSteps()
{
    // A refused save leaves the boxes as typed: the sums come after the checks.
    kit::TrimFields(this);
    if (!ValidateFields())
        return;
    // The totals stored are those of the fees as they stand, at today's tax
    // rate; every amount crosses exactly.
    if (!editor_->computeTotals())
        return;
    // Focus moves to the Total button after totals are computed and before the hourglass shows.
    kit::giveFocus(editor_->cmdTotal, kit::FocusForm::Only);
    kit::showHourglass();
    // The library may rewrite the array's texts, and Clear empties lblID before the sheet prints.
    const QString key = lblID->text();
    grooming::GroomingRecord record = editor_->record();
    // Slot 26 carries the chosen key, so UpdateGrooming rewrites the existing appointment rather
    // than adding one.
    record.strText[26] = key.toStdString();
    const bool updated = kit::callLibrary(objWoofinch, [&record](kennel::Woofinch& library) {
        return library.UpdateGrooming(record.strText, record.sngFees, record.datDate);
    });

    // The window may close while others run; what follows needs it open.
    const QPointer<frmUpdateGroom> self(this);
    const QPointer<QMdiArea> area = kit::mdiAreaOf(this);
    grooming::waitAfterSave();
    if (!updated) {
        kit::windowMsgBox(QStringLiteral("Grooming Reservation was NOT Updated! "),
                          msgbox::vbCritical + msgbox::vbOKOnly, QStringLiteral(" ERROR"));
        return;
    }
    // A failed update is reported even after the window has closed. Success goes on only while it
    // is open.
    if (!self)
        return;
    QCoreApplication::processEvents();
    const msgbox::Answer another = kit::windowMsgBox(
        QStringLiteral("Grooming Reservation Updated! \r\n\r\nDo you want to update another Grooming Reservation? "),
        msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2, QStringLiteral("Record Updated Successfully"));
    if (another == msgbox::vbYes) {
        if (self)
            clear();
        QCoreApplication::processEvents();
        // The sheet prints with the copied key, because clear() has already emptied lblID.
        grooming::PrintGroomingSheet(area, grooming::EditorForm::Update, key);
        // The list is read again only if the window survived the printing.
        if (self)
            reloadList();
        return;
    }
    kit::showDefaultPointer();
    QCoreApplication::processEvents();
    grooming::PrintGroomingSheet(area, grooming::EditorForm::Update, key);
    if (self)
        close();
}

void frmUpdateGroom::remove()
{
    const QString key = lblID->text();
    if (key.isEmpty()) {
        showNoRecordSelected();
        return;
    }
    // The row is deleted by its key with no question beforehand. The pointer returns to default
    // whatever the outcome.
    const bool deleted = kit::callLibrary(
        objWoofinch, [&key](kennel::Woofinch& library) { return library.DeleteGroom(key.toStdString()); });
    kit::showDefaultPointer();
    if (!deleted) {
        kit::windowMsgBox(QStringLiteral("Grooming Record was NOT Deleted! "), msgbox::vbExclamation + msgbox::vbOKOnly);
        return;
    }
    if (kit::windowMsgBox(QStringLiteral("Grooming Record Deleted! \r\n\r\n"
                                         "Do you want to delete another Grooming record? "),
                          msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2,
                          QStringLiteral("Record Removed Successfully")) != msgbox::vbYes) {
        // Anything but Yes closes the window, including closing the box itself.
        close();
        return;
    }
    clear();
    // Clearing first empties lblID, so the deleted key cannot be saved or deleted again.
    reloadList();
}

void frmUpdateGroom::reloadList()
{
    // If the read fails, this method goes no further.
    if (!kit::readAtReload(*this, objWoofinch, [this] { return LoadGroomList(); }))
        return;
    // An empty list after a good read means no appointments remain, so the window says so and
    // closes.
    if (lvGrooms->topLevelItemCount() > 0)
        return;
    kit::windowMsgBox(QStringLiteral("No more Grooming records exist! "), msgbox::vbExclamation + msgbox::vbOKOnly);
    close();
}

namespace {

// Registers the window type under the name "frmUpdateGroom" during static initialisation.
[[maybe_unused]] const bool registered = kit::registerWindow<frmUpdateGroom>(QStringLiteral("frmUpdateGroom"));

}  // namespace
