/*
 * Builds the remove-users window: a list of users filled through setup::forEachUser, each entry
 * showing the name and keeping the user's ID as a hidden value. Delete first asks the library
 * whether any user rows exist, then deletes the selected user by ID and name, refills the list and
 * asks whether to delete another, closing on No. Clear only reselects the first entry.
 */
#include "app/setup/frmDeleteUsers.h"

#include "app/kit/CellText.h"
#include "app/kit/HiddenValues.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"
#include "app/setup/UserWindowLook.h"
#include "app/setup/UserWindows.h"
#include "app/shell/modGlobal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmDeleteUsers::frmDeleteUsers(QWidget* parent) : kit::ChildWindow(QStringLiteral(".2    User LogIn"), parent)
{
    setup::replaceLibraryObject();
    setup::paintUserWindow(this);
    createControls();
    createLayout();
    connectSignals();
    kit::readAtLoad(objWoofinch, [this] { return FillUserLists(); });
}

QSize frmDeleteUsers::sizeHint() const
{
    return QWidget::sizeHint().expandedTo({kit::twipsToPixels(5070), kit::twipsToPixels(4635)});
}

void frmDeleteUsers::createControls()
{
    Label10 = setup::titleLabel(QStringLiteral("Remove Authorized Users"), this);
    Label9 = setup::headingLabel(QStringLiteral(" Select User To Delete"), this, true);
    cboBox[0] = new QComboBox(this);
    // Starts from the list's inherited window font and adds only the bold weight.
    QFont bold = cboBox[0]->font();
    bold.setBold(true);
    cboBox[0]->setFont(bold);
    Label8 = setup::guidanceLabel(
        QStringLiteral("If you wish to remove password protection from Woofinch you must delete all users.  "
                       "If a user forgets their password that user must be deleted then added again at the "
                       "Add User screen.  For security purposes any time a user is no longer an employee "
                       "they should be removed immediately."),
        this);
    cmdDelete = kit::commandButton(QStringLiteral("&Delete"), this);
    cmdClear = kit::commandButton(QStringLiteral("&Clear"), this);
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this);
}

void frmDeleteUsers::createLayout()
{
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(Label9);
    // Stretch factor 1 gives the list the width the heading leaves.
    chooser->addWidget(cboBox[0], 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdClear);
    buttons->addWidget(cmdExit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label10);
    layout->addLayout(chooser);
    layout->addWidget(Label8);
    layout->addStretch();
    layout->addLayout(buttons);
}

void frmDeleteUsers::connectSignals()
{
    connect(cmdDelete, &QPushButton::clicked, this, &frmDeleteUsers::cmdDelete_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmDeleteUsers::cmdClear_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

bool frmDeleteUsers::FillUserLists()
{
    // Emptied first so a refill after a delete holds no removed user.
    cboBox[0]->clear();
    const bool readWhole = setup::forEachUser([this](const ado::Recordset& row) {
        // The shown text is UserName and the hidden value UserID, which cmdDelete_Click reads back
        // as the key.
        kit::addEntry(cboBox[0], kit::cellText(row.Field("UserName")), {kit::cellText(row.Field("UserID"))});
    });
    // The first user is selected when any were read; an empty list gets no selection (-1).
    cboBox[0]->setCurrentIndex(cboBox[0]->count() > 0 ? 0 : -1);
    return readWhole;
}

void frmDeleteUsers::cmdDelete_Click()
{
    rsShared = objWoofinch ? objWoofinch->RefreshFiles(kennel::rfUsers) : nullptr;
    // A table is empty when Eof and Bof are both true; no library object or no recordset counts as
    // empty too.
    const bool noUsers = !rsShared || (rsShared->Eof() && rsShared->Bof());
    CloseRecordset();
    if (noUsers) {
        kit::windowMsgBox(QStringLiteral("No User Records were found to delete! "),
                          msgbox::vbExclamation + msgbox::vbOKOnly);
        return;
    }

    // Key and name are read before the list is refilled, so the messages name the user actually
    // deleted.
    const QString key = kit::hiddenValue(cboBox[0]);
    const QString name = cboBox[0]->currentText();
    const bool deleted = objWoofinch->DeleteUser(key.toStdString(), name.toStdString());
    kit::showDefaultPointer();
    if (!deleted) {
        kit::windowMsgBox(name + QStringLiteral("'s User Record was NOT Deleted! "),
                          msgbox::vbExclamation + msgbox::vbOKOnly);
        return;
    }
    // The list is read again after the delete; if that read fails, the question about another
    // delete is not asked.
    if (!kit::readAtReload(*this, objWoofinch, [this] { return FillUserLists(); }))
        return;
    const auto answer = kit::windowMsgBox(
        name + QStringLiteral("'s User Record Deleted! \r\n\r\nDo you want to delete another User record? "),
        msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2,
        QStringLiteral("Record Removed Successfully"));
    // No is the default answer; Yes keeps the window open on the refilled list.
    if (answer == msgbox::vbNo)
        close();
}

void frmDeleteUsers::cmdClear_Click()
{
    if (cboBox[0]->count() > 0)
        cboBox[0]->setCurrentIndex(0);
}

// The hidden "Remove Users" command opens the window by this name.
[[maybe_unused]] static const bool registered = kit::registerWindow<frmDeleteUsers>(QStringLiteral("frmDeleteUsers"));
