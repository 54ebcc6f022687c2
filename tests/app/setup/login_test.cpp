// The login window on a real user table: the check, the failure count and the
// lock-out, the master password, and the ways the window ends the program.

#include "app/setup/PassCode.h"
#include "app/setup/frmLogin.h"
#include "tests/app/setup/UsersTesting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

#include <map>

namespace {

using users_testing::EchoedMsgBox;
using users_testing::UsersWindowTest;

// Compared whole, trailing blank included.
const char* const kInvalid = "Invalid Password! \r\n\r\nTry Again ";

// Digests cost a few tenths of a second each: made once for the program.
const std::string& codeOf(const char* password)
{
    // operator[] inserts an empty string for a new password, and that empty value is the sign that
    // the digest still has to be made. Map nodes do not move, so the returned reference stays
    // valid.
    static std::map<std::string, std::string> made;
    auto& code = made[password];
    if (code.empty())
        code = setup::makePassCode(QString::fromUtf8(password)).toStdString();
    return code;
}

// Adds checks for the login window's refusal box on top of UsersWindowTest.
class LoginTest : public UsersWindowTest {
protected:
    // Types the entry into the password box and presses OK.
    void tryPassword(frmLogin& window, const QString& entry)
    {
        // setText then click(), so no key events or Enter handling are involved.
        window.txtBox->setText(entry);
        window.cmdOK->click();
    }
    void expectInvalidBox()
    {
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.last().prompt, kInvalid);
        EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
        EXPECT_EQ(boxes.last().title, "Login");
    }
};

}  // namespace

