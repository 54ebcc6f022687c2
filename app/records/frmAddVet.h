#pragma once
// frmAddVet: a new veterinarian. The veterinarian's entry fields and Save, Clear
// and eXit. Save stores the veterinarian under the next "V-" key and asks
// whether to add another; No closes the window.

#include "app/kit/ChildWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/shell/modGlobal.h"

class QPushButton;

namespace records {
class VetEditor;
}

class frmAddVet : public kit::ChildWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmAddVet(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    records::VetEditor* editor() const { return editor_; }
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

    records::VetEditor* editor_ = nullptr;
};
