/*
 * Builds the first-user dialog on NewUserEntry's controls. It makes a new library object first,
 * then lays out the title, the entry rows, the buttons and an empty text box that takes the
 * remaining height. Save hands the entries to storeUser; after each stored user the entries clear
 * and the dialog stays open.
 */
#include "app/setup/frmAddFirstUser.h"

#include "app/kit/Hourglass.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCaption.h"
#include "app/setup/UserWindowLook.h"
#include "app/setup/UserWindows.h"
#include "app/shell/modGlobal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

frmAddFirstUser::frmAddFirstUser(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      setup::NewUserEntry(this, QStringLiteral("First User LogIn and Password"), setup::LengthRule::AtMostTen),
      rtBox(new QTextEdit(this))
{
    setup::replaceLibraryObject();
    kit::setWindowIdentity(this, QStringLiteral(".2   Add New User"));
    setup::paintUserWindow(this);
    createLayout();
    connect(cmdSave, &QPushButton::clicked, this, &frmAddFirstUser::cmdSave_Click);
    // The fixed size comes from sizeHint, at least 6165 by 5025 twips converted to pixels.
    setFixedSize(sizeHint());
}

QSize frmAddFirstUser::sizeHint() const
{
    return QDialog::sizeHint().expandedTo({kit::twipsToPixels(6165), kit::twipsToPixels(5025)});
}

void frmAddFirstUser::createLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label10);
    layout->addLayout(entryRows());
    layout->addLayout(buttonRow());
    // The box takes the height the window leaves; it asks for none of its own.
    rtBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    layout->addWidget(rtBox, 1);
}

void frmAddFirstUser::cmdSave_Click()
{
    // On false the entries are left as typed, so they can be corrected.
    if (!storeUser())
        return;
    Clear();
    kit::windowMsgBox(QStringLiteral("User Record Saved "), msgbox::vbInformation + msgbox::vbOKOnly);
}
