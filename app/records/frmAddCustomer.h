#pragma once
// frmAddCustomer: a new client. The client's entry fields and Save, Clear and
// eXit. Save stores the client under the next "C-" key, asks whether another
// client follows and previews the new client's datasheet either way.

#include "app/kit/ChildWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/shell/modGlobal.h"

class QPushButton;

namespace records {
class ClientEditor;
}

class frmAddCustomer : public kit::ChildWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmAddCustomer(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    records::ClientEditor* editor() const { return editor_; }
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdExit = nullptr;

private slots:
    void save();
    void clear();

private:
    void createControls();
    void createLayout();
    void connectSignals();
    void load(const LibraryFactory& newLibraryObject);

    // True when every required entry is there; otherwise says which is missing.
    bool ValidateFields();

    records::ClientEditor* editor_ = nullptr;
};
