#include "app/boarding/frmAddBooking.h"

#include "app/boarding/BookingEditor.h"
#include "app/boarding/EditorWindow.h"
#include "app/boarding/WindowLook.h"
#include "app/shell/EnterChain.h"
#include "app/shell/Hourglass.h"
#include "app/shell/TrimFields.h"
#include "app/shell/Twips.h"
#include "app/shell/WindowCatalog.h"
#include "app/shell/WindowLook.h"
#include "app/shell/modGlobal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

using kit::twipsToPixels;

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
    load(newLibraryObject);
}

void frmAddBooking::createControls()
{
    setFont(kit::windowFont("Arial", 9.75));
    kit::paintBackground(this);

    lblHeader = boarding::headerLabel(this);
    editor_ = new boarding::BookingEditor(boarding::EditorForm::NewReservation, this);
    cmdSave = boarding::commandButton(QStringLiteral("&Save"), 1335, 495, this);
    cmdCancel = boarding::commandButton(QStringLiteral("&Clear"), 1335, 495, this);
    cmdExit = boarding::commandButton(QStringLiteral("e&Xit"), 1335, 495, this);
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
    boarding::loadLibraryObject(newLibraryObject);
    boarding::showOpeningEntries(lblHeader, *editor_);
    selectFirstEntries();
    editor_->FillClientList();
    editor_->FillVetList();
}

void frmAddBooking::selectFirstEntries()
{
    editor_->cboBox[1]->setCurrentIndex(0);  // "Male"
    editor_->cboBox[3]->setCurrentIndex(0);  // "Small Dog"
}

void frmAddBooking::clear()
{
    editor_->clearEntries();
    selectFirstEntries();
    kit::giveFocus(editor_->cboBox[0], kit::FocusForm::Only);
}

QString frmAddBooking::BuildBookingID(int& keyNumber)
{
    rsShared = objWoofinch ? objWoofinch->GetNewBookingID() : nullptr;
    try {
        if (rsShared && !rsShared->Eof()) {
            const ado::Variant& highest = rsShared->Field("NewBookingID");
            const std::int64_t number = highest.isNull() ? 0 : highest.toInt();
            if (number == 0)
                keyNumber = 1;
            else if (number > 0 && number < std::numeric_limits<int>::max())
                keyNumber = static_cast<int>(number + 1);
        }
    } catch (const ado::AdoError&) {
    }
    CloseRecordset();
    return QStringLiteral("B-") + QString::number(keyNumber);
}

void frmAddBooking::save()
{
    kit::Hourglass busy;
    kit::TrimFields(this);
    if (!editor_->ValidateBooking())
        return;

    int keyNumber = 0;
    const QString key = BuildBookingID(keyNumber);
    // A key the allocator did not give could repeat another reservation's.
    if (keyNumber == 0) {
        showNotSaved();
        return;
    }
    // The library may rewrite the array's texts; key stays the copy that prints.
    boarding::BookingRecord record = editor_->record();
    record.strText[0] = key.toStdString();
    const bool saved = boarding::callLibrary([&record](kennel::Woofinch& library) {
        return library.AddBooking(record.strText, record.datDate, record.intAge, record.sngDayCare);
    });
    kit::showDefaultPointer();

    if (!saved) {
        showNotSaved();
        return;
    }
    const msgbox::Answer answer =
        kit::windowMsgBox(QStringLiteral("New Booking Record Saved! \r\n\r\nCreate a profile sheet for this pet? "),
                          msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2,
                          QStringLiteral("Record Saved Successfully"));
    if (answer != msgbox::vbYes) {
        close();
        return;
    }
    boarding::printProfileSheet(this, key);
}

namespace {

[[maybe_unused]] const bool registered = kit::registerWindow<frmAddBooking>(QStringLiteral("frmAddBooking"));

}  // namespace
