#pragma once
// frmEditVet: every veterinarian in a sortable list above the veterinarian's
// entry fields. A click on a row copies it into the fields and makes it the
// chosen veterinarian (lblID), on which Update and Delete act alone.

#include "app/kit/ChildWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/shell/modGlobal.h"

class QLabel;
class QPushButton;

namespace kit {
class ReportList;
}

namespace records {
class VetEditor;
}

class frmEditVet : public kit::ChildWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmEditVet(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    records::VetEditor* editor() const { return editor_; }
    kit::ReportList* lvVets = nullptr;
    QPushButton* cmdSave = nullptr;  // "&Update"
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblID = nullptr;  // the chosen veterinarian's key; never shown

private slots:
    void update();
    void remove();
    void clear();

private:
    void createControls();
    void createLayout();
    void connectSignals();
    // False when the veterinarians could not be read.
    bool LoadVetList();
    void chooseRow();
    // "Select a Veterinarian to continue! " when none is chosen; true when one is.
    bool vetChosen();

    records::VetEditor* editor_ = nullptr;
};
