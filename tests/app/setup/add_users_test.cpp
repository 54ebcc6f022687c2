// The add-user and first-user windows on a real user table: the opening
// question, the checks, the key, and the pass code that Save stores.

#include "app/kit/ChildWindows.h"
#include "app/setup/PassCode.h"
#include "app/setup/frmAddFirstUser.h"
#include "app/setup/frmAddUsers.h"
#include "tests/app/setup/UsersTesting.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <fstream>
#include <sstream>

namespace {

using users_testing::UsersWindowTest;

// The exact opening question the add-user window must show; prompts are compared whole, so a
// change to the window's wording or its trailing blank breaks every test that uses this text.
const char* const kProtectionQuestion =
    "This option will allow you to implement password protection to Woofinch in order to prevent "
    "unauthorized access to the financial records and other documents pertaining to your clients. "
    "Each authorized user, including your self, will be required to enter their user name and "
    "password before logging in. \r\n\r\nDo you want to add this protection? ";
const char* const kSavedQuestion = " New User Information Saved! \r\n\r\nDo you want to add another User? ";
// The refusal for a password whose trimmed length falls outside 4 to 10 characters;
// TheLengthRuleCountsBlanksInsideAndNotAround checks both ends of that range.
const char* const kWrongLength = "Passwords must contain at least 4 characters and not more than 10 characters! ";
const char* const kNoMatch = "Passwords do not match! \r\n\r\nTry again. ";
const char* const kNotSaved = "User Information was NOT Saved! ";

// Message-box constants are summed like flags: the critical icon plus the single OK button. The
// length, match and not-saved refusals are all expected to carry this style.
constexpr unsigned kCritical = msgbox::vbCritical + msgbox::vbOKOnly;

// Adds an MDI area and a ChildWindows host on top of UsersWindowTest, so the windows open as
// sub-windows the way the main window shows them.
class AddUsersTest : public UsersWindowTest {
protected:
    // The add-user window as the main window shows it, past its opening question.
    frmAddUsers* openAddUsers()
    {
        // The area is shown first so the child can become visible and take focus; the focus checks
        // in later tests need a visible window.
        area.show();
        // The answer is queued before show() because the opening question is asked while the
        // window is being created. A Yes keeps the window open, while the No test sees it
        // destroyed.
        boxes.answer(msgbox::vbYes);
        frmAddUsers* window = windows.show<frmAddUsers>();
        QCoreApplication::processEvents();
        // Forgets the opening question so that expectBox and shown() in a test see only the boxes
        // that the test's own actions raised.
        boxes.clear();
        return window;
    }
    // Takes a NewUserEntry so both windows can be filled with it. setText raises no key events, so
    // no Enter handling or focus move happens while typing.
    static void type(setup::NewUserEntry& window, const char* name, const char* password, const char* again)
    {
        window.txtBox[0]->setText(QString::fromUtf8(name));
        window.txtBox[1]->setText(QString::fromUtf8(password));
        window.txtBox[2]->setText(QString::fromUtf8(again));
    }
    // Closed frames go at the next turn of the event loop.
    static void settle()
    {
        QCoreApplication::processEvents();
        // processEvents alone does not run deleteLater requests outside a running event loop. This
        // explicit DeferredDelete pass destroys closed frames, so a QPointer to them turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Checks only the most recent box, with the usual caption as the default title. The ASSERT
    // returns from this helper only, not from the test, when nothing was shown.
    void expectBox(const std::string& prompt, unsigned style, const std::string& title = "Woofinch")
    {
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.last().prompt, prompt);
        EXPECT_EQ(boxes.last().style, style);
        EXPECT_EQ(boxes.last().title, title);
    }

    // Declared before windows so it is built first and windows gets a live pointer. Members are
    // destroyed in reverse order, so windows goes before the area.
    QMdiArea area;
    kit::ChildWindows windows{&area};
};

}  // namespace

TEST_F(AddUsersTest, NoToTheOpeningQuestionClosesTheWindowAndDeclinesProtection)
{
    area.show();
    boxes.answer(msgbox::vbNo);
    // A QPointer lets the test see the window deleted instead of keeping a dangling pointer.
    QPointer<frmAddUsers> window = windows.show<frmAddUsers>();
    // The question has Yes and No buttons with the second one, No, as the default.
    expectBox(kProtectionQuestion, msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2);
    settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());
    // A No records the choice as "NO"; a Yes leaves it empty until a user is actually saved.
    EXPECT_EQ(strPasswordProtection, "NO");
}

