#pragma once
// The first-user window: the add-user entry as a dialog of its own, which asks
// nothing when it opens and stays open after each stored user.

#include "app/setup/NewUserEntry.h"

#include <QDialog>

class QTextEdit;

class frmAddFirstUser : public QDialog, public setup::NewUserEntry {
    Q_OBJECT
public:
    explicit frmAddFirstUser(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    QTextEdit* rtBox;  // under the buttons; nothing fills or reads it

private:
    void createLayout();
    void cmdSave_Click();
};
