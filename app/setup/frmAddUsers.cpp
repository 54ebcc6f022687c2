/*
 * Builds the add-user child window on NewUserEntry's controls, with guidance under the entry rows
 * and the buttons held at the bottom by a stretch. Unless intSkipProtectionPrompt is set, loading
 * first asks whether password protection is wanted; No records "NO" and closes the window once it
 * stands. Each stored user records "YES", clears the entries and asks whether to add another,
 * closing on No.
 */
#include "app/setup/frmAddUsers.h"

#include "app/kit/Hourglass.h"
#include "app/kit/Twips.h"
#include "app/setup/UserWindowLook.h"
#include "app/setup/UserWindows.h"
#include "app/shell/modGlobal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmAddUsers::frmAddUsers(QWidget* parent)
    : kit::ChildWindow(QStringLiteral(".2   Add New User"), parent),
      setup::NewUserEntry(this, QStringLiteral("Add New Users"), setup::LengthRule::FourToTen),
      Label1(setup::guidanceLabel(
          QStringLiteral("User LogIn names should be one word rather than a user's full name. Passwords "
                         "can't contain blank spaces and must be at least four (4) characters and no more "
                         "than ten (10) characters in length.  Any blank spaces in a password will be "
                         "automatically removed before saving."),
          this))
{
    setup::replaceLibraryObject();
    setup::paintUserWindow(this);
    createLayout();
    connect(cmdSave, &QPushButton::clicked, this, &frmAddUsers::cmdSave_Click);
    // Any non-zero value skips the question and leaves strPasswordProtection as it was.
    if (intSkipProtectionPrompt == 0)
        askForProtection();
}

QSize frmAddUsers::sizeHint() const
{
    // At least 6150 by 4530 twips, larger when the layout needs more.
    return QWidget::sizeHint().expandedTo({kit::twipsToPixels(6150), kit::twipsToPixels(4530)});
}

void frmAddUsers::createLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label10);
    layout->addLayout(entryRows());
    layout->addWidget(Label1);
    // The stretch takes any extra height, so the buttons stay at the bottom of a taller window.
    layout->addStretch();
    layout->addLayout(buttonRow());
}

void frmAddUsers::askForProtection()
{
    const auto answer = kit::windowMsgBox(
        QStringLiteral("This option will allow you to implement password protection "
                       "to Woofinch in order to prevent unauthorized access to the "
                       "financial records and other documents pertaining to your clients. "
                       "Each authorized user, including your self, will be required to enter "
                       "their user name and password before logging in. "
                       "\r\n\r\nDo you want to add this protection? "),
        msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2);
    // No is the default answer (vbDefaultButton2); Yes keeps the window open without changing
    // strPasswordProtection.
    if (answer == msgbox::vbNo) {
        strPasswordProtection = QStringLiteral("NO");
        // The window is still loading: it closes as soon as it stands.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void frmAddUsers::cmdSave_Click()
{
    if (!storeUser())
        return;
    // Protection is marked on only after a user has been stored.
    strPasswordProtection = QStringLiteral("YES");
    Clear();
    const auto answer = kit::windowMsgBox(
        QStringLiteral(" New User Information Saved! \r\n\r\nDo you want to add another User? "),
        msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2,
        QStringLiteral("Record Saved Successfully"));
    if (answer == msgbox::vbNo)
        close();
}
