/*
 * Lists every veterinarian and updates or deletes the one clicked. The constructor builds, lays
 * out and wires the window, loads the library object, reads the list and puts focus in the first
 * box. A click puts the row's key in the hidden lblID and its cells into the editor. Update trims,
 * checks that a vet is chosen and validates, then writes the fields under lblID's key; Delete
 * needs only the key. After a success both reload the list through LoadVetList and ask whether to
 * go on. An empty lblID means no vet is chosen.
 */
#include "app/records/frmEditVet.h"

#include "app/kit/EnterChain.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ListRows.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/ReportList.h"
#include "app/kit/TrimFields.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"
#include "app/records/RecordRows.h"
#include "app/records/VetEditor.h"
#include "app/shell/modGlobal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using kit::twipsToPixels;

// The list's fields, left to right; the first is the row's key.
constexpr const char* kColumns[] = {
    "VetID", "VetName", "Clinic", "Add1", "Add2", "City", "State", "Zip", "OPhone", "CPhone", "Email", "Notes",
};

// Yes/No with No as the default button; any answer but Yes closes the window.
constexpr unsigned kQuestion = msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2;

}  // namespace

frmEditVet::frmEditVet(LibraryFactory newLibraryObject, QWidget* parent)
    : kit::ChildWindow(QStringLiteral(".2   Update Vet Records"), parent)
{
    createControls();
    createLayout();
    connectSignals();
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    // Read after the library object is loaded, since LoadVetList goes through it.
    kit::readAtLoad(objWoofinch, [this] { return LoadVetList(); });
    editor_->txtBox[0]->setFocus();
}

void frmEditVet::createControls()
{
    setFont(kit::windowFont(QStringLiteral("Arial"), 9.75));
    kit::paintBackground(this);

    lvVets = new kit::ReportList(this);
    // The list uses a 9 pt font, smaller than the window's 9.75 pt.
    lvVets->setFont(kit::windowFont(QStringLiteral("Arial"), 9));
    // Only the height is fixed; the width follows the layout.
    lvVets->setFixedHeight(twipsToPixels(2175));
    const Qt::Alignment centre = Qt::AlignHCenter;
    lvVets->setColumns({
        {QStringLiteral("Vet No."), 800},
        {QStringLiteral("Veterinarian"), 2500, centre},
        {QStringLiteral("Clinic"), 3000, centre},
        {QStringLiteral("Address"), 2500, centre},
        {QStringLiteral("Address"), 1500, centre},
        {QStringLiteral("City"), 2000, centre},
        {QStringLiteral("State"), 1000, centre},
        {QStringLiteral("Zip Code"), 1440, centre},
        {QStringLiteral("Office Phone"), 1500, centre},
        {QStringLiteral("Other Phone"), 1500, centre},
        {QStringLiteral("Email"), 2000, centre},
        {QStringLiteral("Notes"), 2500},
    });
    lvVets->sortOnHeaderClick();

    editor_ = new records::VetEditor(records::VetForm::Update, this);
    cmdSave = kit::commandButton(QStringLiteral("&Update"), this, kit::TwipsSize{1335, 495});
    cmdCancel = kit::commandButton(QStringLiteral("&Clear"), this, kit::TwipsSize{1335, 495});
    cmdDelete = kit::commandButton(QStringLiteral("&Delete"), this, kit::TwipsSize{1335, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1335, 495});

    lblID = new QLabel(this);
    // Hidden from the start; it only carries the key from a click to a button.
    lblID->hide();
}

void frmEditVet::createLayout()
{
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(180), twipsToPixels(180), twipsToPixels(180), twipsToPixels(180));
    window->setSpacing(twipsToPixels(180));
    window->addWidget(lvVets);
    window->addWidget(editor_);
    window->addLayout(kit::commandRow({cmdSave, cmdCancel, cmdDelete, cmdExit}));
}

void frmEditVet::connectSignals()
{
    kit::onListClick(lvVets, [this] { chooseRow(); });
    connect(cmdSave, &QPushButton::clicked, this, &frmEditVet::update);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEditVet::clear);
    connect(cmdDelete, &QPushButton::clicked, this, &frmEditVet::remove);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

