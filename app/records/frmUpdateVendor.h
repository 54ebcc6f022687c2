#pragma once
// frmUpdateVendor: every vendor in a list above the vendor's entry fields. A
// click on a row copies it into the fields and makes it the chosen vendor
// (lblID), on which Save and Delete act alone.

#include "app/kit/ChildWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/shell/modGlobal.h"

class QLabel;
class QPushButton;

namespace kit {
class ReportList;
}

namespace records {
class VendorEditor;
}

class frmUpdateVendor : public kit::ChildWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmUpdateVendor(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    records::VendorEditor* editor() const { return editor_; }
    QLabel* lblHeader = nullptr;
    kit::ReportList* lvVendor = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblID = nullptr;  // the chosen vendor's key; never shown

    // The window's client area: 6600 x 9480 twips.
    QSize sizeHint() const override;

private slots:
    void save();
    void remove();
    void clear();

private:
    void createControls();
    void createLayout();
    void connectSignals();
    // False when the vendors could not be read.
    bool LoadVendorList();
    void chooseRow();
    // "No record selected! " when none is chosen; true when one is.
    bool vendorChosen();

    records::VendorEditor* editor_ = nullptr;
};
