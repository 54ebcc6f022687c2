/*
 * Creates the log-in name and twice-typed password controls of an add-user window as children of
 * that window, and stores the new user when asked. The constructor wires Clear, eXit and the Enter
 * chain, while entryRows and buttonRow hand back unparented layouts for the window to install.
 * storeUser runs the trim, the empty checks, the new key, the length rule, the match and the pass
 * code in that order, and any failure ends it with a message and false.
 */
#include "app/setup/NewUserEntry.h"

#include "app/kit/EnterChain.h"
#include "app/kit/Hourglass.h"
#include "app/kit/RecordKey.h"
#include "app/kit/TrimFields.h"
#include "app/kit/WindowLook.h"
#include "app/setup/PassCode.h"
#include "app/setup/UserWindowLook.h"
#include "app/shell/modGlobal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace setup {
namespace {

const QString kNeedName = QStringLiteral("Please enter your User LogIn name! ");
const QString kNeedPassword = QStringLiteral("Please enter your password! ");
const QString kNeedRepetition = QStringLiteral("Please re-enter your password! ");
const QString kWrongLength = QStringLiteral("Passwords must contain at least 4 characters and not "
                                            "more than 10 characters! ");
// The first-user window takes any shorter password, so it names the upper limit alone.
const QString kTooLong = QStringLiteral("Passwords must not contain more than 10 characters! ");
const QString kNoMatch = QStringLiteral("Passwords do not match! \r\n\r\nTry again. ");
constexpr int kShortestPassword = 4;

// Parented to the window, so the window deletes it; a secret box shows masking characters in place
// of the text.
QLineEdit* entryBox(QWidget* window, bool secret)
{
    auto* box = new QLineEdit(window);
    if (secret)
        box->setEchoMode(QLineEdit::Password);
    return box;
}

}  // namespace

NewUserEntry::NewUserEntry(QWidget* window, const QString& title, LengthRule rule)
    : Label10(titleLabel(title, window)),
      Label9(headingLabel(QStringLiteral(" User LogIn Name"), window, true)),
      Label8(headingLabel(QStringLiteral(" Password"), window, true)),
      Label6(headingLabel(QStringLiteral(" 4 - 10 characters     No blank spaces"), window, false, 8.25)),
      Label7(headingLabel(QStringLiteral(" Repeat Password"), window, true)),
      txtBox{entryBox(window, false), entryBox(window, true), entryBox(window, true)},
      cmdSave(kit::commandButton(QStringLiteral("&Save"), window)),
      cmdClear(kit::commandButton(QStringLiteral("&Clear"), window)),
      cmdExit(kit::commandButton(QStringLiteral("e&Xit"), window)),
      window_(window),
      rule_(rule)
{
    // The hint wraps beside the box: the length on one line, the blanks on the next.
    Label6->setWordWrap(true);
    // The width is fixed to the first phrase plus the label's margin on both sides, so word wrap
    // puts "No blank spaces" on the second line.
    Label6->setFixedWidth(Label6->fontMetrics().horizontalAdvance(QStringLiteral(" 4 - 10 characters ")) +
                          2 * Label6->margin());
    kit::EnterChain::on(window).sequence({txtBox[0], txtBox[1], txtBox[2], cmdSave});
    // The window is the context object, so this connection ends when the window is destroyed.
    QObject::connect(cmdClear, &QPushButton::clicked, window, [this] { Clear(); });
    QObject::connect(cmdExit, &QPushButton::clicked, window, &QWidget::close);
}

// Three rows for name, password and repetition, the hint in a third column on the password row,
// and column 1 taking the spare width.
QGridLayout* NewUserEntry::entryRows() const
{
    auto* rows = new QGridLayout;
    rows->addWidget(Label9, 0, 0);
    rows->addWidget(txtBox[0], 0, 1);
    rows->addWidget(Label8, 1, 0);
    rows->addWidget(txtBox[1], 1, 1);
    rows->addWidget(Label6, 1, 2);
    rows->addWidget(Label7, 2, 0);
    rows->addWidget(txtBox[2], 2, 1);
    rows->setColumnStretch(1, 1);
    return rows;
}

