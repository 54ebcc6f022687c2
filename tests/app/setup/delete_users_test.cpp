// The remove-users window on a real user table: the list with its keys, the
// library's question, and what the window says after it.

#include "app/setup/frmDeleteUsers.h"
#include "tests/app/setup/UsersTesting.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>

#include "app/kit/ChildWindows.h"

namespace {

using users_testing::UsersWindowTest;

// Compared whole, trailing blank included.
const char* const kNoUsers = "No User Records were found to delete! ";

// Adds an MDI area, shown in SetUp, and a ChildWindows host on top of UsersWindowTest.
class DeleteUsersTest : public UsersWindowTest {
protected:
    void SetUp() override { area.show(); }
    frmDeleteUsers* open() { return windows.show<frmDeleteUsers>(); }
    // The library's confirmation is the first box a delete raises, with the user's name inside;
    // the window's own report is the last box.
    void expectLibraryQuestion(const std::string& name)
    {
        ASSERT_GE(boxes.shown().size(), 1u);
        const auto& question = boxes.shown().front();
        EXPECT_EQ(question.prompt, "Delete " + name + "'s User Record?\r\n\r\nOnce deleted it can't be recovered!");
        EXPECT_EQ(question.title, "** WARNING **");
    }
    // Returns the names in list order; with several users they come back sorted by name.
    static QStringList names(const frmDeleteUsers& window)
    {
        QStringList listed;
        for (int i = 0; i < window.cboBox[0]->count(); ++i)
            listed << window.cboBox[0]->itemText(i);
        return listed;
    }

    QMdiArea area;
    kit::ChildWindows windows{&area};
};

}  // namespace

// No to the library's question makes the window report that nothing was deleted, with the
// exclamation style. The row and the list entry both remain.
TEST_F(DeleteUsersTest, NoToTheLibrarysQuestionKeepsTheUser)
{
    addUser("WFU-1", "amy", "x");
    frmDeleteUsers* window = open();
    // Two answers are queued: No for the question, then OK for the report.
    boxes.answer(msgbox::vbNo).answer(msgbox::vbOK);
    window->cmdDelete->click();
    expectLibraryQuestion("amy");
    EXPECT_EQ(boxes.last().prompt, "amy's User Record was NOT Deleted! ");
    EXPECT_EQ(boxes.last().style, msgbox::vbExclamation + msgbox::vbOKOnly);
    EXPECT_EQ(boxes.last().title, "Woofinch");
    EXPECT_EQ(db.count("tblUsers"), 1);
    EXPECT_EQ(names(*window), QStringList{"amy"});
}

// With an empty list, the click shows only the no-users box and asks nothing.
TEST_F(DeleteUsersTest, WithNoUsersNothingIsAsked)
{
    frmDeleteUsers* window = open();
    EXPECT_EQ(window->cboBox[0]->count(), 0);
    boxes.answer(msgbox::vbOK);
    window->cmdDelete->click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, kNoUsers);
    EXPECT_EQ(boxes.last().style, msgbox::vbExclamation + msgbox::vbOKOnly);
}

// Two users share a name. Each list entry carries its key as the first element of its item data,
// so deleting index 2 removes exactly that key, not just any user with that name.
TEST_F(DeleteUsersTest, DeleteRemovesTheChosenKeyAmongEqualNames)
{
    addUser("WFU-1", "sam", "a");
    addUser("WFU-2", "amy", "b");
    addUser("WFU-3", "sam", "c");
    frmDeleteUsers* window = open();
    EXPECT_EQ(names(*window), (QStringList{"amy", "sam", "sam"}));
    EXPECT_EQ(window->windowTitle().right(16), ".2    User LogIn");

    window->cboBox[0]->setCurrentIndex(2);
    const std::string chosen = window->cboBox[0]->currentData().toStringList().value(0).toStdString();
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes);
    window->cmdDelete->click();
    expectLibraryQuestion("sam");
    EXPECT_EQ(boxes.last().prompt,
              "sam's User Record Deleted! \r\n\r\nDo you want to delete another User record? ");
    EXPECT_EQ(boxes.last().style, msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2);
    EXPECT_EQ(boxes.last().title, "Record Removed Successfully");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM tblUsers WHERE UserID = ?", {chosen}), "0");
    EXPECT_EQ(db.count("tblUsers"), 2);
    EXPECT_EQ(names(*window), (QStringList{"amy", "sam"}));
    // After the delete the list is reloaded and its first entry chosen.
    EXPECT_EQ(window->cboBox[0]->currentIndex(), 0);
}

TEST_F(DeleteUsersTest, ClearChoosesTheFirstUserAgain)
{
    addUser("WFU-1", "amy", "a");
    addUser("WFU-2", "bob", "b");
    frmDeleteUsers* window = open();
    window->cboBox[0]->setCurrentIndex(1);
    // Clear selects index 0 again, so the delete that follows takes the first listed user.
    window->cmdClear->click();
    EXPECT_EQ(window->cboBox[0]->currentIndex(), 0);
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes);
    window->cmdDelete->click();
    EXPECT_EQ(db.scalar("SELECT UserName FROM tblUsers"), "bob");
}

TEST_F(DeleteUsersTest, DeletingTheLastUserLeavesEmptyListsThenNothingToDelete)
{
    addUser("WFU-1", "amy", "a");
    frmDeleteUsers* window = open();
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes);
    window->cmdDelete->click();
    EXPECT_EQ(window->cboBox[0]->count(), 0);
    boxes.clear();
    boxes.answer(msgbox::vbOK);
    // With the list now empty, a second delete reports that there is nothing to delete.
    window->cmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, kNoUsers);
}

// No to deleting another closes the window once the deferred delete runs; only the one confirmed
// row is gone.
TEST_F(DeleteUsersTest, NoToDeletingAnotherClosesTheWindow)
{
    addUser("WFU-1", "amy", "a");
    addUser("WFU-2", "bob", "b");
    QPointer<frmDeleteUsers> window = open();
    boxes.answer(msgbox::vbYes).answer(msgbox::vbNo);
    window->cmdDelete->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(db.count("tblUsers"), 1);
}