// Any letter case of the right password hides the window with no box. A fresh window is used per
// entry because a pass hides it.
TEST_F(LoginTest, TheRightPasswordInAnyLetterCaseHidesTheWindow)
{
    addUser("WFU-1", "amy", codeOf("bark9"));
    for (const char* entry : {"bark9", "BARK9", "BaRk9"}) {
        SCOPED_TRACE(entry);
        frmLogin window;
        present(window);
        tryPassword(window, QString::fromUtf8(entry));
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST_F(LoginTest, AWrongPasswordCountsAndKeepsTheTextSelected)
{
    addUser("WFU-1", "amy", codeOf("bark9"));
    frmLogin window;
    present(window);
    // Not trimmed: a blank makes it another password.
    for (const char* entry : {"bark", " bark9", "*"}) {
        SCOPED_TRACE(entry);
        boxes.answer(msgbox::vbOK);
        tryPassword(window, QString::fromUtf8(entry));
        expectInvalidBox();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.txtBox->text(), QString::fromUtf8(entry));
        EXPECT_EQ(window.txtBox->selectedText(), QString::fromUtf8(entry));
        EXPECT_EQ(QApplication::focusWidget(), window.txtBox);
    }
    EXPECT_EQ(boxes.shown().size(), 3u);
}

// After three failures, even the right password shows a box naming the support address from the
// settings and ends the program with code 0.
TEST_F(LoginTest, AfterThreeFailuresEvenTheRightPasswordEndsTheProgram)
{
    writeSettings("support_address = help@kennel.test\n");
    addUser("WFU-1", "amy", codeOf("bark9"));
    frmLogin window;
    present(window);
    for (int failure = 0; failure < 3; ++failure) {
        boxes.answer(msgbox::vbOK);
        tryPassword(window, QStringLiteral("wrong"));
        expectInvalidBox();
    }
    // The death test matches the child's stderr, where EchoedMsgBox shows a box as its title in
    // brackets and then its prompt. It is built inside the statement so it exists only in the
    // child.
    EXPECT_EXIT(
        {
            EchoedMsgBox echoed(msgbox::vbOK);
            tryPassword(window, QStringLiteral("bark9"));
        },
        testing::ExitedWithCode(0),
        "\\[Woofinch\\] You have exceeded the number of password attempts! \r\n\r\n"
        "Email help@kennel\\.test for instructions\\. ");
}

TEST_F(LoginTest, ARightPasswordAfterFailuresPassesWithoutResettingTheCount)
{
    addUser("WFU-1", "amy", codeOf("bark9"));
    frmLogin window;
    present(window);
    for (int failure = 0; failure < 2; ++failure) {
        boxes.answer(msgbox::vbOK);
        tryPassword(window, QStringLiteral("wrong"));
    }
    // The right password after two failures still passes, but the count is kept: after showing the
    // window again, one more failure makes three.
    tryPassword(window, QStringLiteral("bark9"));
    EXPECT_FALSE(window.isVisible());

    // Shown again, one more failure locks it.
    present(window);
    boxes.answer(msgbox::vbOK);
    tryPassword(window, QStringLiteral("wrong"));
    EXPECT_EXIT(
        {
            EchoedMsgBox echoed(msgbox::vbOK);
            tryPassword(window, QStringLiteral("bark9"));
        },
        testing::ExitedWithCode(0), "exceeded the number of password attempts");
}

// The chosen list entry decides which stored code is checked. The plain code "plain22" accepts
// "PLAIN22", so letter case is ignored, and the two users of the same name accept only their own
// passwords.
TEST_F(LoginTest, TheChosenNameDecidesWhichPassCodeIsAsked)
{
    // Two users of the same name, listed by name, each with a password of their own.
    addUser("WFU-1", "sam", codeOf("first1"));
    addUser("WFU-2", "amy", "plain22");
    addUser("WFU-3", "sam", codeOf("second2"));
    frmLogin window;
    present(window);
    ASSERT_EQ(window.cboBox[0]->count(), 3);
    EXPECT_EQ(window.cboBox[0]->itemText(0), "amy");
    EXPECT_EQ(window.cboBox[0]->currentIndex(), 0);

    struct Case { int user; const char* entry; bool passes; };
    const Case cases[] = {
        {0, "PLAIN22", true},  // a code stored in the plain form
        {0, "first1", false},
        {1, "first1", true},
        {1, "second2", false},
        {2, "second2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.user) + " " + c.entry);
        // Shown again each case because a pass hides the window. Only two cases fail, so the
        // lock-out is never reached.
        present(window);
        window.cboBox[0]->setCurrentIndex(c.user);
        if (!c.passes)
            boxes.answer(msgbox::vbOK);
        tryPassword(window, QString::fromUtf8(c.entry));
        EXPECT_EQ(window.isVisible(), !c.passes);
    }
}

// With no users, "x" is refused and only the empty password opens.
TEST_F(LoginTest, AnEmptyUserTableTakesTheEmptyPasswordOnly)
{
    frmLogin window;
    present(window);
    EXPECT_EQ(window.cboBox[0]->count(), 0);
    boxes.answer(msgbox::vbOK);
    tryPassword(window, QStringLiteral("x"));
    expectInvalidBox();
    tryPassword(window, QString());
    EXPECT_FALSE(window.isVisible());
}

// When the user list cannot be read, even the empty password is refused.
TEST_F(LoginTest, AUserListThatCannotBeReadLetsNoPasswordIn)
{
    writeSettings("master_password = " + codeOf("sesame") + "\n");
    db.execute("DROP TABLE tblUsers");
    frmLogin window;
    present(window);
    EXPECT_EQ(window.cboBox[0]->count(), 0);
    boxes.answer(msgbox::vbOK);
    tryPassword(window, QString());
    expectInvalidBox();
    // The master password does not depend on the list.
    tryPassword(window, QStringLiteral("Sesame"));
    EXPECT_FALSE(window.isVisible());
}

// An empty stored text and a digest cut to its first 60 characters are neither plain nor digest
// form, so each try fails.
TEST_F(LoginTest, AStoredTextOfNeitherFormCountsAsAFailure)
{
    addUser("WFU-1", "amy", "");
    addUser("WFU-2", "bob", codeOf("bark9").substr(0, 60));
    frmLogin window;
    present(window);
    for (int user : {0, 1}) {
        SCOPED_TRACE(user);
        window.cboBox[0]->setCurrentIndex(user);
        boxes.answer(msgbox::vbOK);
        tryPassword(window, user == 0 ? QString() : QStringLiteral("bark9"));
        expectInvalidBox();
    }
}

// After two failures, the master password from the settings opens in any letter case, both for a
// user with a digest and for one with a plain code.
TEST_F(LoginTest, TheMasterPasswordOpensForAnyUserInAnyCase)
{
    writeSettings("master_password = " + codeOf("sesame") + "\n");
    addUser("WFU-1", "amy", codeOf("bark9"));
    addUser("WFU-2", "bob", "plain22");
    for (int user : {0, 1}) {
        SCOPED_TRACE(user);
        frmLogin window;
        present(window);
        window.cboBox[0]->setCurrentIndex(user);
        boxes.answer(msgbox::vbOK).answer(msgbox::vbOK);
        tryPassword(window, QStringLiteral("wrong"));
        tryPassword(window, QStringLiteral("wrong"));
        tryPassword(window, QStringLiteral("SeSaMe"));
        EXPECT_FALSE(window.isVisible());
    }
}

// A master password setting in plain text, or one with no value, opens nothing.
TEST_F(LoginTest, AMasterPasswordSettingInTheClearOpensNothing)
{
    for (const char* setting : {"master_password = sesame\n", "master_password =\n"}) {
        SCOPED_TRACE(setting);
        writeSettings(setting);
        frmLogin window;
        present(window);
        boxes.answer(msgbox::vbOK);
        tryPassword(window, QStringLiteral("sesame"));
        expectInvalidBox();
        EXPECT_TRUE(window.isVisible());
    }
}

TEST_F(LoginTest, EnterMovesToOkWithoutCheckingAndASecondEnterChecks)
{
    addUser("WFU-1", "amy", codeOf("bark9"));
    frmLogin window;
    present(window);
    // OK is no default button: Enter in the name list does nothing.
    window.cboBox[0]->setFocus();
    QTest::keyClick(window.cboBox[0], Qt::Key_Return);
    EXPECT_TRUE(boxes.shown().empty());

    window.txtBox->setFocus();
    QTest::keyClicks(window.txtBox, QStringLiteral("wrong"));
    QTest::keyClick(window.txtBox, Qt::Key_Return);
    // Enter in the password box moves to OK without checking; Enter on OK then checks.
    EXPECT_EQ(QApplication::focusWidget(), window.cmdOK);
    EXPECT_TRUE(boxes.shown().empty());

    boxes.answer(msgbox::vbOK);
    QTest::keyClick(window.cmdOK, Qt::Key_Return);
    expectInvalidBox();
}

TEST_F(LoginTest, ThePasswordBoxTakesTenCharacters)
{
    frmLogin window;
    present(window);
    window.txtBox->setFocus();
    // Typed key by key, the eleventh character is dropped at the ten-character limit.
    QTest::keyClicks(window.txtBox, QStringLiteral("abcdefghijk"));
    EXPECT_EQ(window.txtBox->text(), "abcdefghij");
    EXPECT_EQ(window.txtBox->echoMode(), QLineEdit::Password);
}

TEST_F(LoginTest, NoToTheCloseQuestionKeepsTheWindow)
{
    frmLogin window;
    present(window);
    boxes.answer(msgbox::vbNo);
    // close() returns false when the close is refused.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(boxes.last().prompt, "You must enter your password before Woofinch can continue! \r\n\r\n"
                                   "Do you want to close the Woofinch program now? ");
    EXPECT_EQ(boxes.last().style, msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2);
    EXPECT_EQ(boxes.last().title, "Continue or Exit");
}

TEST_F(LoginTest, YesToTheCloseQuestionEndsTheProgram)
{
    frmLogin window;
    present(window);
    EXPECT_EXIT(
        {
            EchoedMsgBox echoed(msgbox::vbYes);
            window.close();
        },
        testing::ExitedWithCode(0), "\\[Continue or Exit\\] You must enter your password");
}

// No is the answer given, so if the close question were asked, the window would stay and the child
// would not exit. The matcher also requires that no question appears.
TEST_F(LoginTest, CancelAndEscEndTheProgramWithoutAQuestion)
{
    frmLogin window;
    present(window);
    const auto noQuestion = testing::Not(testing::HasSubstr("Continue or Exit"));
    EXPECT_EXIT(
        {
            EchoedMsgBox echoed(msgbox::vbNo);
            window.cmdCancel->click();
        },
        testing::ExitedWithCode(0), noQuestion);
    EXPECT_EXIT(
        {
            EchoedMsgBox echoed(msgbox::vbNo);
            QTest::keyClick(&window, Qt::Key_Escape);
        },
        testing::ExitedWithCode(0), noQuestion);
}

TEST_F(LoginTest, TheWindowIsABorderlessDialogOfItsOwn)
{
    frmLogin window;
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.parentWidget(), nullptr);
    EXPECT_TRUE(window.windowTitle().endsWith(".2    User LogIn"));
}

