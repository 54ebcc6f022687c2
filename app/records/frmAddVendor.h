#pragma once
// frmAddVendor: a new vendor or supplier. The vendor's entry fields under the
// heading, and Save, Clear and eXit. Save stores the vendor under the next
// "VS-" key and asks whether to add another; No closes the window.

#include "app/kit/ChildWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/shell/modGlobal.h"

class QLabel;
class QPushButton;

namespace records {
class VendorEditor;
}

class frmAddVendor : public kit::ChildWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmAddVendor(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    records::VendorEditor* editor() const { return editor_; }
    QLabel* lblHeader = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdExit = nullptr;

    // The window's client area: 6495 x 7530 twips.
    QSize sizeHint() const override;

private slots:
    void save();
    void clear();

private:
    void createControls();
    void createLayout();
    void connectSignals();

    records::VendorEditor* editor_ = nullptr;
};
