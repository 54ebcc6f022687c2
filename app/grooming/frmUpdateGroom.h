#pragma once
// frmUpdateGroom: changes, reprints or deletes grooming appointments. Every
// appointment across the top; a click (or Enter) on one copies it into the
// grooming editor below and makes it the chosen appointment (lblID), on which
// Save and Delete act alone.

#include "app/kit/ChildWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/shell/modGlobal.h"

class QLabel;
class QPushButton;

namespace grooming {
class GroomingEditor;
class GroomList;
}  // namespace grooming

class frmUpdateGroom : public kit::ChildWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmUpdateGroom(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    grooming::GroomingEditor* editor() const { return editor_; }
    QLabel* lblHeader = nullptr;
    grooming::GroomList* lvGrooms = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblID = nullptr;  // the chosen appointment's key; never shown

    // Empties the list and fills it again with every appointment; when they
    // could not be read, says so in its box and gives false.
    bool LoadGroomList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void save();
    void remove();
    void clear();

private:
    void createControls();
    void createLayout();
    void connectSignals();
    void load(const LibraryFactory& newLibraryObject);
    // Empties the list and fills it again; false when the appointments could not be read.
    bool FillGroomList();
    bool ValidateFields();
    void saveSteps();
    // Copies the list's selected row into the editor; false when none is selected.
    bool copySelectedRow();
    // Reads the list again after a save or a delete. The window closes when the
    // appointments could not be read, or with its message when none are left.
    void reloadList();

    grooming::GroomingEditor* editor_ = nullptr;
};
