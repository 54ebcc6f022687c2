/*
 * Takes a new vendor's entries and stores them as one record. The constructor builds the controls,
 * lays them out and wires the buttons, then loads the library object and puts focus in the first
 * box. Save trims and validates the fields, reads them into a text array, asks the library for a
 * fresh "VS-" key and writes that key into the array before AddVendor. A missing key and a failed
 * write both end in the same error box and leave the entries in place. Clear empties the editor,
 * and the window registers itself by name during static initialisation.
 */
#include "app/records/frmAddVendor.h"

#include "app/kit/EnterChain.h"
#include "app/kit/Hourglass.h"
#include "app/kit/RecordKey.h"
#include "app/kit/TrimFields.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"
#include "app/records/EntryFields.h"
#include "app/records/VendorEditor.h"
#include "app/shell/modGlobal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using kit::twipsToPixels;

// Shared by both ways a save can fail; the entries stay on screen for another try.
void showNotSaved()
{
    kit::windowMsgBox(QStringLiteral("Vendor Information was NOT Saved! "), msgbox::vbCritical + msgbox::vbOKOnly,
                      QStringLiteral(" ERROR"));
}

}  // namespace

frmAddVendor::frmAddVendor(LibraryFactory newLibraryObject, QWidget* parent)
    : kit::ChildWindow(QStringLiteral(".2   Add New Vendor / Supplier"), parent)
{
    createControls();
    createLayout();
    connectSignals();
    // Runs after the widgets exist, so the load works on a finished window.
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    editor_->txtBox[0]->setFocus();
}

void frmAddVendor::createControls()
{
    setFont(kit::windowFont(QStringLiteral("Arial"), 9.75));
    kit::paintBackground(this);

    lblHeader = records::headerLabel(QStringLiteral("Add New Vendor"), this);
    editor_ = new records::VendorEditor(records::VendorForm::NewVendor, this);
    cmdSave = kit::commandButton(QStringLiteral("&Save"), this, kit::TwipsSize{1335, 495});
    cmdClear = kit::commandButton(QStringLiteral("&Clear"), this, kit::TwipsSize{1335, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1335, 495});
    // Enter from the editor's entry chain moves on to the Save button.
    editor_->chainEnterTo(cmdSave);
}

void frmAddVendor::createLayout()
{
    auto* commands = kit::commandRow({cmdSave, cmdClear, cmdExit});

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(120), twipsToPixels(60), twipsToPixels(120), twipsToPixels(120));
    window->setSpacing(twipsToPixels(90));
    window->addWidget(lblHeader);
    // Stretch factor 1: the editor takes any extra height while the header and buttons keep
    // theirs.
    window->addWidget(editor_, 1);
    window->addLayout(commands);
}

QSize frmAddVendor::sizeHint() const
{
    return {twipsToPixels(6495), twipsToPixels(7530)};
}

void frmAddVendor::connectSignals()
{
    connect(cmdSave, &QPushButton::clicked, this, &frmAddVendor::save);
    connect(cmdClear, &QPushButton::clicked, this, &frmAddVendor::clear);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmAddVendor::clear()
{
    editor_->clearEntries();
    kit::giveFocus(editor_->txtBox[0], kit::FocusForm::Only);
}

void frmAddVendor::save()
{
    // Trimming comes first, so validation and the stored record both see the trimmed values.
    kit::TrimFields(this);
    if (!editor_->ValidateFields())
        return;

    kennel::TextArray strText = editor_->record();
    // An empty result means no new ID could be had, and nothing is written.
    const std::optional<QString> key =
        kit::newRecordKey(QStringLiteral("VS-"), objWoofinch, &kennel::Woofinch::FetchVendorID, "NewVendorID");
    if (!key) {
        showNotSaved();
        return;
    }
    // The new key replaces whatever the editor left in kKeyElement.
    strText[records::VendorEditor::kKeyElement] = key->toStdString();
    const bool saved =
        kit::callLibrary(objWoofinch, [&strText](kennel::Woofinch& library) { return library.AddVendor(strText); });
    if (!saved) {
        showNotSaved();
        return;
    }
    // The fields are emptied before the question, so Yes leaves a blank form for the next vendor.
    // Any other answer closes the window, and No is the default button.
    clear();
    if (kit::windowMsgBox(QStringLiteral("New Vendor Information Saved! \r\n\r\n"
                                         "Do you want to add another Vendor record? "),
                          msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2,
                          QStringLiteral("Record Saved Successfully")) != msgbox::vbYes)
        close();
}

namespace {

// Runs during static initialisation; the flag exists only so the registration call has somewhere
// to go.
[[maybe_unused]] const bool registered = kit::registerWindow<frmAddVendor>(QStringLiteral("frmAddVendor"));

}  // namespace
