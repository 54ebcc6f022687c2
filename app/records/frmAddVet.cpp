/*
 * Takes a new veterinarian's entries and stores them. The constructor builds, lays out and wires
 * the window, then loads the library object and puts focus in the first box. Save trims and
 * validates the fields, fetches a new "V-" key before reading the editor's record, and puts the
 * key in element 0 before AddVet. Either failure shows the not-saved box and keeps the entries.
 * Success clears the form and asks whether to add another.
 */
#include "app/records/frmAddVet.h"

#include "app/kit/EnterChain.h"
#include "app/kit/Hourglass.h"
#include "app/kit/RecordKey.h"
#include "app/kit/TrimFields.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"
#include "app/records/VetEditor.h"
#include "app/shell/modGlobal.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using kit::twipsToPixels;

// One message for both failures in save: no key, or a write that did not succeed.
void showNotSaved()
{
    kit::windowMsgBox(QStringLiteral("Veterinarian Information was NOT Saved! "),
                      msgbox::vbCritical + msgbox::vbOKOnly, QStringLiteral(" ERROR"));
}

}  // namespace

frmAddVet::frmAddVet(LibraryFactory newLibraryObject, QWidget* parent)
    : kit::ChildWindow(QStringLiteral(".2   Add New Vet"), parent)
{
    createControls();
    createLayout();
    connectSignals();
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    editor_->txtBox[0]->setFocus();
}

void frmAddVet::createControls()
{
    setFont(kit::windowFont(QStringLiteral("Arial"), 9.75));
    kit::paintBackground(this);

    editor_ = new records::VetEditor(records::VetForm::NewVet, this);
    cmdSave = kit::commandButton(QStringLiteral("&Save"), this, kit::TwipsSize{1335, 495});
    // Named cmdCancel, but labelled Clear and wired to clear.
    cmdCancel = kit::commandButton(QStringLiteral("&Clear"), this, kit::TwipsSize{1335, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1335, 495});
}

void frmAddVet::createLayout()
{
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(180), twipsToPixels(180), twipsToPixels(180), twipsToPixels(180));
    window->setSpacing(twipsToPixels(240));
    window->addWidget(editor_);
    window->addLayout(kit::commandRow({cmdSave, cmdCancel, cmdExit}));
}

void frmAddVet::connectSignals()
{
    connect(cmdSave, &QPushButton::clicked, this, &frmAddVet::save);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddVet::clear);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmAddVet::clear()
{
    editor_->clearEntries();
    kit::giveFocus(editor_->txtBox[0], kit::FocusForm::Only);
}

void frmAddVet::save()
{
    kit::TrimFields(this);
    if (!editor_->ValidateFields())
        return;

    // The key is asked for before the record is read; an empty result stops the save with nothing
    // written.
    const std::optional<QString> key =
        kit::newRecordKey(QStringLiteral("V-"), objWoofinch, &kennel::Woofinch::GetNewVetID, "NewVetID");
    if (!key) {
        showNotSaved();
        return;
    }
    kennel::TextArray strText = editor_->record();
    // Element 0 of the record holds the key, overwriting whatever the editor put there.
    strText[0] = key->toStdString();
    const bool saved =
        kit::callLibrary(objWoofinch, [&strText](kennel::Woofinch& library) { return library.AddVet(strText); });
    if (!saved) {
        showNotSaved();
        return;
    }
    // Clearing before the question leaves a blank form when the answer is Yes. Any other answer
    // closes the window, with No as the default button.
    clear();
    if (kit::windowMsgBox(QStringLiteral("New Vet Information Saved! \r\n\r\n"
                                         "Do you want to add another Veterinarian? "),
                          msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2,
                          QStringLiteral("Record Saved Successfully")) != msgbox::vbYes)
        close();
}

namespace {

// Registers the window by name during static initialisation.
[[maybe_unused]] const bool registered = kit::registerWindow<frmAddVet>(QStringLiteral("frmAddVet"));

}  // namespace
