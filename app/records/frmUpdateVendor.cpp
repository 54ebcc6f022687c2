/*
 * The window lists every vendor with the library's LoadVendors. A click on a row copies its cells
 * into the VendorEditor and its key into the hidden lblID. Save and Delete both refuse to act
 * until lblID holds a key: Save trims and validates the fields and then writes them under that
 * key, and Delete removes the record with that key. After either succeeds, clear empties the
 * fields and the key, and the list is read again. The constructor builds the controls before the
 * load, because the load reads rows into lvVendor.
 */
#include "app/records/frmUpdateVendor.h"

#include "app/kit/EnterChain.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ListRows.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/ReportList.h"
#include "app/kit/TrimFields.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"
#include "app/records/EntryFields.h"
#include "app/records/RecordRows.h"
#include "app/records/VendorEditor.h"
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
    "VendorID", "Vendor", "Add1",   "Add2",  "City",   "State",   "Zip",   "Country",
    "Phone1",   "Phone2", "Phone3", "Email", "WebURL", "Contact", "Notes",
};

// Yes and No buttons with the question icon; the second button, No, is the default, so pressing
// Enter answers No and the window closes.
constexpr unsigned kQuestion = msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2;

}  // namespace

frmUpdateVendor::frmUpdateVendor(LibraryFactory newLibraryObject, QWidget* parent)
    : kit::ChildWindow(QStringLiteral(".2   Update Vendors / Suppliers"), parent)
{
    createControls();
    createLayout();
    connectSignals();
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    // LoadVendorList clears lvVendor and fills it from objWoofinch, so it runs only after the
    // library object is loaded on the line above.
    kit::readAtLoad(objWoofinch, [this] { return LoadVendorList(); });
    lvVendor->setFocus();
}

void frmUpdateVendor::createControls()
{
    setFont(kit::windowFont(QStringLiteral("Arial"), 9.75));
    kit::paintBackground(this);

    lblHeader = records::headerLabel(QStringLiteral("Update Vendor Records"), this);
    lvVendor = new kit::ReportList(this);
    lvVendor->setFont(kit::windowFont(QStringLiteral("Arial"), 9));
    // Widths are in twips (1440 is one inch). The columns follow kColumns in order, so "Control"
    // shows the VendorID key.
    lvVendor->setColumns({
        {QStringLiteral("Control"), 1440},
        {QStringLiteral("Vendor"), 2500},
        {QStringLiteral("Address"), 2000},
        {QStringLiteral("Address"), 1500},
        {QStringLiteral("City"), 1400},
        {QStringLiteral("State"), 1500},
        {QStringLiteral("Postal Code"), 1500},
        {QStringLiteral("Country"), 1500},
        {QStringLiteral("Telephone"), 1440},
        {QStringLiteral("Telephone"), 1440},
        {QStringLiteral("FAX Phone"), 1440},
        {QStringLiteral("Email"), 1500},
        {QStringLiteral("Web URL"), 1500},
        {QStringLiteral("Contact Name"), 2000},
        {QStringLiteral("Notes"), 2000},
    });

    editor_ = new records::VendorEditor(records::VendorForm::Update, this);
    cmdSave = kit::commandButton(QStringLiteral("&Save"), this, kit::TwipsSize{1335, 495});
    cmdDelete = kit::commandButton(QStringLiteral("&Delete"), this, kit::TwipsSize{1335, 495});
    cmdClear = kit::commandButton(QStringLiteral("&Clear"), this, kit::TwipsSize{1335, 495});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1335, 495});
    // Enter pressed in the entry fields leads on to cmdSave.
    editor_->chainEnterTo(cmdSave);

    // An empty lblID means that no vendor is chosen; vendorChosen tests only for that.
    lblID = new QLabel(this);
    lblID->hide();
}

void frmUpdateVendor::createLayout()
{
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(120), twipsToPixels(60), twipsToPixels(120), twipsToPixels(120));
    window->setSpacing(twipsToPixels(90));
    window->addWidget(lblHeader);
    // Stretch factor 1: only the list takes the height the window gains.
    window->addWidget(lvVendor, 1);
    window->addWidget(editor_);
    window->addLayout(kit::commandRow({cmdSave, cmdDelete, cmdClear, cmdExit}));
}

QSize frmUpdateVendor::sizeHint() const
{
    return {twipsToPixels(6600), twipsToPixels(9480)};
}

