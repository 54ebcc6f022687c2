// The client update window: its list, a row copied into the fields, Update
// carrying the client into every table that copies it, Delete with the
// library's question, the sort, Enter and Clear.

#include "app/kit/ReportList.h"
#include "app/records/ClientEditor.h"
#include "app/records/frmEditCustomer.h"
#include "tests/app/records/ClientTesting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using client_testing::ClientWindowTest;

namespace {

// Follow-up question style: Yes and No buttons, question icon, and the second button, No, as the
// default.
const unsigned kQuestion = msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2;
const unsigned kExclamation = msgbox::vbExclamation + msgbox::vbOKOnly;
const char* const kUpdated = "Client Record Updated! \r\n\r\nDo you want to update another Client record? ";
const char* const kDeleted = "Client Record Deleted! \r\n\r\nDo you want to delete another Client record? ";
// Shown by the library before any delete, not by the window itself.
const char* const kLibraryQuestion = "Delete this Client Record?\r\n\r\nOnce deleted it can't be recovered!";
const char* const kNotDeleted = "Client Record was NOT Deleted! ";

class EditCustomerTest : public ClientWindowTest {
protected:
    void SetUp() override
    {
        ClientWindowTest::SetUp();
        // C-1's day-care flag is "YES" and C-2's is empty, which drives the option-button checks.
        insertClient({.key = "C-1", .last = "Smith", .first = "Anna", .dayCare = "YES"});
        insertClient({.key = "C-2", .last = "Brown", .first = "Bob", .dayCare = ""});
    }

    // Opened only after each test inserts its own rows, so the load lists them.
    frmEditCustomer* openWindow() { return window = open<frmEditCustomer>(); }
    records::ClientEditor& editor() const { return *window->editor(); }
    kit::ReportList* list() const { return window->lvCustomers; }
    void click(const char* key) { clickRow(list(), QString::fromLatin1(key)); }
    QStringList keys() const { return columnTexts(list(), 0); }
    bool windowOpen() { return isOpen<frmEditCustomer>(); }

    frmEditCustomer* window = nullptr;
};

}  // namespace

