#include "app/boarding/frmAddBooking.h"

#include "app/boarding/BookingEditor.h"
#include "app/boarding/WindowLook.h"
#include "app/reports/OpenReport.h"
#include "app/shell/EnterChain.h"
#include "app/shell/Hourglass.h"
#include "app/shell/TrimFields.h"
#include "app/shell/Twips.h"
#include "app/shell/WindowCatalog.h"
#include "app/shell/modGlobal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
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
    setFont(boarding::namedFont("Arial", 9.75));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    lblHeader = new QLabel(this);
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setFont(boarding::namedFont("Arial Black", 14.25, true));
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
    auto* commands = new QHBoxLayout;
    commands->addStretch();
    for (QPushButton* command : {cmdSave, cmdCancel, cmdExit})
        commands->addWidget(command);
    commands->addStretch();
    window->addLayout(commands);
}

void frmAddBooking::connectSignals()
{
    connect(cmdSave, &QPushButton::clicked, this, &frmAddBooking::save);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddBooking::clear);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmAddBooking::load(const LibraryFactory& newLibraryObject)
{
    // When no new object can be made, the one before stays.
    try {
        if (auto object = newLibraryObject())
            objWoofinch = std::move(object);
    } catch (const std::exception&) {
    }
    lblHeader->setText(strCompany);
    const QPixmap picture(installationFolder() + QLatin1String("/images/wf000.png"));
    if (!picture.isNull())
        editor_->imgBox->setPixmap(
            picture.scaled(editor_->imgBox->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    editor_->setInitialDates();
    for (QCheckBox* half : editor_->chkAMPM)
        half->setChecked(false);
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
    bool saved = false;
    try {
        saved = objWoofinch &&
                objWoofinch->AddBooking(record.strText, record.datDate, record.intAge, record.sngDayCare);
    } catch (const std::exception&) {
        // A call that fails counts as False.
    }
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
    // The wait runs every window's events: this one may be gone when it ends.
    const QPointer<QMdiArea> area = boarding::mdiAreaOf(this);
    Wait(1);
    reports::printRecord(area, reports::ReportId::rptProfile, key);
}

namespace {

[[maybe_unused]] const bool registered = kit::registerWindow<frmAddBooking>(QStringLiteral("frmAddBooking"));

}  // namespace