void frmUpdateVendor::connectSignals()
{
    // Only a click loads a row: moving the selection with the keys does not.
    kit::onListClick(lvVendor, [this] { chooseRow(); });
    connect(cmdSave, &QPushButton::clicked, this, &frmUpdateVendor::save);
    connect(cmdDelete, &QPushButton::clicked, this, &frmUpdateVendor::remove);
    connect(cmdClear, &QPushButton::clicked, this, &frmUpdateVendor::clear);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

bool frmUpdateVendor::LoadVendorList()
{
    lvVendor->clear();
    return records::addRecordRows(*lvVendor, &kennel::Woofinch::LoadVendors, kColumns);
}

void frmUpdateVendor::chooseRow()
{
    // A click that leaves nothing selected changes neither the fields nor the chosen key.
    const QList<QTreeWidgetItem*> selected = lvVendor->selectedItems();
    if (selected.isEmpty())
        return;
    kit::showHourglass();
    const QTreeWidgetItem* row = selected.first();
    // The key comes from the row itself, so whatever the user later types into the fields cannot
    // change which record Save or Delete act on.
    lblID->setText(kit::ReportList::keyOf(row));
    editor_->showCells(records::cellsOf(*row));
    kit::showDefaultPointer();
    // The first entry field gets the focus with its text selected, so typing replaces it.
    kit::giveFocus(editor_->txtBox[0], kit::FocusForm::SelectText);
}

void frmUpdateVendor::clear()
{
    // Clearing both the fields and lblID means Save and Delete refuse to act until another row is
    // clicked.
    editor_->clearEntries();
    lblID->clear();
    kit::giveFocus(lvVendor, kit::FocusForm::Only);
}

bool frmUpdateVendor::vendorChosen()
{
    if (!lblID->text().isEmpty())
        return true;
    kit::windowMsgBox(QStringLiteral("No record selected! "), msgbox::vbCritical + msgbox::vbOKOnly);
    return false;
}

void frmUpdateVendor::save()
{
    if (!vendorChosen())
        return;
    // The fields are trimmed before they are validated and before record() reads them.
    kit::TrimFields(this);
    if (!editor_->ValidateFields())
        return;

    kennel::TextArray strText = editor_->record();
    // The key element is overwritten with the chosen row's key, whatever the entry fields hold.
    strText[records::VendorEditor::kKeyElement] = lblID->text().toStdString();
    const bool updated = kit::callLibrary(
        objWoofinch, [&strText](kennel::Woofinch& library) { return library.UpdateVendor(strText); });
    if (!updated) {
        kit::windowMsgBox(QStringLiteral("Vendor Information was NOT Updated! "), msgbox::vbCritical + msgbox::vbOKOnly,
                          QStringLiteral(" ERROR"));
        return;
    }
    clear();
    // When the list cannot be read again, the window stays open and nothing is asked.
    if (!kit::readAtReload(*this, objWoofinch, [this] { return LoadVendorList(); }))
        return;
    // Yes keeps the window open and cleared for the next click. Any other answer, including Enter
    // on the default No, closes it.
    if (kit::windowMsgBox(QStringLiteral("Vendor Information Updated! \r\n\r\n"
                                         "Do you want to add another Vendor record? "),
                          kQuestion, QStringLiteral("Record Saved Successfully")) != msgbox::vbYes)
        close();
}

void frmUpdateVendor::remove()
{
    if (!vendorChosen())
        return;
    const std::string key = lblID->text().toStdString();
    const bool deleted =
        kit::callLibrary(objWoofinch, [&key](kennel::Woofinch& library) { return library.DeleteVendor(key); });
    // The pointer is returned to the default whether or not the delete succeeded.
    kit::showDefaultPointer();

    if (!deleted) {
        kit::windowMsgBox(QStringLiteral("Vendor Record was NOT Deleted! "), msgbox::vbExclamation + msgbox::vbOKOnly);
        return;
    }
    // The question comes before the reload, so answering No closes the window without reading the
    // list again.
    if (kit::windowMsgBox(QStringLiteral("Vendor Record Deleted! \r\n\r\n"
                                         "Do you want to delete another Vendor record? "),
                          kQuestion, QStringLiteral("Record Removed Successfully")) != msgbox::vbYes) {
        close();
        return;
    }
    clear();
    if (!kit::readAtReload(*this, objWoofinch, [this] { return LoadVendorList(); }))
        return;
    // When the last vendor has been deleted, the window says so and closes.
    if (lvVendor->topLevelItemCount() == 0) {
        kit::windowMsgBox(QStringLiteral("No more Vendor records exist! "), msgbox::vbExclamation + msgbox::vbOKOnly);
        close();
    }
}

namespace {

// The window is registered under its class name during static initialisation; the flag is kept
// only for that side effect.
[[maybe_unused]] const bool registered = kit::registerWindow<frmUpdateVendor>(QStringLiteral("frmUpdateVendor"));

}  // namespace