TEST_F(EditCustomerTest, TheLoadListsTheClientsByLastNameWithNoneChosen)
{
    openWindow();
    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(".2   Update Client Records")));
    // Brown before Smith: the list is ordered by last name.
    EXPECT_EQ(keys(), (QStringList{"C-2", "C-1"}));
    const QTreeWidgetItem* smith = list()->topLevelItem(1);
    // All fifteen columns of C-1's row; apart from the key, names and day-care flag, the values
    // are insertClient's defaults.
    const QStringList expected{"C-1",      "Smith, Anna",      "Smith",           "Anna",
                               "1 Elm Street", "Flat 2",       "Springfield",     "MS",
                               "AB1 2CD",  "555-0101",         "555-0102",        "anna@example.com",
                               "Prefers mornings", "YES",      "Dr Ames"};
    for (int column = 0; column < expected.size(); ++column)
        EXPECT_EQ(smith->text(column), expected[column]) << column;
    EXPECT_EQ(list()->headerItem()->text(0), QLatin1String("Client No."));
    EXPECT_EQ(list()->headerItem()->text(13), QLatin1String("Day Care"));
    // lblID holds the chosen key while staying hidden; empty means no client is chosen.
    EXPECT_TRUE(window->lblID->text().isEmpty());
    EXPECT_FALSE(window->lblID->isVisible());
    EXPECT_EQ(editor().cboBox->count(), 2);
    // Two vets are offered, but none is chosen until a row is clicked.
    EXPECT_EQ(editor().cboBox->currentIndex(), -1);
    EXPECT_EQ(window->cmdSave->text(), QLatin1String("&Update"));
    EXPECT_EQ(window->cmdDelete->text(), QLatin1String("&Delete"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(EditCustomerTest, UpdateAndDeleteWithNoClientChosenAskForOne)
{
    openWindow();
    for (int pass = 0; pass < 2; ++pass) {
        // Both commands refuse with the same prompt while no key is chosen.
        for (QPushButton* command : {window->cmdSave, window->cmdDelete}) {
            boxes.clear();
            boxes.answerDefault();
            command->click();
            ASSERT_EQ(boxes.shown().size(), 1U);
            EXPECT_EQ(boxes.last().prompt, "Select a Client to continue! ");
            EXPECT_EQ(boxes.last().style, kExclamation);
        }
        // The second pass after a row was chosen and cleared again.
        click("C-1");
        window->cmdCancel->click();
        EXPECT_TRUE(window->lblID->text().isEmpty());
    }
    // Neither command removed or added a row.
    EXPECT_EQ(database.count("tblClients"), 2);
}

TEST_F(EditCustomerTest, ARowClickCopiesTheClientAndAnUnknownFlagClearsBothOptions)
{
    openWindow();
    click("C-1");
    EXPECT_EQ(window->lblID->text(), QLatin1String("C-1"));
    EXPECT_FALSE(window->lblID->isVisible());
    // txtBox 0 to 9 hold last name, first name, two address lines, city, state, zip, two phones
    // and email.
    const char* const shown[10] = {"Smith", "Anna", "1 Elm Street", "Flat 2", "Springfield", "MS", "AB1 2CD",
                                   "555-0101", "555-0102", "anna@example.com"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(editor().txtBox[i]->text(), QLatin1String(shown[i])) << i;
    EXPECT_EQ(editor().rtBox->toPlainText(), QLatin1String("Prefers mornings"));
    EXPECT_EQ(editor().cboBox->currentText(), QLatin1String("Dr Ames"));
    // "YES" in the Day Care cell checks optBox[1]; the update test shows optBox[0] stores "NO".
    EXPECT_TRUE(editor().optBox[1]->isChecked());
    // A row click moves focus to the last-name box.
    EXPECT_EQ(window->focusWidget(), editor().txtBox[0]);

    // Brown's Day Care cell is empty: neither option stays, so the update stores none.
    click("C-2");
    EXPECT_FALSE(editor().optBox[0]->isChecked());
    EXPECT_FALSE(editor().optBox[1]->isChecked());
    boxes.answer(msgbox::vbYes);
    window->cmdSave->click();
    // The unknown flag leaves both options off, so C-2's XtraText1 is stored empty while C-1 keeps
    // "YES".
    EXPECT_EQ(stored("C-2", "XtraText1"), "");
    EXPECT_EQ(stored("C-1", "XtraText1"), "YES");
}

TEST_F(EditCustomerTest, UpdateCarriesTheNewNameAndAddressIntoEveryCopy)
{
    // Each table that copies the client gets a row for C-1; booking B-2 belongs to C-2 so that the
    // update can be seen to touch only the chosen client's rows.
    database.execute("INSERT INTO tblBookings (BookingID, CustID, Client) VALUES ('B-1', 'C-1', 'Smith, Anna')");
    database.execute("INSERT INTO tblBookings (BookingID, CustID, Client) VALUES ('B-2', 'C-2', 'Brown, Bob')");
    database.execute("INSERT INTO TblGroom (CustID, Customer, Phone1) VALUES ('C-1', 'Smith, Anna', '1')");
    database.execute("INSERT INTO tblGrooming (GroomID, CustID, Customer) VALUES ('G-1', 'C-1', 'Smith, Anna')");
    database.execute("INSERT INTO tblInvoices (InvoiceID, ClientID, Client) VALUES ('V-1', 'C-1', 'Smith, Anna')");
    database.execute("INSERT INTO tblreceipts (ReceiptID, CustID, Client) VALUES ('P-1', 'C-1', 'Smith, Anna')");
    openWindow();
    click("C-1");
    editor().txtBox[0]->setText(QStringLiteral("Jones"));
    editor().txtBox[2]->setText(QStringLiteral("9 Oak Road"));
    // Lower-case state and zip and an upper-case email, to show how each is normalised on save.
    editor().txtBox[5]->setText(QStringLiteral("tx"));
    editor().txtBox[6]->setText(QStringLiteral("zz9 9zz"));
    editor().txtBox[7]->setText(QStringLiteral("555-0199"));
    editor().txtBox[8]->setText(QStringLiteral("555-0198"));
    editor().txtBox[9]->setText(QStringLiteral("ANNA@JONES.COM"));
    editor().optBox[0]->setChecked(true);
    boxes.answer(msgbox::vbYes);

    window->cmdSave->click();

    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, kUpdated);
    EXPECT_EQ(boxes.last().style, kQuestion);
    // Only one box, the follow-up question, appears when the update succeeds.
    EXPECT_EQ(boxes.last().title, "Record Saved Successfully");
    // State and zip are stored upper-case, the email lower-case, optBox[0] stores "NO", the full
    // name becomes "Jones, Anna" and the untouched vet stays.
    const std::pair<const char*, const char*> client[] = {
        {"LName", "Jones"}, {"FullName", "Jones, Anna"}, {"Add1", "9 Oak Road"}, {"State", "TX"},
        {"Zip", "ZZ9 9ZZ"}, {"Email", "anna@jones.com"}, {"XtraText1", "NO"},    {"Vet", "Dr Ames"},
    };
    for (const auto& [column, value] : client)
        EXPECT_EQ(stored("C-1", column), value) << column;
    // Each copy receives only its own columns: TblGroom the name and first phone, tblGrooming the
    // full address and both phones, invoices the address and state, receipts the address and zip,
    // while B-2 keeps "Brown, Bob".
    const std::pair<const char*, const char*> copies[] = {
        {"SELECT Client FROM tblBookings WHERE BookingID = 'B-1'", "Jones, Anna"},
        {"SELECT Client FROM tblBookings WHERE BookingID = 'B-2'", "Brown, Bob"},
        {"SELECT Customer || '|' || Phone1 FROM TblGroom", "Jones, Anna|555-0199"},
        {"SELECT Customer || '|' || Add1 || '|' || Add2 || '|' || City || '|' || State || '|' || Zip || '|' || "
         "Phone1 || '|' || Phone2 FROM tblGrooming",
         "Jones, Anna|9 Oak Road|Flat 2|Springfield|TX|ZZ9 9ZZ|555-0199|555-0198"},
        {"SELECT Client || '|' || Add1 || '|' || State FROM tblInvoices", "Jones, Anna|9 Oak Road|TX"},
        {"SELECT Client || '|' || Add1 || '|' || Zip FROM tblreceipts", "Jones, Anna|9 Oak Road|ZZ9 9ZZ"},
    };
    for (const auto& [query, value] : copies)
        EXPECT_EQ(database.scalar(query), value) << query;
    // Answering Yes keeps the window open, clears the choice and the fields, and reloads the list
    // in last-name order.
    ASSERT_TRUE(windowOpen());
    EXPECT_TRUE(window->lblID->text().isEmpty());
    EXPECT_EQ(editor().txtBox[0]->text(), QString());
    EXPECT_EQ(keys(), (QStringList{"C-2", "C-1"}));
}

TEST_F(EditCustomerTest, EmptiedNamesAreWrittenAsTheyStandAndNoCloses)
{
    openWindow();
    click("C-1");
    editor().txtBox[0]->clear();
    editor().txtBox[1]->clear();
    boxes.answer(msgbox::vbNo);

    window->cmdSave->click();

    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, kUpdated);
    EXPECT_EQ(stored("C-1", "LName"), "");
    EXPECT_EQ(stored("C-1", "FName"), "");
    // With both names empty, the stored full name is a bare comma with no space.
    EXPECT_EQ(stored("C-1", "FullName"), ",");
    // Answering No to "update another" closes the window.
    EXPECT_FALSE(windowOpen());
}

TEST_F(EditCustomerTest, TheFullNameIsBuiltFromTheNamesAsTheyAreStored)
{
    struct Case {
        const char* last;
        const char* first;
        const char* fullName;
    };
    // Leading and trailing spaces are dropped from each name; inner spaces, as in "de Vries",
    // stay.
    const Case cases[] = {
        {" Adams ", "Amy", "Adams, Amy"},
        {"Adams", "  Amy ", "Adams, Amy"},
        {" de Vries", "Jan  ", "de Vries, Jan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        // Reopened on every case because answering No closed the window in the case before.
        openWindow();
        click("C-1");
        editor().txtBox[0]->setText(QString::fromUtf8(c.last));
        editor().txtBox[1]->setText(QString::fromUtf8(c.first));
        boxes.answer(msgbox::vbNo);

        window->cmdSave->click();

        EXPECT_EQ(stored("C-1", "FullName"), c.fullName);
    }
}

TEST_F(EditCustomerTest, AFailedUpdateKeepsTheEntriesAndTheChoice)
{
    // The trigger aborts every UPDATE on tblClients, so the save fails.
    database.execute("CREATE TRIGGER refuse BEFORE UPDATE ON tblClients BEGIN SELECT RAISE(ABORT, 'refused'); END");
    openWindow();
    click("C-1");
    editor().txtBox[0]->setText(QStringLiteral("Jones"));
    // Two default answers are queued: one for the library's error box and one for the window's own
    // box.
    boxes.answerDefault().answerDefault();

    window->cmdSave->click();

    ASSERT_EQ(boxes.shown().size(), 2U);
    // The library's error box names the failing function.
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: UpdateClient"), std::string::npos);
    EXPECT_EQ(boxes.last().prompt, "Client Record was NOT Updated! ");
    EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
    EXPECT_EQ(boxes.last().title, " ERROR");
    // The row is unchanged, but the typed entry and the chosen key survive, so the user can retry.
    EXPECT_EQ(stored("C-1", "LName"), "Smith");
    EXPECT_EQ(editor().txtBox[0]->text(), QLatin1String("Jones"));
    EXPECT_EQ(window->lblID->text(), QLatin1String("C-1"));
}

TEST_F(EditCustomerTest, DeleteAnsweredNoKeepsTheClient)
{
    openWindow();
    click("C-1");
    // No answers the library's question; the default answers the window's notice.
    boxes.answer(msgbox::vbNo).answerDefault();

    window->cmdDelete->click();

    // The library asks over the hourglass; the window's own box has the default pointer.
    EXPECT_EQ(boxes.hourglass, (std::vector<bool>{true, false}));
    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_EQ(boxes.shown()[0].prompt, kLibraryQuestion);
    EXPECT_EQ(boxes.last().prompt, kNotDeleted);
    EXPECT_EQ(boxes.last().style, kExclamation);
    // The not-deleted notice uses an exclamation box with this title.
    EXPECT_EQ(boxes.last().title, "Woofinch");
    EXPECT_EQ(database.count("tblClients"), 2);
    EXPECT_EQ(keys(), (QStringList{"C-2", "C-1"}));
    EXPECT_EQ(window->lblID->text(), QLatin1String("C-1"));
}

TEST_F(EditCustomerTest, ARefusedDeleteAsksNothingAndSaysSo)
{
    // The trigger aborts the DELETE, so the library reports an error instead of asking its
    // question.
    database.execute("CREATE TRIGGER refuse BEFORE DELETE ON tblClients BEGIN SELECT RAISE(ABORT, 'refused'); END");
    openWindow();
    click("C-1");
    boxes.answerDefault().answerDefault();

    window->cmdDelete->click();

    ASSERT_EQ(boxes.shown().size(), 2U);
    // The first box is the library's error naming DeleteClient, not the delete question.
    EXPECT_NE(boxes.shown()[0].prompt.find("DeleteClient"), std::string::npos);
    EXPECT_EQ(boxes.last().prompt, kNotDeleted);
    EXPECT_EQ(database.count("tblClients"), 2);
}

TEST_F(EditCustomerTest, DeletingEveryClientLeavesTheEmptyWindowOpenAndNoCloses)
{
    openWindow();
    for (const char* key : {"C-1", "C-2"}) {
        click(key);
        // Yes to the library's question and Yes to deleting another.
        boxes.answer(msgbox::vbYes).answer(msgbox::vbYes);
        window->cmdDelete->click();
        EXPECT_EQ(boxes.last().prompt, kDeleted);
        EXPECT_EQ(boxes.last().style, kQuestion);
        EXPECT_EQ(boxes.last().title, "Record Removed Successfully");
        EXPECT_TRUE(window->lblID->text().isEmpty());
    }
    // Both rows are gone, yet the window stays open with an empty list.
    EXPECT_EQ(database.count("tblClients"), 0);
    ASSERT_TRUE(windowOpen());
    EXPECT_EQ(list()->topLevelItemCount(), 0);

    // A fresh client and a reopened window test that No to "delete another" closes it.
    insertClient({.key = "C-3"});
    window->close();
    settle();
    openWindow();
    click("C-3");
    boxes.answer(msgbox::vbYes).answer(msgbox::vbNo);
    window->cmdDelete->click();
    EXPECT_FALSE(windowOpen());
}

TEST_F(EditCustomerTest, HeaderClicksSortAsTextAndAnUpdateBringsBackTheLibrarysOrder)
{
    // Adams and Young bracket Brown and Smith, so the load order is C-9, C-2, C-1, C-10.
    insertClient({.key = "C-9", .last = "Adams"});
    insertClient({.key = "C-10", .last = "Young"});
    openWindow();
    EXPECT_EQ(keys(), (QStringList{"C-9", "C-2", "C-1", "C-10"}));

    clickHeader(list(), 0);
    // The direction flips on each header click, whatever the column: this first click sorts keys
    // descending as text.
    EXPECT_EQ(keys(), (QStringList{"C-9", "C-2", "C-10", "C-1"}));
    clickHeader(list(), 2);
    // The second click, on the last-name column, sorts ascending.
    EXPECT_EQ(columnTexts(list(), 2), (QStringList{"Adams", "Brown", "Smith", "Young"}));
    clickHeader(list(), 0);
    // The third click sorts descending again and the fourth ascending, with "C-10" after "C-1".
    EXPECT_EQ(keys(), (QStringList{"C-9", "C-2", "C-10", "C-1"}));
    clickHeader(list(), 0);
    EXPECT_EQ(keys(), (QStringList{"C-1", "C-10", "C-2", "C-9"}));

    click("C-2");
    boxes.answer(msgbox::vbYes);
    window->cmdSave->click();
    // After the update the reload restores the library's last-name order and drops the header
    // sort.
    EXPECT_EQ(keys(), (QStringList{"C-9", "C-2", "C-1", "C-10"}));
}

TEST_F(EditCustomerTest, EnterMovesWithTheCaretAtTheEndAndFromTheEmailToTheNotes)
{
    openWindow();
    click("C-1");
    // The next box's caret starts at 0, so the check proves Enter moves it to the end of "Anna",
    // position 4, without selecting.
    editor().txtBox[1]->setCursorPosition(0);
    QTest::keyClick(editor().txtBox[0], Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), editor().txtBox[1]);
    EXPECT_EQ(editor().txtBox[1]->cursorPosition(), 4);
    EXPECT_FALSE(editor().txtBox[1]->hasSelectedText());
    // Enter moves focus without changing the box it was pressed in.
    EXPECT_EQ(editor().txtBox[0]->text(), QLatin1String("Smith"));

    editor().txtBox[9]->setFocus();
    QTest::keyClick(editor().txtBox[9], Qt::Key_Return);
    // Enter in the email box jumps to the notes and leaves their text unchanged.
    EXPECT_EQ(window->focusWidget(), editor().rtBox);
    EXPECT_EQ(editor().rtBox->toPlainText(), QLatin1String("Prefers mornings"));
}
