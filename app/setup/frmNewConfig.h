#pragma once
// The first-run business profile window, as far as start-up needs it: a modal
// window of its own that the user can only abandon. Every attempt to close it
// asks whether to leave the program; Yes ends the process.

#include <QDialog>

class frmNewConfig : public QDialog {
    Q_OBJECT
public:
    frmNewConfig();

    // The close box, Escape and e&Xit all come here.
    void reject() override;

private:
    void cmdExit_Click();
};
