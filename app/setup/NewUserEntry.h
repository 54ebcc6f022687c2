#pragma once
// The entry that the two add-user windows share: a log-in name and a password
// typed twice, its checks, the new user key and the store through AddUser.
// A window derives from its Qt base first and from this second:
//
//     class frmAddUsers : public kit::ChildWindow, public setup::NewUserEntry

#include <QString>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace setup {

// How long a password may be, blanks inside counted.
enum class LengthRule {
    FourToTen,  // the add-user window
    AtMostTen,  // the first-user window: no account that can never log in
};

class NewUserEntry {
public:
    QLabel* Label10;  // the title
    QLabel* Label9;
    QLabel* Label8;
    QLabel* Label6;  // the password hint
    QLabel* Label7;
    QLineEdit* txtBox[3];  // name, password, password again
    QPushButton* cmdSave;
    QPushButton* cmdClear;
    QPushButton* cmdExit;

protected:
    // The controls of window, headed by title; Clear, eXit and the Enter chain
    // are connected. The window connects Save itself.
    NewUserEntry(QWidget* window, const QString& title, LengthRule rule);
    ~NewUserEntry() = default;
    NewUserEntry(const NewUserEntry&) = delete;
    NewUserEntry& operator=(const NewUserEntry&) = delete;

    // The three entry rows with their headings and the hint beside the password.
    QGridLayout* entryRows() const;
    // Save, Clear and eXit, left to right.
    QHBoxLayout* buttonRow() const;

    // Empties every box and puts the focus in the name.
    void Clear();
    // Save up to the library's answer: trims the boxes, checks them, builds the key,
    // and stores the name with the pass code of the password. Every fault and
    // failure shows its box and leaves the boxes as trimmed. True when stored.
    bool storeUser();

private:
    bool ValidateNewUser();
    bool CheckPasswordLength(const QString& password) const;
    static bool PasswordsMatch(const QString& password, const QString& repetition);
    static void showNotSaved();

    QWidget* window_;
    LengthRule rule_;
};

}  // namespace setup
