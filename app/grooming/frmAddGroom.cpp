/*
 * Builds the window that books a new grooming appointment and stores it through the library
 * object. The constructor creates the header, the shared grooming editor and three buttons, lays
 * them out, connects them and then loads the library and client list. Save trims the boxes, checks
 * them, computes totals, fetches a new "G-" key and passes the editor's record to AddGrooming. It
 * then pauses, asks whether to book another and prints the sheet for the key. The window can be
 * closed during the pause, so later steps test a guarded pointer first.
 */
#include "app/grooming/frmAddGroom.h"

#include "app/grooming/GroomingEditor.h"
#include "app/grooming/GroomingWindow.h"
#include "app/kit/EnterChain.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/RecordKey.h"
#include "app/kit/TrimFields.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"
#include "app/shell/modGlobal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using kit::twipsToPixels;

void showNotSaved()
{
    // Shown when no key could be fetched and when AddGrooming fails. It touches no member, so it
    // can still run after the window is gone.
    kit::windowMsgBox(QStringLiteral("Grooming Reservation was NOT Saved! "), msgbox::vbCritical + msgbox::vbOKOnly,
                      QStringLiteral(" ERROR"));
}

}  // namespace

frmAddGroom::frmAddGroom(LibraryFactory newLibraryObject, QWidget* parent)
    : kit::ChildWindow(QStringLiteral(".2   Add Grooming Reservation"), parent, {kit::WindowOption::NoMinimise})
{
    // Load comes last because it writes into the header and client box that createControls made,
    // then focuses the customer box.
    createControls();
    createLayout();
    connectSignals();
    load(newLibraryObject);
}

void frmAddGroom::createControls()
{
    setFont(kit::windowFont("Arial", 9.75));
    kit::paintBackground(this);

    lblHeader = grooming::headerLabel(this);
    editor_ = new grooming::GroomingEditor(grooming::EditorForm::NewReservation, this);
    cmdSave = kit::commandButton(QStringLiteral("&Save"), this, kit::TwipsSize{1335, 495});
    cmdClear = kit::commandButton(QStringLiteral("&Clear"), this, kit::TwipsSize{1335, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1335, 495});
    editor_->addCommands({cmdSave, cmdClear, cmdExit}, cmdSave);
}

void frmAddGroom::createLayout()
{
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(180), twipsToPixels(120), twipsToPixels(180), twipsToPixels(180));
    window->setSpacing(twipsToPixels(120));
    window->addWidget(lblHeader);
    window->addWidget(editor_);
}

void frmAddGroom::connectSignals()
{
    connect(cmdSave, &QPushButton::clicked, this, &frmAddGroom::save);
    connect(cmdClear, &QPushButton::clicked, this, &frmAddGroom::clear);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmAddGroom::load(const LibraryFactory& newLibraryObject)
{
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    lblHeader->setText(strCompany);
    kit::readAtLoad(objWoofinch, [this] { return editor_->FillClientList(); });
    editor_->cboBox[0]->setFocus();
}

void frmAddGroom::clear()
{
    editor_->clearEntries();
    kit::giveFocus(editor_->cboBox[0], kit::FocusForm::Only);
}

bool frmAddGroom::ValidateFields()
{
    grooming::GroomingEditor& e = *editor_;
    using grooming::GroomingEditor;
    // The checks run in order, and the first one that fails ends them by handing its message and
    // box to fault. An index below zero means no customer is chosen.
    if (e.cboBox[0]->currentIndex() < 0)
        return GroomingEditor::fault(QStringLiteral("Please select a Customer before saving! "), e.cboBox[0]);
    if (e.txtBox[0]->text().isEmpty())
        return GroomingEditor::fault(QStringLiteral("Please enter the pet's name before saving! "), e.txtBox[0]);
    if (e.txtBox[19]->text().isEmpty())
        return GroomingEditor::fault(QStringLiteral("Please enter the customer's telephone number before saving! "),
                                     e.txtBox[19]);
    // Only a day before today is refused: a Date In of today passes, and yesterday's fails.
    if (e.datBox->date() < QDate::currentDate())
        return GroomingEditor::fault(QStringLiteral("The Date In cannot be earlier than current date! "), e.datBox);
    if (!e.validateVisit())
        return false;
    return true;
}

void frmAddGroom::save()
{
    // Any std::exception thrown by the steps ends in the error box instead of leaving the slot.
    grooming::trapSaveErrors([this] { saveSteps(); });
}

void frmAddGroom::saveSteps()
{
    // Trimming comes before the checks, so the checks see the trimmed text.
    kit::TrimFields(this);
    if (!ValidateFields())
        return;
    kit::showHourglass();
    // The totals stored are those of the fees stored; every amount crosses exactly.
    if (!editor_->computeTotals())
        return;
    // The key comes from the "G-" prefix and FetchNewGroomID. An empty optional means no key was
    // made, and nothing is stored.
    const std::optional<QString> key =
        kit::newRecordKey(QStringLiteral("G-"), objWoofinch, &kennel::Woofinch::FetchNewGroomID, "NewGroomID");
    if (!key) {
        showNotSaved();
        return;
    }
    // The library may rewrite the array's texts; key stays the copy that prints.
    grooming::GroomingRecord record = editor_->record();
    // Slot 26 of the record's texts carries the new key to AddGrooming.
    record.strText[26] = key->toStdString();
    const bool saved = kit::callLibrary(objWoofinch, [&record](kennel::Woofinch& library) {
        return library.AddGrooming(record.strText, record.sngFees, record.datDate);
    });

    // The window may close while others run; what follows needs it open.
    const QPointer<frmAddGroom> self(this);
    const QPointer<QMdiArea> area = kit::mdiAreaOf(this);
    // Pending events run here, so the window and its frame may be deleted. The QPointers self and
    // area turn null when that happens, and the later steps test them.
    grooming::waitAfterSave();
    if (!saved) {
        showNotSaved();
        return;
    }
    // A failed save is reported even if the window has closed. A successful one goes on only while
    // the window is still open.
    if (!self)
        return;
    QCoreApplication::processEvents();
    // No is the default button. Yes clears the editor for the next booking and keeps the window.
    // No prints and then closes it.
    const msgbox::Answer another = kit::windowMsgBox(
        QStringLiteral("New Grooming Reservation Saved! \r\n\r\nDo you want to add another Grooming Reservation? "),
        msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2, QStringLiteral("Record Saved Successfully"));
    if (another == msgbox::vbYes) {
        if (self)
            clear();
        QCoreApplication::processEvents();
        // The sheet is printed through the area with the local copy of the key, so printing needs
        // neither the window nor the cleared editor.
        grooming::PrintGroomingSheet(area, grooming::EditorForm::NewReservation, *key);
        return;
    }
    QCoreApplication::processEvents();
    grooming::PrintGroomingSheet(area, grooming::EditorForm::NewReservation, *key);
    if (self)
        close();
}

namespace {

// Registers the window type under the name "frmAddGroom". The flag exists only so that the call
// runs during static initialisation.
[[maybe_unused]] const bool registered = kit::registerWindow<frmAddGroom>(QStringLiteral("frmAddGroom"));

}  // namespace
