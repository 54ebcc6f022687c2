// The new-client window: its load, the required fields, Save under the next
// key with the datasheet after the question, its failures, Enter and Clear.

#include "app/kit/OptionPair.h"
#include "app/kit/WindowCatalog.h"
#include "app/records/ClientEditor.h"
#include "app/records/frmAddCustomer.h"
#include "app/records/frmClient.h"
#include "app/records/frmEditCustomer.h"
#include "app/shell/modGlobal.h"
#include "tests/app/records/ClientTesting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using client_testing::ClientWindowTest;

namespace {

// The question after a successful save; the answer chooses between staying for another client and
// closing.
const char* const kQuestion = "New Client Information Saved! \r\n\r\nDo you want to add another Client? ";
const char* const kNotSaved = "Client Information was NOT Saved! ";
// Style of the error boxes: a critical icon with only an OK button.
const unsigned kCritical = msgbox::vbCritical + msgbox::vbOKOnly;

// Each test starts with a fresh add-client window over the fixture's database, which already holds
// the two veterinarians.
class AddCustomerTest : public ClientWindowTest {
protected:
    void SetUp() override
    {
        ClientWindowTest::SetUp();
        // Opened after the base setup, so the vet list is loaded from the rows SetUp inserted.
        window = open<frmAddCustomer>();
    }

    records::ClientEditor& editor() const { return *window->editor(); }
    QWidget* focused() const { return window->focusWidget(); }
    bool windowOpen() { return isOpen<frmAddCustomer>(); }

    // A table whose counter has reached 41 and that holds no row any more.
    void counterAt41()
    {
        // An explicit ID of 41 followed by the delete leaves an empty table whose next key comes
        // from the counter, so the next save gets C-42.
        database.execute("INSERT INTO tblClients (ID, CustID) VALUES (41, 'C-41')");
        database.execute("DELETE FROM tblClients");
    }

    // Every required field and the optional ones, as a user types them.
    void fillClient()
    {
        // Box order: last, first, address 1, address 2, city, state, ZIP, home phone, other phone,
        // email. Address 2 and other phone stay blank as optional; state, ZIP and email are typed
        // in the case the save must change.
        const char* const typed[10] = {"O'Neil", "Anna",    "1 Elm Street", "", "Springfield",
                                       "ms",     "ab1 2cd", "555-0101",     "", "A@B.COM"};
        for (int i = 0; i < 10; ++i)
            editor().txtBox[i]->setText(QString::fromLatin1(typed[i]));
        // Index 1 is the YES choice, stored in XtraText1.
        editor().optBox[1]->setChecked(true);
        // A vet that is not in the list; its edit text is stored as typed.
        editor().cboBox->setEditText(QStringLiteral("Dr Who"));
        editor().rtBox->setPlainText(QStringLiteral("Two dogs"));
    }

    frmAddCustomer* window = nullptr;
};

}  // namespace

TEST_F(AddCustomerTest, TheLoadListsTheVetsChoosesNoneAndFocusesTheLastName)
{
    EXPECT_TRUE(window->windowTitle().startsWith(QLatin1String("Woofinch  -  ")));
    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(".2   Add New Customer")));
    // The fixture's two rows, listed by name rather than in the order they were inserted.
    ASSERT_EQ(editor().cboBox->count(), 2);
    EXPECT_EQ(editor().cboBox->itemText(0), QLatin1String("Dr Ames"));
    EXPECT_EQ(editor().cboBox->itemText(1), QLatin1String("Dr Zed"));
    // Nothing is chosen at load: index -1 and empty text.
    EXPECT_EQ(editor().cboBox->currentIndex(), -1);
    EXPECT_EQ(editor().cboBox->currentText(), QString());
    EXPECT_FALSE(editor().optBox[0]->isChecked());
    EXPECT_FALSE(editor().optBox[1]->isChecked());
    EXPECT_EQ(editor().optBox[0]->text(), QLatin1String("NO"));
    EXPECT_EQ(editor().optBox[1]->text(), QLatin1String("YES"));
    EXPECT_EQ(focused(), editor().txtBox[0]);
    EXPECT_EQ(window->cmdSave->text(), QLatin1String("&Save"));
    EXPECT_EQ(window->cmdCancel->text(), QLatin1String("&Clear"));
    EXPECT_EQ(window->cmdExit->text(), QLatin1String("e&Xit"));
    // Maximum lengths, in the same box order as fillClient's entries.
    const int lengths[10] = {35, 35, 35, 35, 35, 25, 25, 25, 25, 50};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(editor().txtBox[i]->maxLength(), lengths[i]) << i;
}

