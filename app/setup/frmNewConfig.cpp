/*
 * Drives the first-run profile dialog. The constructor makes it modal with only a title and a
 * close box, lays out a profile editor with Save and e&Xit, and then loads it. Save passes the
 * editor to saveProfile with the library's AddConfig call and accepts on success. Every other way
 * out goes through reject, which asks before ending the program.
 */
#include "app/setup/frmNewConfig.h"

#include "app/kit/Hourglass.h"
#include "app/kit/ScreenFit.h"
#include "app/kit/WindowCaption.h"
#include "app/setup/ProfileEditor.h"
#include "app/setup/ProfileSave.h"
#include "app/setup/UserWindowLook.h"
#include "app/shell/modGlobal.h"

#include <QPushButton>
#include <QVBoxLayout>


frmNewConfig::frmNewConfig()
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setup::paintUserWindow(this);
    createControls();
    createLayout();
    connectSignals();
    load();
}

void frmNewConfig::createControls()
{
    editor_ = new setup::ProfileEditor(setup::ProfileForm::FirstRun, this);
    cmdSave = setup::profileCommand(QStringLiteral("&Save"), this);
    cmdExit = setup::profileCommand(QStringLiteral("e&Xit"), this);
    // Enter in the editor's fields leads on to Save.
    editor_->chainEnterTo(cmdSave);
}

void frmNewConfig::createLayout()
{
    // Lays out the editor and the two buttons, then fits the result to the room the screen leaves.
    kit::fitInRoom(this, setup::layOutProfileWindow(this, editor_, {cmdSave, cmdExit}), editor_,
                   kit::roomOnScreen(this));
}

void frmNewConfig::connectSignals()
{
    connect(cmdSave, &QPushButton::clicked, this, &frmNewConfig::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmNewConfig::reject);
}

void frmNewConfig::load()
{
    try {
        // A failure here is swallowed, so the window still opens.
        createObjWoofinch();
    } catch (...) {
        // objWoofinch keeps the object it held.
    }
    kit::setWindowIdentity(this, QStringLiteral(".2   Business Profile and Configuration"));
    editor_->selectFirstRate();
    editor_->loadTaxText();
    kit::showDefaultPointer();
}

void frmNewConfig::cmdSave_Click()
{
    // A failed save returns here and leaves the window open.
    if (!setup::saveProfile(*editor_, {&kennel::Woofinch::AddConfig, "Add Configuration Procedure"}))
        return;
    kit::windowMsgBox(QStringLiteral("Configuration Informated Saved! \r\n\r\nClick OK to continue loading Woofinch. "),
                      msgbox::vbInformation + msgbox::vbOKOnly);
    // Hidden, the window ends its modal show and start-up goes on; it asks nothing more.
    accept();
}

void frmNewConfig::reject()
{
    const auto answer = msgbox::MsgBox(
        "This form must be completed before Woofinch can continue! \r\n\r\n"
        "Do you want to close the Woofinch program now? ",
        msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2, "Continue or Exit");
    // No, the default button, returns without calling QDialog::reject, so the dialog stays open
    // and modal.
    if (answer == msgbox::vbYes)
        ExitProgram();
}
