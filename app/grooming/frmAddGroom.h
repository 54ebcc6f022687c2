#pragma once
// frmAddGroom: a new grooming appointment. The grooming editor under the business
// name, with Save, Clear and eXit beside the groomer. Save stores the appointment
// under the next "G-" key, asks whether to book another and offers its sheet.

#include "app/kit/ChildWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/shell/modGlobal.h"

class QLabel;
class QPushButton;

namespace grooming {
class GroomingEditor;
}

class frmAddGroom : public kit::ChildWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmAddGroom(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    grooming::GroomingEditor* editor() const { return editor_; }
    QLabel* lblHeader = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdExit = nullptr;

private slots:
    void save();
    void clear();

private:
    void createControls();
    void createLayout();
    void connectSignals();
    void load(const LibraryFactory& newLibraryObject);
    bool ValidateFields();
    void saveSteps();

    grooming::GroomingEditor* editor_ = nullptr;
};