TEST_F(AddCustomerTest, EachMissingRequiredFieldIsNamedAndFocused)
{
    struct Case {
        int box;
        const char* message;
    };
    const Case cases[] = {
        {0, "Enter client's last name! "},
        {1, "Enter client's first name! "},
        {2, "Enter client's address! "},
        {4, "Enter client's city name! "},
        {5, "Enter client's state / province! "},
        {6, "Enter client's postal (ZIP) code! "},
        {7, "Enter client's home telephone number! "},
    };
    // Each required box is tried empty and filled with spaces, so the check must trim before
    // testing for blank.
    for (const Case& missing : cases) {
        for (const char* blank : {"", "   "}) {
            SCOPED_TRACE(std::string(missing.message) + " '" + blank + "'");
            // Refilled every round so only the box under test is missing.
            fillClient();
            editor().txtBox[missing.box]->setText(QString::fromLatin1(blank));
            // Focus is put elsewhere first, so the later check proves the save moved it to the
            // missing box.
            editor().txtBox[9]->setFocus();
            // Boxes from the previous round are dropped so the count of one belongs to this save.
            boxes.clear();
            boxes.answerDefault();

            window->cmdSave->click();

            ASSERT_EQ(boxes.shown().size(), 1U);
            EXPECT_EQ(boxes.last().prompt, missing.message);
            EXPECT_EQ(boxes.last().style, kCritical);
            EXPECT_EQ(boxes.last().title, "Woofinch");
            EXPECT_EQ(focused(), editor().txtBox[missing.box]);
            // A box of spaces comes back empty, so the window clears what it found blank.
            EXPECT_EQ(editor().txtBox[missing.box]->text(), QString());
        }
    }
    // No round stored a row.
    EXPECT_EQ(database.count("tblClients"), 0);
}

TEST_F(AddCustomerTest, NoDayCareChoiceAsksForOneAndLeavesTheFocus)
{
    fillClient();
    // Every text box is filled, so the day care check is the only one left to fail.
    kit::clearOptions({editor().optBox[0], editor().optBox[1]});
    editor().txtBox[8]->setFocus();
    boxes.answerDefault();

    window->cmdSave->click();

    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, "Indicate if this client is Day Care Only! ");
    EXPECT_EQ(boxes.last().style, kCritical);
    // Unlike a missing text box, this check leaves the focus where it was.
    EXPECT_EQ(focused(), editor().txtBox[8]);
    EXPECT_EQ(database.count("tblClients"), 0);
}

TEST_F(AddCustomerTest, SaveStoresTheClientUnderTheNextKeyAndNoPreviewsThenCloses)
{
    // The counter is at 41, so this save takes C-42.
    counterAt41();
    fillClient();
    // Blanks around the last name are trimmed before storing.
    editor().txtBox[0]->setText(QStringLiteral("  O'Neil  "));
    // No to the question: the window closes after the save.
    boxes.answer(msgbox::vbNo);

    window->cmdSave->click();

    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, kQuestion);
    EXPECT_EQ(boxes.last().style, msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2);
    EXPECT_EQ(boxes.last().title, "Record Saved Successfully");
    ASSERT_EQ(database.count("tblClients"), 1);
    // State and ZIP are stored in upper case, the email in lower case, blank optional boxes as
    // empty strings and FullName as last, comma, first.
    const std::pair<const char*, const char*> columns[] = {
        {"LName", "O'Neil"},   {"FName", "Anna"},        {"FullName", "O'Neil, Anna"},
        {"Add1", "1 Elm Street"}, {"Add2", ""},          {"City", "Springfield"},
        {"State", "MS"},       {"Zip", "AB1 2CD"},       {"HPhone", "555-0101"},
        {"OPhone", ""},        {"Email", "a@b.com"},     {"Notes", "Two dogs"},
        {"XtraText1", "YES"},  {"Vet", "Dr Who"},
    };
    for (const auto& [column, value] : columns)
        EXPECT_EQ(stored("C-42", column), value) << column;
    EXPECT_FALSE(windowOpen());
    // The datasheet preview shows even though the answer was No, with the new key as its account
    // number.
    const QString sheet = datasheetWords();
    EXPECT_TRUE(sheet.contains(QLatin1String("Account No.: C-42"))) << sheet.toStdString();
}

