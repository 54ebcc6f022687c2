#pragma once
// The remove-users window: lists the users by name, each with its key kept
// beside it, and deletes the chosen one through the library, which asks first.

#include "app/kit/ChildWindow.h"

class QComboBox;
class QLabel;
class QPushButton;

class frmDeleteUsers : public kit::ChildWindow {
    Q_OBJECT
public:
    explicit frmDeleteUsers(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    QLabel* Label10;
    QLabel* Label9;
    QComboBox* cboBox[1];  // the user names; each entry keeps its user key
    QLabel* Label8;
    QPushButton* cmdDelete;
    QPushButton* cmdClear;
    QPushButton* cmdExit;

private:
    void createControls();
    void createLayout();
    void connectSignals();
    // False when the users could not be read whole.
    bool FillUserLists();
    void cmdDelete_Click();
    void cmdClear_Click();
};