// A plain stored code "Plain22" is replaced by its digest only after that user's own password
// opens. A wrong entry or the master password leaves it plain, and the table is reset for each
// case.
TEST_F(LoginTest, APlainPassCodeIsStoredAsItsDigestAfterItsUsersLoginOnly)
{
    writeSettings("master_password = " + codeOf("sesame") + "\n");
    struct Case {
        const char* entry;
        bool opens;
        bool digested;
    };
    const Case cases[] = {
        {"PLAIN22", true, true},
        {"wrong", false, false},
        {"sesame", true, false},  // the master password tells nothing of the user's own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        db.execute("DELETE FROM tblUsers");
        addUser("WFU-2", "amy", "Plain22");
        frmLogin window;
        present(window);
        if (!c.opens)
            boxes.answer(msgbox::vbOK);

        tryPassword(window, QString::fromUtf8(c.entry));

        EXPECT_EQ(window.isVisible(), !c.opens);
        const QString stored = QString::fromStdString(passCodeOf("WFU-2"));
        EXPECT_EQ(setup::inDigestForm(stored), c.digested);
        if (c.digested) {
            EXPECT_TRUE(setup::passCodeAccepts(stored, QStringLiteral("plain22")));
            EXPECT_FALSE(setup::passCodeAccepts(stored, QStringLiteral("plain23")));
            // The rewritten digest still lets a fresh login open with "plain22".
            frmLogin again;
            present(again);
            tryPassword(again, QStringLiteral("plain22"));
            EXPECT_FALSE(again.isVisible());
        } else {
            EXPECT_EQ(stored, QStringLiteral("Plain22"));
        }
    }
}