bool frmEditVet::LoadVetList()
{
    // Clearing here makes the first load and every reload start from an empty list.
    lvVets->clear();
    return records::addRecordRows(*lvVets, &kennel::Woofinch::LoadVets, kColumns);
}

void frmEditVet::chooseRow()
{
    const QList<QTreeWidgetItem*> selected = lvVets->selectedItems();
    if (selected.isEmpty())
        return;
    kit::showHourglass();
    const QTreeWidgetItem* row = selected.first();
    lblID->setText(kit::ReportList::keyOf(row));
    // The editor takes the row's cells as a whole rather than box by box.
    editor_->showCells(records::cellsOf(*row));
    kit::showDefaultPointer();
    kit::giveFocus(editor_->txtBox[0], kit::FocusForm::Only);
}

void frmEditVet::clear()
{
    editor_->clearEntries();
    lblID->clear();
    // Emptying lblID makes Update and Delete refuse until the next click; the label stays hidden
    // from createControls.
    kit::giveFocus(editor_->txtBox[0], kit::FocusForm::Only);
}

bool frmEditVet::vetChosen()
{
    if (!lblID->text().isEmpty())
        return true;
    kit::windowMsgBox(QStringLiteral("Select a Veterinarian to continue! "), msgbox::vbExclamation + msgbox::vbOKOnly);
    return false;
}

void frmEditVet::update()
{
    // Trimming runs before the checks, even when no vet is chosen, so validation sees the trimmed
    // text.
    kit::TrimFields(this);
    if (!vetChosen() || !editor_->ValidateFields())
        return;

    kennel::TextArray strText = editor_->record();
    // Element 0 takes the chosen vet's key, overwriting whatever the editor put there.
    strText[0] = lblID->text().toStdString();
    const bool updated =
        kit::callLibrary(objWoofinch, [&strText](kennel::Woofinch& library) { return library.UpdateVet(strText); });
    if (!updated) {
        kit::windowMsgBox(QStringLiteral("Veterinarian Information was NOT Updated! "),
                          msgbox::vbCritical + msgbox::vbOKOnly, QStringLiteral(" ERROR"));
        return;
    }
    // The fields are cleared before the reload, so a failed reload still leaves them empty.
    clear();
    // readAtReload gives false when the vets cannot be read again; the method then stops without
    // asking the question.
    if (!kit::readAtReload(*this, objWoofinch, [this] { return LoadVetList(); }))
        return;
    if (kit::windowMsgBox(QStringLiteral("Vet Information Updated! \r\n\r\nDo you want to add another Veterinarian? "),
                          kQuestion, QStringLiteral("Record Updated Successfully")) != msgbox::vbYes)
        close();
}

void frmEditVet::remove()
{
    if (!vetChosen())
        return;
    // The key is copied before the call, as the std::string that DeleteVet takes.
    const std::string key = lblID->text().toStdString();
    kit::showHourglass();
    const bool deleted =
        kit::callLibrary(objWoofinch, [&key](kennel::Woofinch& library) { return library.DeleteVet(key); });
    kit::showDefaultPointer();

    if (!deleted) {
        kit::windowMsgBox(QStringLiteral("Veterinarian Record was NOT Deleted! "),
                          msgbox::vbExclamation + msgbox::vbOKOnly);
        return;
    }
    // Here the list is reloaded before clear, so on a failed reload the fields keep the deleted
    // vet's values.
    if (!kit::readAtReload(*this, objWoofinch, [this] { return LoadVetList(); }))
        return;
    clear();
    if (kit::windowMsgBox(QStringLiteral("Veterinarian Record Deleted! \r\n\r\n"
                                         "Do you want to delete another Veterinarian record? "),
                          kQuestion, QStringLiteral("Record Removed Successfully")) != msgbox::vbYes)
        close();
}

namespace {

// Registers the window by name during static initialisation.
[[maybe_unused]] const bool registered = kit::registerWindow<frmEditVet>(QStringLiteral("frmEditVet"));

}  // namespace
