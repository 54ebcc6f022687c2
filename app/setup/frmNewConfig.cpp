#include "app/setup/frmNewConfig.h"

#include "app/shell/Installation.h"
#include "app/shell/WindowCaption.h"
#include "app/shell/modGlobal.h"
#include "platform/msgbox/msgbox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmNewConfig::frmNewConfig()
{
    kit::setWindowIdentity(this, QStringLiteral(".2   Business Profile"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Woofinch has no business profile yet."), this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cmdExit = new QPushButton(QStringLiteral("e&Xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdExit, &QPushButton::clicked, this, &frmNewConfig::cmdExit_Click);

    try {
        createObjWoofinch();
    } catch (...) {
        // objWoofinch keeps the object it held.
    }
}

void frmNewConfig::cmdExit_Click()
{
    reject();
}

void frmNewConfig::reject()
{
    const auto answer = msgbox::MsgBox(
        "This form must be completed before Woofinch can continue! \r\n\r\n"
        "Do you want to close the Woofinch program now? ",
        msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2, "Continue or Exit");
    if (answer == msgbox::vbYes)
        ExitProgram();
}
