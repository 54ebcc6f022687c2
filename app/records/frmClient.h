#pragma once
// frmClient: every client in a list; a click shows the client in the panel
// below, and Datasheet previews that client's datasheet. lblData(0), the
// account number, empty means no client is chosen.

#include "app/kit/ChildWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/shell/modGlobal.h"

class QLabel;
class QPushButton;

namespace kit {
class ReportList;
}

class frmClient : public kit::ChildWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmClient(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    kit::ReportList* lvClients = nullptr;
    QLabel* lblData[4]{};  // account number, client, address, city
    QPushButton* cmdDatasheet = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdExit = nullptr;

private slots:
    void printDatasheet();
    void clear();

private:
    void createControls();
    void createLayout();
    void connectSignals();

    // Appends one row per client, in the library's order (by last name); false
    // when the clients could not be read.
    bool LoadClientList();
    void chooseRow();
};
