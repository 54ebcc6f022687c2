#pragma once
// frmEditCustomer: every client in a list; a click copies the client into the
// entry fields below, on which Update and Delete act. The chosen client's key
// is lblID, never shown; Update writes the fields as they stand.

#include "app/kit/ChildWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/shell/modGlobal.h"

class QLabel;
class QPushButton;

namespace kit {
class ReportList;
}
namespace records {
class ClientEditor;
}

class frmEditCustomer : public kit::ChildWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmEditCustomer(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    records::ClientEditor* editor() const { return editor_; }
    kit::ReportList* lvCustomers = nullptr;
    QPushButton* cmdSave = nullptr;  // "&Update"
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblID = nullptr;

private slots:
    void update();
    void remove();
    void clear();

private:
    void createControls();
    void createLayout();
    void connectSignals();
    void load(const LibraryFactory& newLibraryObject);

    // Appends one row per client, in the library's order (by last name); false
    // when the clients could not be read.
    bool LoadClientList();
    // The list read again after an update or a delete; false, the window
    // closing, when the clients could not be read.
    bool reloadClientList();
    // Copies the list's selected row into the fields and makes it the chosen client.
    void chooseRow();
    // "Select a Client to continue! " when no client is chosen.
    bool clientChosen();

    records::ClientEditor* editor_ = nullptr;
};
