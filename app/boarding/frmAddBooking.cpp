/*
 * A new-reservation window: the constructor builds the header, the reservation editor and three
 * commands, wires them, then loads, which stores a new library object, shows the opening entries
 * and fills the client and veterinarian lists. Save trims and validates the entries, asks the
 * library for a new "B-" key, writes the record with AddBooking and then offers a profile sheet.
 * Clear empties the editor and selects the first sex and type again.
 */
#include "app/boarding/frmAddBooking.h"

#include "app/boarding/BookingEditor.h"
#include "app/boarding/EditorWindow.h"
#include "app/kit/EnterChain.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/RecordKey.h"
#include "app/kit/TrimFields.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"
#include "app/shell/modGlobal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using kit::twipsToPixels;

// Shown both when no key can be had and when the library reports that the save failed.
void showNotSaved()
{
    kit::windowMsgBox(QStringLiteral("Booking Record was NOT Saved! "), msgbox::vbCritical + msgbox::vbOKOnly,
                      QStringLiteral(" ERROR"));
}

}  // namespace

frmAddBooking::frmAddBooking(LibraryFactory newLibraryObject, QWidget* parent)
    : kit::ChildWindow(QStringLiteral(".2   Add New Boarding Reservation"), parent)
{
    createControls();
    createLayout();
    connectSignals();
    // Load comes last because it fills the header and editor that createControls made.
    load(newLibraryObject);
}

void frmAddBooking::createControls()
{
    setFont(kit::windowFont("Arial", 9.75));
    kit::paintBackground(this);

    lblHeader = boarding::headerLabel(this);
    editor_ = new boarding::BookingEditor(boarding::EditorForm::NewReservation, this);
    cmdSave = kit::commandButton(QStringLiteral("&Save"), this, kit::TwipsSize{1335, 495});
    cmdCancel = kit::commandButton(QStringLiteral("&Clear"), this, kit::TwipsSize{1335, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1335, 495});
}

void frmAddBooking::createLayout()
{
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(180), twipsToPixels(120), twipsToPixels(180), twipsToPixels(180));
    window->setSpacing(twipsToPixels(180));
    window->addWidget(lblHeader);
    window->addWidget(editor_);
    window->addLayout(boarding::centredCommands({cmdSave, cmdCancel, cmdExit}));
}

void frmAddBooking::connectSignals()
{
    connect(cmdSave, &QPushButton::clicked, this, &frmAddBooking::save);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddBooking::clear);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmAddBooking::load(const LibraryFactory& newLibraryObject)
{
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    boarding::showOpeningEntries(lblHeader, *editor_);
    selectFirstEntries();
    kit::readAtLoad(objWoofinch, [this] { return editor_->FillClientList(); });
    kit::readAtLoad(objWoofinch, [this] { return editor_->FillVetList(); });
}

void frmAddBooking::selectFirstEntries()
{
    editor_->cboBox[1]->setCurrentIndex(0);  // "Male"
    editor_->cboBox[3]->setCurrentIndex(0);  // "Small Dog"
}

void frmAddBooking::clear()
{
    // clearEntries leaves no list selected, so the sex and type lists get their first entries back
    // as at load.
    editor_->clearEntries();
    selectFirstEntries();
    kit::giveFocus(editor_->cboBox[0], kit::FocusForm::Only);
}

void frmAddBooking::save()
{
    kit::Hourglass busy;
    // Trimming comes before validation so that the tests and the record see the same text.
    kit::TrimFields(this);
    if (!editor_->ValidateBooking())
        return;

    const std::optional<QString> key =
        kit::newRecordKey(QStringLiteral("B-"), objWoofinch, &kennel::Woofinch::GetNewBookingID, "NewBookingID");
    // Without a key nothing is written to the library.
    if (!key) {
        showNotSaved();
        return;
    }
    // The library may rewrite the array's texts; key stays the copy that prints.
    boarding::BookingRecord record = editor_->record();
    record.strText[0] = key->toStdString();
    const bool saved = kit::callLibrary(objWoofinch, [&record](kennel::Woofinch& library) {
        return library.AddBooking(record.strText, record.datDate, record.intAge, record.sngDayCare);
    });
    // The pointer returns to normal before either message box appears.
    kit::showDefaultPointer();

    if (!saved) {
        showNotSaved();
        return;
    }
    // vbDefaultButton2 makes No the default answer, so pressing Enter closes the window.
    const msgbox::Answer answer =
        kit::windowMsgBox(QStringLiteral("New Booking Record Saved! \r\n\r\nCreate a profile sheet for this pet? "),
                          msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2,
                          QStringLiteral("Record Saved Successfully"));
    if (answer != msgbox::vbYes) {
        close();
        return;
    }
    // After Yes the window stays open with its entries as they were saved.
    boarding::printProfileSheet(this, *key);
}

namespace {

// Registration runs during static initialization, making the window known under the name
// "frmAddBooking".
[[maybe_unused]] const bool registered = kit::registerWindow<frmAddBooking>(QStringLiteral("frmAddBooking"));

}  // namespace