QHBoxLayout* NewUserEntry::buttonRow() const
{
    auto* row = new QHBoxLayout;
    row->addWidget(cmdSave);
    row->addWidget(cmdClear);
    row->addWidget(cmdExit);
    return row;
}

void NewUserEntry::Clear()
{
    for (QLineEdit* box : txtBox)
        box->clear();
    kit::giveFocus(txtBox[0], kit::FocusForm::Only);
}

bool NewUserEntry::storeUser()
{
    kit::TrimFields(window_);
    if (!ValidateNewUser())
        return false;

    const QString password = txtBox[1]->text().toLower();
    // Five slots: 0 the name, 1 the pass code, 2 the repetition in lower case, 3 the key; slot 4
    // stays empty.
    kennel::TextArray strText(5);
    strText[0] = txtBox[0]->text().toStdString();
    strText[2] = txtBox[2]->text().toLower().toStdString();

    // A key with the "WFU-" prefix from the library's new-user ID. Without one, nothing is stored
    // and none of the later checks runs.
    const std::optional<QString> key =
        kit::newRecordKey(QStringLiteral("WFU-"), objWoofinch, &kennel::Woofinch::FetchNewUserID, "NewUserID");
    if (!key) {
        showNotSaved();
        return false;
    }
    strText[3] = key->toStdString();
    if (!CheckPasswordLength(password))
        return false;
    // Both texts are compared in lower case, so "Abcd" and "abcd" match.
    if (!PasswordsMatch(password, txtBox[2]->text().toLower())) {
        kit::windowMsgBox(kNoMatch, msgbox::vbCritical + msgbox::vbOKOnly);
        return false;
    }

    const QString passCode = makePassCode(password);
    strText[1] = passCode.toStdString();
    // Stored only when a pass code was made, the library object exists and AddUser reports
    // success; every other outcome shows the not-saved message.
    const bool stored = !passCode.isEmpty() && objWoofinch && objWoofinch->AddUser(strText);
    if (!stored)
        showNotSaved();
    return stored;
}

bool NewUserEntry::ValidateNewUser()
{
    const QString* const messages[] = {&kNeedName, &kNeedPassword, &kNeedRepetition};
    // Checks the boxes in order and stops at the first empty one. A name with an empty password
    // shows kNeedPassword and focuses the password box. These messages carry no critical icon.
    for (int i = 0; i < 3; ++i) {
        if (txtBox[i]->text().isEmpty()) {
            kit::windowMsgBox(*messages[i], msgbox::vbOKOnly);
            kit::giveFocus(txtBox[i], kit::FocusForm::Only);
            return false;
        }
    }
    return true;
}

bool NewUserEntry::CheckPasswordLength(const QString& password) const
{
    // Example: "abc" has 3 characters, so FourToTen rejects it with kWrongLength while AtMostTen
    // accepts it; 11 characters fail both rules.
    const int shortest = rule_ == LengthRule::FourToTen ? kShortestPassword : 1;
    if (password.size() >= shortest && password.size() <= kLongestPassword)
        return true;
    kit::windowMsgBox(rule_ == LengthRule::FourToTen ? kWrongLength : kTooLong,
                      msgbox::vbCritical + msgbox::vbOKOnly);
    return false;
}

bool NewUserEntry::PasswordsMatch(const QString& password, const QString& repetition)
{
    // The repetition is a second typing of the password, never a pattern.
    return sameText(password, repetition);
}

void NewUserEntry::showNotSaved()
{
    // Shown for a missing key, an empty pass code or a failed AddUser, under the title " ERROR".
    kit::windowMsgBox(QStringLiteral("User Information was NOT Saved! "), msgbox::vbCritical + msgbox::vbOKOnly,
                      QStringLiteral(" ERROR"));
}

}  // namespace setup
