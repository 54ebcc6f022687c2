// Woofinch: the kennel's desktop program. Start-up decides whether it runs; the
// main window's event handling carries it from then on.

#include "app/kit/QtMsgBoxPresenter.h"
#include "app/kit/WindowRules.h"
#include "app/shell/DatabaseCheck.h"
#include "app/shell/frmMain.h"
#include "app/shell/modGlobal.h"
#include "app/shell/modMain.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    // The database's key is derived while Qt starts.
    const std::jthread key = startup::deriveKeyAhead(installationPath());
    QApplication application(argc, argv);
    kit::QtMsgBoxPresenter presenter;
    msgbox::installPresenter(&presenter);
    // Every window, the first-run and login windows among them.
    kit::installWindowRules();

    const std::unique_ptr<QMainWindow> mainWindow = Main({[] { return std::make_unique<frmMain>(); }, {}});
    // Start-up that stopped leaves nothing to run.
    if (!mainWindow)
        return EXIT_FAILURE;
    return application.exec();
}