TEST_F(AddUsersTest, YesLeavesTheWindowOpenAndProtectionUnchanged)
{
    QPointer<frmAddUsers> window = openAddUsers();
    settle();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(strPasswordProtection.isEmpty());
    EXPECT_TRUE(window->windowTitle().endsWith(".2   Add New User"));
}

TEST_F(AddUsersTest, TheQuestionIsSkippedWhenTheProgramSaysSo)
{
    // With the skip flag at 1, building the window outside any area asks nothing. No answer is
    // queued, so the empty record shows the question was never put.
    intSkipProtectionPrompt = 1;
    frmAddUsers window;
    EXPECT_TRUE(boxes.shown().empty());
}

// Save trims the name, and it trims and lowers the password before comparing it with its
// repetition. It then drops the inner blanks and stores a salted digest.
TEST_F(AddUsersTest, SaveStoresASaltedDigestOfTheLowerCasePasswordWithoutBlanks)
{
    frmAddUsers* window = openAddUsers();
    // The two entries match once trimmed and lowered: " Bark 9X " and "bark 9x" both become "bark
    // 9x", and the code is then made of "bark9x".
    type(*window, "  Amy  ", " Bark 9X ", "bark 9x");
    // Yes to adding another keeps the window open for the second user below.
    boxes.answer(msgbox::vbYes);
    window->cmdSave->click();
    expectBox(kSavedQuestion, msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2,
              "Record Saved Successfully");
    EXPECT_EQ(strPasswordProtection, "YES");

    EXPECT_EQ(db.scalar("SELECT UserName FROM tblUsers WHERE UserID = 'WFU-1'"), "Amy");
    const QString stored = QString::fromStdString(passCodeOf("WFU-1"));
    // The stored text holds no trace of the password. It accepts "bark9x" and refuses "bark 9x",
    // so the inner blank was removed before the digest was made.
    EXPECT_FALSE(stored.contains(QStringLiteral("bark")));
    EXPECT_TRUE(setup::passCodeAccepts(stored, QStringLiteral("bark9x")));
    EXPECT_FALSE(setup::passCodeAccepts(stored, QStringLiteral("bark 9x")));

    // Cleared, ready for the next user.
    for (QLineEdit* box : window->txtBox)
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), window->txtBox[0]);

    // The same password for a second user: another salt, another digest, the next key.
    type(*window, "Bob", "bark9x", "bark9x");
    // No to adding another closes the window. The QPointer is taken before the click because the
    // window is deleted after it.
    boxes.answer(msgbox::vbNo);
    QPointer<frmAddUsers> open = window;
    window->cmdSave->click();
    const std::string second = passCodeOf("WFU-2");
    // The same password gives a different stored text, so each code carries its own salt; the key
    // also moves on from WFU-1 to WFU-2.
    EXPECT_NE(second, stored.toStdString());
    EXPECT_TRUE(setup::passCodeAccepts(QString::fromStdString(second), QStringLiteral("bark9x")));
    settle();
    EXPECT_TRUE(open.isNull()) << "No to adding another closes the window";
}

