/*
 * Runs the profile update window: a ProfileEditor in Update form, four command buttons, and the
 * stored configuration row read into the editor. Loading replaces the library object when it can,
 * shows the rate in use and the tax help, then reads the profile through kit::readAtLoad. Update
 * passes the editor to saveProfile with UpdateConfig and closes only after a stored profile; Clear
 * and Refresh act on the editor without saving.
 */
#include "app/setup/frmConfig.h"

#include "app/kit/Hourglass.h"
#include "app/kit/Money.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/WindowCatalog.h"
#include "app/setup/ProfileEditor.h"
#include "app/setup/ProfileSave.h"
#include "app/setup/UserWindowLook.h"
#include "app/shell/modGlobal.h"

#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

namespace {

// The text columns of boxes 0 to 7 and the fee columns of boxes 8 to 12.
const char* const kTextColumns[] = {"Company", "Add1", "Add2", "City", "State", "Zip", "OPhone", "Email"};
// Both arrays follow the box order: kTextColumns[i] fills txtBox[i] and kFeeColumns[i] fills
// txtBox[8 + i], so DayCareFee lands in box 12.
const char* const kFeeColumns[] = {"SmallDogFee", "MediumDogFee", "LargeDogFee", "CatFee", "DayCareFee"};

// A column without a value leaves its box as it was, and so does one that
// cannot be read.
void showText(const ado::Recordset& row, const char* column, QLineEdit* box)
{
    try {
        const ado::Variant& value = row.Field(column);
        if (!value.isNull() && !value.isEmpty())
            box->setText(QString::fromStdString(value.toString()));
    } catch (const std::exception&) {
    }
}

void showFee(const ado::Recordset& row, const char* column, QLineEdit* box)
{
    try {
        const ado::Variant& value = row.Field(column);
        // Only a numeric value is shown, formatted as money; a null or text value leaves the box
        // unchanged.
        if (value.isNumber())
            box->setText(kit::formatMoney(kit::Money::fromDouble(value.toDouble())));
    } catch (const std::exception&) {
    }
}

void showRate(const ado::Recordset& row, setup::ProfileEditor& editor)
{
    try {
        const ado::Variant& value = row.Field("TaxRate");
        // A missing or non-numeric rate keeps the first rate and the label set during load.
        if (value.isNumber())
            editor.showStoredRate(value.toDouble());
    } catch (const std::exception&) {
    }
}

}  // namespace

frmConfig::frmConfig(QWidget* parent)
    : kit::ChildWindow(QStringLiteral(".2   Business Profile and Configuration"), parent)
{
    setup::paintUserWindow(this);
    createControls();
    createLayout();
    connectSignals();
    load();
}

void frmConfig::createControls()
{
    editor_ = new setup::ProfileEditor(setup::ProfileForm::Update, this);
    cmdUpdate = setup::profileCommand(QStringLiteral("&Update"), this);
    // Named cmdCancel, but connectSignals wires it to the editor's Clear, not to closing.
    cmdCancel = setup::profileCommand(QStringLiteral("&Clear"), this);
    cmdRefresh = setup::profileCommand(QStringLiteral("&Refresh"), this);
    cmdExit = setup::profileCommand(QStringLiteral("e&Xit"), this);
    editor_->chainEnterTo(cmdUpdate);
}

void frmConfig::createLayout()
{
    setup::layOutProfileWindow(this, editor_, {cmdUpdate, cmdCancel, cmdRefresh, cmdExit});
}

void frmConfig::connectSignals()
{
    connect(cmdUpdate, &QPushButton::clicked, this, &frmConfig::cmdUpdate_Click);
    connect(cmdCancel, &QPushButton::clicked, editor_, &setup::ProfileEditor::Clear);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmConfig::LoadProfile);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmConfig::load()
{
    try {
        createObjWoofinch();
    } catch (...) {
        // objWoofinch keeps the object it held.
    }
    editor_->selectFirstRate();
    // The label first shows sngTaxRate, the rate in use, which stays if the stored row has no
    // numeric rate.
    editor_->showRatePercent(sngTaxRate);
    editor_->loadTaxText();
    kit::readAtLoad(objWoofinch, [this] { return LoadProfile(); });
}

bool frmConfig::LoadProfile()
{
    kit::showHourglass();
    rsShared = objWoofinch ? objWoofinch->LoadConfig() : nullptr;
    // Only a null recordset counts as a failure; an empty table still gives true and leaves the
    // editor as it was.
    const bool read = rsShared != nullptr;
    // The table holds one row; were there more, the last would stay in the editor.
    if (read) {
        for (rsShared->MoveFirst(); !rsShared->Eof(); rsShared->MoveNext()) {
            for (int index = 0; index < 8; ++index)
                showText(*rsShared, kTextColumns[index], editor_->txtBox[index]);
            for (int index = 0; index < 5; ++index)
                showFee(*rsShared, kFeeColumns[index], editor_->txtBox[8 + index]);
            showRate(*rsShared, *editor_);
        }
    }
    CloseRecordset();
    kit::showDefaultPointer();
    return read;
}

void frmConfig::cmdUpdate_Click()
{
    // saveProfile reports every failure itself, so false leaves the window open with no further
    // message.
    if (!setup::saveProfile(*editor_, {&kennel::Woofinch::UpdateConfig, "Add Sales Tax Procedure"}))
        return;
    kit::windowMsgBox(QStringLiteral("Configuration Informated Updated! "), msgbox::vbInformation + msgbox::vbOKOnly);
    close();
}

namespace {

[[maybe_unused]] const bool registered = kit::registerWindow<frmConfig>(QStringLiteral("frmConfig"));

}  // namespace