TEST_F(AddCustomerTest, YesClearsTheWindowPreviewsTheSheetAndTheNextKeyIsNeverReused)
{
    fillClient();
    boxes.answer(msgbox::vbYes);

    window->cmdSave->click();

    ASSERT_TRUE(windowOpen());
    EXPECT_EQ(stored("C-1", "LName"), "O'Neil");
    // Yes clears every box, the vet and the day care choice but keeps the window open.
    for (const QLineEdit* box : editor().txtBox)
        EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(editor().cboBox->currentText(), QString());
    EXPECT_FALSE(editor().optBox[1]->isChecked());
    EXPECT_EQ(editor().rtBox->toPlainText(), QString());
    // The preview is in front; back in the window, the focus is in Last Name.
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    EXPECT_EQ(focused(), editor().txtBox[0]);
    QString sheet = datasheetWords();
    EXPECT_TRUE(sheet.contains(QLatin1String("Account No.: C-1"))) << sheet.toStdString();

    // The key just given goes with its client: the next client gets C-2 all the same.
    database.execute("DELETE FROM tblClients WHERE CustID = 'C-1'");
    fillClient();
    editor().txtBox[0]->setText(QStringLiteral("Baker"));
    boxes.answer(msgbox::vbYes);
    window->cmdSave->click();

    EXPECT_EQ(stored("C-2", "LName"), "Baker");
    // Only one preview shows after two saves.
    int previews = 0;
    sheet = datasheetWords(&previews);
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(sheet.contains(QLatin1String("Account No.: C-2"))) << sheet.toStdString();
}

TEST_F(AddCustomerTest, ClosingTheWindowDuringTheWaitStillStoresAndPreviews)
{
    fillClient();
    boxes.answer(msgbox::vbYes);
    // Runs at the wait's first pass over the events, as a click on eXit would.
    QTimer::singleShot(0, window, [this] { window->cmdExit->click(); });

    window->cmdSave->click();

    // The window is gone even though Yes was answered, because eXit closed it during the wait.
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(stored("C-1", "FullName"), "O'Neil, Anna");
    EXPECT_TRUE(datasheetWords().contains(QLatin1String("Account No.: C-1")));
}

TEST_F(AddCustomerTest, AFailedAllocatorStopsTheSaveBeforeAnythingIsStored)
{
    fillClient();
    // Renaming the table makes the key allocator's query fail before any insert is tried.
    database.execute("ALTER TABLE tblClients RENAME TO tblClientsAway");
    // Two default answers: one for the library's error box and one for the not-saved box.
    boxes.answerDefault().answerDefault();

    window->cmdSave->click();

    // One false entry for each of the two boxes: neither showed with an hourglass.
    EXPECT_EQ(boxes.hourglass, (std::vector<bool>{false, false}));
    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: GetNewClientID"), std::string::npos);
    EXPECT_EQ(boxes.last().prompt, kNotSaved);
    EXPECT_EQ(boxes.last().style, kCritical);
    EXPECT_EQ(boxes.last().title, " ERROR");
    // The log has no AddClient entry, so the insert step never ran.
    EXPECT_EQ(errorLog().find("AddClient"), std::string::npos);
    // Renamed back before counting, since count reads tblClients by name.
    database.execute("ALTER TABLE tblClientsAway RENAME TO tblClients");
    EXPECT_EQ(database.count("tblClients"), 0);
    ASSERT_TRUE(windowOpen());
    // The typed entries survive the failure.
    EXPECT_EQ(editor().txtBox[0]->text(), QLatin1String("O'Neil"));
}

