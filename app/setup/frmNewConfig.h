#pragma once
// The first-run business profile window: start-up shows it modally when the
// database holds no profile. Save stores the profile, says so and hides the
// window, which lets start-up go on; every attempt to close it asks whether to
// leave the program, and Yes ends the process with nothing stored.

#include <QDialog>

class QPushButton;

namespace setup {
class ProfileEditor;
}

class frmNewConfig : public QDialog {
    Q_OBJECT
public:
    // The load: a new library object, the first rate chosen, the tax help text.
    frmNewConfig();

    // The close box, Escape and e&Xit all come here.
    void reject() override;

    setup::ProfileEditor* editor() const { return editor_; }
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    void createControls();
    void createLayout();
    void connectSignals();
    void load();
    void cmdSave_Click();

    setup::ProfileEditor* editor_ = nullptr;
};
