#pragma once
// The login window: a borderless dialog in which a user picks their name and
// types their password. A right password hides the window; three wrong ones
// lock it, and the next OK ends the program. Cancel ends the program at once.

#include <QDialog>
#include <QString>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    QLabel* lblLabels[2];
    QComboBox* cboBox[1];  // the user names; each one's pass code is kept in the window alone
    QLineEdit* txtBox;
    QLabel* Label2;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    // Any unloading asks first; Yes ends the program.
    void closeEvent(QCloseEvent* event) override;
    // Esc presses Cancel.
    void reject() override;

private:
    void createControls();
    void createLayout();
    void connectSignals();
    void FillUserLists();
    void cmdOK_Click();
    bool opensSelectedUser(const QString& entry) const;
    void storeDigestOfPlainPassCode(const QString& entry);

    std::vector<QString> passCodes_;  // paired by position with the names
    std::vector<std::string> userIDs_;  // likewise
    bool usersRead_ = false;
    short intFailedAttempts = 0;
};
