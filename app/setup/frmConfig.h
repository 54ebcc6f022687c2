#pragma once
// frmConfig: the stored business profile, fees and tax rate, changed in the
// business profile editor. Update stores the change, which the running program
// uses at once; Clear empties the editor, Refresh reads the stored profile again.

#include "app/kit/ChildWindow.h"

class QPushButton;

namespace setup {
class ProfileEditor;
}

class frmConfig : public kit::ChildWindow {
    Q_OBJECT
public:
    // The load: a new library object, the rate in use, the tax help text and
    // the stored profile.
    explicit frmConfig(QWidget* parent = nullptr);

    setup::ProfileEditor* editor() const { return editor_; }
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    void createControls();
    void createLayout();
    void connectSignals();
    void load();
    // Fills the editor from the stored profile (also the whole of Refresh);
    // false when it could not be read.
    bool LoadProfile();
    void cmdUpdate_Click();

    setup::ProfileEditor* editor_ = nullptr;
};