TEST_F(AddCustomerTest, AFailedAddClientKeepsTheEntriesAndPrintsNothing)
{
    fillClient();
    // A trigger that aborts every insert lets the allocator succeed and makes the insert fail.
    database.execute("CREATE TRIGGER refuse BEFORE INSERT ON tblClients BEGIN SELECT RAISE(ABORT, 'refused'); END");
    boxes.answerDefault().answerDefault();

    window->cmdSave->click();

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: AddClient"), std::string::npos);
    EXPECT_EQ(boxes.last().prompt, kNotSaved);
    EXPECT_EQ(boxes.last().title, " ERROR");
    EXPECT_EQ(database.count("tblClients"), 0);
    ASSERT_TRUE(windowOpen());
    // State is still lower case in its box, so the upper-case form goes only to the stored value.
    EXPECT_EQ(editor().txtBox[5]->text(), QLatin1String("ms"));
    EXPECT_EQ(editor().cboBox->currentText(), QLatin1String("Dr Who"));
    // No preview after a failed insert.
    EXPECT_EQ(datasheetWords(), QString());
}

TEST_F(AddCustomerTest, EnterMovesAlongTheBoxesToTheVetAndAddsNoEntry)
{
    editor().txtBox[0]->setText(QStringLiteral("Smith"));
    editor().txtBox[0]->setFocus();
    // Return in a text box moves to the next box and leaves the text as typed.
    QTest::keyClick(editor().txtBox[0], Qt::Key_Return);
    EXPECT_EQ(focused(), editor().txtBox[1]);
    EXPECT_EQ(editor().txtBox[0]->text(), QLatin1String("Smith"));

    editor().txtBox[9]->setFocus();
    // Keypad Enter from the email box, the last text box, goes to the vet combo.
    QTest::keyClick(editor().txtBox[9], Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(focused(), editor().cboBox);

    editor().cboBox->setEditText(QStringLiteral("Dr Who"));
    // Return in the combo's editor adds nothing to the list and shows no box.
    QTest::keyClick(editor().cboBox->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(editor().cboBox->count(), 2);
    EXPECT_EQ(editor().cboBox->currentText(), QLatin1String("Dr Who"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AddCustomerTest, ClearEmptiesEverythingButTheVetList)
{
    fillClient();
    // A listed vet and the NO choice are set, so Clear has each kind of state to reset.
    editor().cboBox->setCurrentIndex(1);
    editor().optBox[0]->setChecked(true);

    window->cmdCancel->click();

    for (const QLineEdit* box : editor().txtBox)
        EXPECT_EQ(box->text(), QString());
    EXPECT_FALSE(editor().optBox[0]->isChecked());
    EXPECT_FALSE(editor().optBox[1]->isChecked());
    EXPECT_EQ(editor().rtBox->toPlainText(), QString());
    EXPECT_EQ(editor().cboBox->currentIndex(), -1);
    EXPECT_EQ(editor().cboBox->currentText(), QString());
    // The list keeps its two entries; only the choice is reset.
    EXPECT_EQ(editor().cboBox->count(), 2);
    EXPECT_EQ(focused(), editor().txtBox[0]);
}

TEST_F(AddCustomerTest, ExitClosesWithoutAQuestion)
{
    fillClient();
    // eXit closes at once without asking, and nothing is stored.
    window->cmdExit->click();
    EXPECT_FALSE(windowOpen());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(database.count("tblClients"), 0);
}

// The windows make their library objects as the program does, over the test's folder.
using ClientCatalog = window_testing::WindowTest;

// Each name used by the main window must open its window, and find must then locate a window of
// that type.
TEST_F(ClientCatalog, TheMainWindowOpensTheClientWindowsByTheirNames)
{
    ASSERT_TRUE(kit::openWindow(windows, QStringLiteral("frmAddCustomer")));
    ASSERT_TRUE(kit::openWindow(windows, QStringLiteral("frmEditCustomer")));
    ASSERT_TRUE(kit::openWindow(windows, QStringLiteral("frmClient")));
    EXPECT_NE(windows.find<frmAddCustomer>(), nullptr);
    EXPECT_NE(windows.find<frmEditCustomer>(), nullptr);
    EXPECT_NE(windows.find<frmClient>(), nullptr);
}