// Each empty box is refused with its own message and gets the focus. A name or password made only
// of blanks counts as empty, because it is trimmed first.
TEST_F(AddUsersTest, EmptyBoxesAreAskedForInOrder)
{
    frmAddUsers* window = openAddUsers();
    // box is the index in txtBox expected to hold the focus after the refusal.
    struct Case { const char* name; const char* password; const char* again; const char* message; int box; };
    const Case cases[] = {
        {"", "abcd", "abcd", "Please enter your User LogIn name! ", 0},
        {"   ", "abcd", "abcd", "Please enter your User LogIn name! ", 0},
        {"amy", "  ", "abcd", "Please enter your password! ", 1},
        {"amy", "abcd", "", "Please re-enter your password! ", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        type(*window, c.name, c.password, c.again);
        boxes.answer(msgbox::vbOK);
        window->cmdSave->click();
        expectBox(c.message, msgbox::vbOKOnly);
        EXPECT_EQ(QApplication::focusWidget(), window->txtBox[c.box]);
    }
    // None of the refusals wrote a row.
    EXPECT_EQ(db.count("tblUsers"), 0);
}

// The length is taken after trimming, and inner blanks count. "abc" (3) and "abcdefghijk" (11) are
// refused. "ab c" (4), " abcd " (trimmed to 4) and "abcdefghij" (10) are stored.
TEST_F(AddUsersTest, TheLengthRuleCountsBlanksInsideAndNotAround)
{
    frmAddUsers* window = openAddUsers();
    struct Case { const char* password; bool stored; };
    const Case cases[] = {
        {"abc", false},
        {"abcdefghijk", false},
        {"ab c", true},        // four with the blank: the code is made of "abc"
        {" abcd ", true},      // trimmed first
        {"abcdefghij", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        // The count is taken per case because each accepted case adds a row that later cases would
        // otherwise see.
        const long before = db.count("tblUsers");
        type(*window, "amy", c.password, c.password);
        // Accepted cases answer Yes to adding another so the window stays open for the next case.
        // Refused cases answer OK to the length box.
        boxes.answer(c.stored ? msgbox::vbYes : msgbox::vbOK);
        window->cmdSave->click();
        if (c.stored) {
            expectBox(kSavedQuestion, msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2,
                      "Record Saved Successfully");
            EXPECT_EQ(db.count("tblUsers"), before + 1);
        } else {
            expectBox(kWrongLength, kCritical);
            EXPECT_EQ(db.count("tblUsers"), before);
            // A refused password stays in its box as typed, blanks included.
            EXPECT_EQ(window->txtBox[1]->text(), QString::fromUtf8(c.password));
        }
    }
    // WFU-1 came from "ab c", the first accepted case, and its code accepts "abc".
    EXPECT_TRUE(setup::passCodeAccepts(QString::fromStdString(passCodeOf("WFU-1")), QStringLiteral("abc")));
}

// Each repetition differs from "abcd", even those that would match it as a wildcard or bracket
// pattern, so the comparison is on the exact text. "ab cd" also fails, so inner blanks still count
// at this step.
TEST_F(AddUsersTest, TheRepetitionMustBeThePasswordItselfNotAPattern)
{
    frmAddUsers* window = openAddUsers();
    for (const char* again : {"abce", "*", "abc?", "[abcd", "ab*", "ab cd"}) {
        SCOPED_TRACE(again);
        type(*window, "amy", "abcd", again);
        boxes.answer(msgbox::vbOK);
        window->cmdSave->click();
        expectBox(kNoMatch, kCritical);
    }
    EXPECT_EQ(db.count("tblUsers"), 0);

    // Only the letter case may differ: both are lowered first.
    type(*window, "amy", "AbCd", "aBcD");
    // No to adding another closes the window; the row count confirms that the save went through
    // first.
    boxes.answer(msgbox::vbNo);
    window->cmdSave->click();
    EXPECT_EQ(db.count("tblUsers"), 1);
}

// With tblUsers dropped, the key allocator fails first and shows its own box naming
// FetchNewUserID. The window then shows its not-saved box, so two OK answers are queued.
TEST_F(AddUsersTest, AFailedAllocatorStopsTheSave)
{
    frmAddUsers* window = openAddUsers();
    db.execute("DROP TABLE tblUsers");
    type(*window, "amy", "abcd", "abcd");
    boxes.answer(msgbox::vbOK).answer(msgbox::vbOK);
    window->cmdSave->click();
    ASSERT_EQ(boxes.shown().size(), 2u);
    // An rfind from position 0 returning 0 means the prompt starts with "ERROR # ".
    EXPECT_EQ(boxes.shown()[0].prompt.rfind("ERROR # ", 0), 0u) << "the allocator's own box";
    EXPECT_NE(boxes.shown()[0].prompt.find("FetchNewUserID"), std::string::npos);
    expectBox(kNotSaved, kCritical, " ERROR");
    // AddUser never ran: it would have logged its failure.
    std::ifstream log(db.folder() / "error.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_EQ(text.str().find("AddUser"), std::string::npos);
    // Protection changes only on a successful save.
    EXPECT_TRUE(strPasswordProtection.isEmpty());
}

// The trigger aborts every insert, so the store fails after a key was allocated. The library's box
// names AddUser, then the window reports the failure and keeps what was typed.
TEST_F(AddUsersTest, ARefusedStoreSaysSoAndKeepsTheBoxes)
{
    frmAddUsers* window = openAddUsers();
    db.execute("CREATE TRIGGER refuse BEFORE INSERT ON tblUsers BEGIN SELECT RAISE(ABORT, 'refused'); END");
    type(*window, " amy ", "abcd", "abcd");
    boxes.answer(msgbox::vbOK).answer(msgbox::vbOK);
    window->cmdSave->click();
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxes.shown()[0].prompt.find("AddUser"), std::string::npos) << "the library's own box";
    expectBox(kNotSaved, kCritical, " ERROR");
    EXPECT_TRUE(strPasswordProtection.isEmpty());
    // Typed as " amy ", the name comes back trimmed: the window writes the trimmed name back into
    // its box.
    EXPECT_EQ(window->txtBox[0]->text(), "amy");
    EXPECT_EQ(window->txtBox[1]->text(), "abcd");
}

// Enter in each box moves the focus to the next box and, from the last box, to Save. No box
// appears, so Enter in a text box never triggers the save.
TEST_F(AddUsersTest, EnterMovesThroughTheBoxesToSaveWithoutPressingIt)
{
    frmAddUsers* window = openAddUsers();
    window->txtBox[0]->setFocus();
    QTest::keyClick(window->txtBox[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window->txtBox[1]);
    QTest::keyClick(window->txtBox[1], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window->txtBox[2]);
    QTest::keyClick(window->txtBox[2], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window->cmdSave);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AddUsersTest, EnterInTheBoxesNeverSavesAndTheNextEnterOnSaveDoes)
{
    frmAddUsers* window = openAddUsers();
    type(*window, "Amy", "bark9x", "bark9x");
    window->txtBox[0]->setFocus();
    // keyClick sends to the widget given, so Enter reaches each box in turn even though the focus
    // is moving along.
    for (QLineEdit* box : window->txtBox)
        QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), window->cmdSave);
    EXPECT_EQ(db.count("tblUsers"), 0);
    EXPECT_TRUE(boxes.shown().empty());

    boxes.answer(msgbox::vbYes);
    // Enter on the focused Save button is what finally saves.
    QTest::keyClick(window->cmdSave, Qt::Key_Return);
    expectBox(kSavedQuestion, msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2,
              "Record Saved Successfully");
    EXPECT_EQ(db.scalar("SELECT UserName FROM tblUsers WHERE UserID = 'WFU-1'"), "Amy");
}

// The first-user window asks no opening question and accepts a one-character password that the
// add-user window's length rule would refuse. After saving, it shows an information box, clears
// its boxes and stays open.
TEST_F(AddUsersTest, TheFirstUserWindowStoresAndStaysOpen)
{
    frmAddFirstUser window;
    present(window);
    EXPECT_TRUE(boxes.shown().empty()) << "nothing is asked when it opens";
    EXPECT_TRUE(window.windowTitle().endsWith(".2   Add New User"));
    EXPECT_EQ(window.Label10->text(), "First User LogIn and Password");

    type(window, "Amy", "X", "x");
    boxes.answer(msgbox::vbOK);
    window.cmdSave->click();
    expectBox("User Record Saved ", msgbox::vbInformation + msgbox::vbOKOnly);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.txtBox[0]->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), window.txtBox[0]);
    // In an empty table the first key given out is WFU-1.
    EXPECT_EQ(db.scalar("SELECT UserID FROM tblUsers WHERE UserName = 'Amy'"), "WFU-1");
    EXPECT_TRUE(setup::passCodeAccepts(QString::fromStdString(passCodeOf("WFU-1")), QStringLiteral("x")));
    EXPECT_TRUE(strPasswordProtection.isEmpty()) << "the first-user window leaves it alone";
}

// The upper limit and the exact-match rule still hold in the first-user window: 11 characters and
// a repetition of "*" are both refused, and nothing is stored.
TEST_F(AddUsersTest, TheFirstUserWindowRefusesWhatTheLoginBoxCannotTake)
{
    frmAddFirstUser window;
    present(window);
    type(window, "Amy", "abcdefghijk", "abcdefghijk");
    boxes.answer(msgbox::vbOK);
    window.cmdSave->click();
    expectBox(kWrongLength, kCritical);

    type(window, "Amy", "abcd", "*");
    boxes.answer(msgbox::vbOK);
    window.cmdSave->click();
    expectBox(kNoMatch, kCritical);
    EXPECT_EQ(db.count("tblUsers"), 0);
}
