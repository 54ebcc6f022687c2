#pragma once
// The add-user window: a child window that first asks whether password
// protection is wanted, then adds users one after another.

#include "app/kit/ChildWindow.h"
#include "app/setup/NewUserEntry.h"

class QLabel;

class frmAddUsers : public kit::ChildWindow, public setup::NewUserEntry {
    Q_OBJECT
public:
    explicit frmAddUsers(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    QLabel* Label1;  // guidance under the entry rows

private:
    void createLayout();
    void askForProtection();
    void cmdSave_Click();
};
