/*
 * Runs the new-client window: a client editor above a row of Save, Clear and eXit. Loading sets up
 * the library object and reads the veterinarians into the editor's list. Save trims the fields,
 * checks the required entries, draws a new "C-" key, stores the editor's record through AddClient,
 * then asks whether another client follows and previews the datasheet either way. A
 * namespace-scope initializer registers the window under "frmAddCustomer".
 */
#include "app/records/frmAddCustomer.h"

#include "app/kit/EnterChain.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/RecordKey.h"
#include "app/kit/TrimFields.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"
#include "app/records/ClientEditor.h"
#include "app/reports/OpenReport.h"
#include "app/shell/modGlobal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using kit::twipsToPixels;

// Shared by both failures in save: no key, or AddClient not storing.
void showNotSaved()
{
    kit::windowMsgBox(QStringLiteral("Client Information was NOT Saved! "), msgbox::vbCritical + msgbox::vbOKOnly,
                      QStringLiteral(" ERROR"));
}

// The new client's datasheet, in the area that showed the window, which may
// have closed meanwhile.
void PrintDatasheet(QMdiArea* area, const QString& key)
{
    reports::printRecord(area, reports::ReportId::rptClient, key);
}

}  // namespace

frmAddCustomer::frmAddCustomer(LibraryFactory newLibraryObject, QWidget* parent)
    : kit::ChildWindow(QStringLiteral(".2   Add New Customer"), parent)
{
    createControls();
    createLayout();
    connectSignals();
    load(newLibraryObject);
}

void frmAddCustomer::createControls()
{
    setFont(kit::windowFont("Arial", 9.75));
    kit::paintBackground(this);

    editor_ = new records::ClientEditor(records::ClientForm::NewClient, this);
    cmdSave = kit::commandButton(QStringLiteral("&Save"), this, kit::TwipsSize{1335, 495});
    cmdCancel = kit::commandButton(QStringLiteral("&Clear"), this, kit::TwipsSize{1335, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1335, 495});
}

void frmAddCustomer::createLayout()
{
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(180), twipsToPixels(180), twipsToPixels(180), twipsToPixels(180));
    window->setSpacing(twipsToPixels(240));
    window->addWidget(editor_);
    window->addLayout(kit::commandRow({cmdSave, cmdCancel, cmdExit}));
}

void frmAddCustomer::connectSignals()
{
    connect(cmdSave, &QPushButton::clicked, this, &frmAddCustomer::save);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddCustomer::clear);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

    // Enter runs through the ten boxes in order and ends in the veterinarian's box; the Day Care
    // options and the notes are outside the chain.
    const auto& box = editor_->txtBox;
    kit::EnterChain::on(this, kit::FocusForm::Only)
        .sequence({box[0], box[1], box[2], box[3], box[4], box[5], box[6], box[7], box[8], box[9],
                   editor_->cboBox});
}

void frmAddCustomer::load(const LibraryFactory& newLibraryObject)
{
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    // The library object must be loaded first, since readAtLoad is handed it for the veterinarian
    // list read.
    kit::readAtLoad(objWoofinch, [this] { return editor_->FillVetList(); });
    // Not shown yet: the box takes the focus when the window first shows.
    editor_->txtBox[0]->setFocus();
}

void frmAddCustomer::clear()
{
    editor_->clearEntries();
    kit::giveFocus(editor_->txtBox[0], kit::FocusForm::Only);
}

bool frmAddCustomer::ValidateFields()
{
    // Checked inline rather than through records::checkRequired, with the Day Care test after the
    // boxes.
    struct Required {
        int box;
        const char* message;
    };
    // Address line two, the other phone and the e-mail, boxes 3, 8 and 9, may stay empty.
    static constexpr Required kRequired[] = {
        {0, "Enter client's last name! "},
        {1, "Enter client's first name! "},
        {2, "Enter client's address! "},
        {4, "Enter client's city name! "},
        {5, "Enter client's state / province! "},
        {6, "Enter client's postal (ZIP) code! "},
        {7, "Enter client's home telephone number! "},
    };
    for (const Required& required : kRequired) {
        QLineEdit* box = editor_->txtBox[required.box];
        if (box->text().isEmpty()) {
            kit::windowMsgBox(QString::fromLatin1(required.message), msgbox::vbCritical + msgbox::vbOKOnly);
            kit::giveFocus(box, kit::FocusForm::Only);
            return false;
        }
    }
    // Neither option checked means unanswered; unlike the box checks, the focus is not moved.
    if (!editor_->optBox[0]->isChecked() && !editor_->optBox[1]->isChecked()) {
        kit::windowMsgBox(QStringLiteral("Indicate if this client is Day Care Only! "),
                          msgbox::vbCritical + msgbox::vbOKOnly);
        return false;
    }
    return true;
}

void frmAddCustomer::save()
{
    // Runs before ValidateFields, so the checks and record() see the fields as TrimFields leaves
    // them.
    kit::TrimFields(this);
    if (!ValidateFields())
        return;

    const std::optional<QString> key =
        kit::newRecordKey(QStringLiteral("C-"), objWoofinch, &kennel::Woofinch::GetNewClientID, "NewClientID");
    // With no key nothing reaches AddClient.
    if (!key) {
        showNotSaved();
        return;
    }
    kennel::TextArray strText = editor_->record(*key);
    const bool saved =
        kit::callLibrary(objWoofinch, [&strText](kennel::Woofinch& library) { return library.AddClient(strText); });
    if (!saved) {
        showNotSaved();
        return;
    }

    // The wait runs every window's events: this one may be closed when it ends.
    const QPointer<frmAddCustomer> self(this);
    // The area is held before the wait so the preview can still open in it after this window
    // closes; the pointer turns null if the area itself is destroyed.
    const QPointer<QMdiArea> area = kit::mdiAreaOf(this);
    Wait(1);
    const msgbox::Answer answer =
        kit::windowMsgBox(QStringLiteral("New Client Information Saved! \r\n\r\nDo you want to add another Client? "),
                          msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2,
                          QStringLiteral("Record Saved Successfully"));
    // Yes clears the window and then previews; No previews and then closes. The self checks keep
    // the member calls off a window closed during the wait or the question.
    if (answer == msgbox::vbYes) {
        if (self)
            clear();
        PrintDatasheet(area, *key);
    } else {
        PrintDatasheet(area, *key);
        if (self)
            close();
    }
}

namespace {

// The value is unused; only the registerWindow call in its initializer matters.
[[maybe_unused]] const bool registered = kit::registerWindow<frmAddCustomer>(QStringLiteral("frmAddCustomer"));

}  // namespace
