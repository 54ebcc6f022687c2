// The grooming list window: the list, a row copied into the editor, Save with
// recomputed totals, Delete, and the questions after each.

#include "app/grooming/GroomList.h"
#include "app/grooming/frmUpdateGroom.h"
#include "app/kit/ExactAmount.h"
#include "app/kit/MultiLineTextBox.h"
#include "app/kit/WindowCatalog.h"
#include "app/reports/Report.h"
#include "app/shell/modGlobal.h"
#include "tests/app/grooming/GroomingTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

using grooming_testing::GroomingWindowTest;
using grooming_testing::kSecondAnnaEntry;

namespace {

const char* const kUpdated =
    "Grooming Reservation Updated! \r\n\r\nDo you want to update another Grooming Reservation? ";
const char* const kPrint = "Do you want to print the updated Grooming Reservation? ";
const char* const kDeleteQuestion = "Delete this Grooming Record?\r\n\r\nOnce deleted it can't be recovered!";
const char* const kNoneLeft = "No more Grooming records exist! ";
// Style of the "no record", "not deleted" and "none left" messages: exclamation icon with OK only.
constexpr unsigned kExclamation = msgbox::vbExclamation + msgbox::vbOKOnly;

class UpdateGroomTest : public GroomingWindowTest {
protected:
    // Two appointments: G-1 of the second "Smith, Anna" (C-2) a week ago, with
    // her telephone changed on the appointment; G-2 of Bob, today.
    void SetUp() override
    {
        GroomingWindowTest::SetUp();
        // Kept, so date checks compare against the same day that was inserted.
        weekAgo = QDate::currentDate().addDays(-7);
        database.execute(
            "INSERT INTO tblGrooming (GroomID, Customer, CustID, Phone1, PetName, Breed, GroomCode, DateIn, TimeIn, "
            "TimeOut, Groomer, BrushBath, Oil, SubTotal, Tax, GroomTotal, LegsScissors, BodyOther, OtherBody, "
            "FeetOther, OtherFeet, Notes) VALUES ('G-1', 'Smith, Anna', 'C-2', '555-9999', 'Rex', 'Poodle', 'C3', ?, "
            "'10:15 PM', '', 'Kim', 20, 5, 99, 9, 108, 'YES', 'YES', 'Shave the belly', 'NO', 'Old text', 'Calm')",
            {weekAgo.toString(Qt::ISODate).toStdString() + " 00:00:00"});
        // G-2 has BodyOther NO alongside a leftover text, which the editor must not show.
        database.execute(
            "INSERT INTO tblGrooming (GroomID, Customer, CustID, Phone1, PetName, Breed, DateIn, TimeIn, TimeOut, "
            "Groomer, BrushBath, BodyOther, OtherBody) VALUES ('G-2', 'Brown, Bob', 'C-3', '555-0303', 'Max', "
            "'Boxer', ?, '8:30 AM', '4:00 PM', 'Lee', 12.5, 'NO', 'Left over')",
            {QDate::currentDate().toString(Qt::ISODate).toStdString() + " 00:00:00"});
        window = open<frmUpdateGroom>();
    }

    void clickRow(int index)
    {
        QTreeWidgetItem* row = window->lvGrooms->topLevelItem(index);
        // A failed ASSERT in this helper ends only the helper, not the calling test.
        ASSERT_NE(row, nullptr);
        ListActions::clickRow(window->lvGrooms, row);
    }
    // Opens the window again over the database as it now stands.
    void reopen()
    {
        // The close must settle before the reopen, so the new window loads the list and clients
        // from the database as it now stands.
        window->close();
        settle();
        window = open<frmUpdateGroom>();
    }
    void save() { window->cmdSave->click(); }
    QWidget* focused() const { return window->focusWidget(); }
    // Whether an update window is still open after Save, Delete or their questions.
    bool windowOpen()
    {
        return isOpen<frmUpdateGroom>();
    }

    QDate weekAgo;
    frmUpdateGroom* window = nullptr;
};

}  // namespace

TEST_F(UpdateGroomTest, TheListShowsEveryAppointmentWithMoneyFormattedAndDoesNotSort)
{
    grooming::GroomList& list = *window->lvGrooms;
    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(".2   Update Grooming Reservation")));
    // The list shows 44 columns with fixed headers.
    ASSERT_EQ(list.columnCount(), 44);
    EXPECT_EQ(list.headerItem()->text(0), QLatin1String("Control"));
    EXPECT_EQ(list.headerItem()->text(11), QLatin1String("Face/Feet/tail"));
    EXPECT_EQ(list.headerItem()->text(43), QLatin1String("Breed"));
    ASSERT_EQ(list.topLevelItemCount(), 2);
    const QTreeWidgetItem* first = list.topLevelItem(0);
    EXPECT_EQ(first->text(grooming::colControl), QLatin1String("G-1"));
    // Fees show two decimals, and an unset fee shows 0.00.
    EXPECT_EQ(first->text(grooming::colFirstFee), QLatin1String("20.00"));
    EXPECT_EQ(first->text(grooming::colFirstFee + 1), QLatin1String("0.00"));
    EXPECT_EQ(first->text(grooming::colFirstFee + 3), QLatin1String("5.00"));
    EXPECT_EQ(first->text(grooming::colBreed), QLatin1String("Poodle"));
    EXPECT_EQ(first->text(grooming::colCode), QLatin1String("C3"));

    // Emitting sectionClicked as a header click would leaves the rows in their order, so the list
    // does not sort.
    list.header()->sectionClicked(2);
    EXPECT_EQ(list.topLevelItem(0)->text(0), QLatin1String("G-1"));
    // No record is chosen yet, and focus stays in the list.
    EXPECT_EQ(window->lblID->text(), QString());
    EXPECT_EQ(focused(), window->lvGrooms);
}

TEST_F(UpdateGroomTest, AClickCopiesTheRowWithItsOwnClientDateAndTimes)
{
    clickRow(0);
    grooming::GroomingEditor& e = editor();
    EXPECT_EQ(window->lblID->text(), QLatin1String("G-1"));
    // The client entry is found by key C-2, not by the name shared with C-1.
    EXPECT_EQ(e.cboBox[0]->currentIndex(), kSecondAnnaEntry);
    EXPECT_EQ(e.clientKey(), QLatin1String("C-2"));
    // The appointment's own telephone wins over the client's.
    EXPECT_EQ(e.txtBox[19]->text(), QLatin1String("555-9999"));  // the appointment's own
    EXPECT_EQ(e.datBox->date(), weekAgo);
    // "10:15 PM" is split into the time box and the PM option.
    EXPECT_EQ(e.txtBox[20]->text(), QLatin1String("10:15"));
    EXPECT_FALSE(e.optBox[0]->isChecked());
    EXPECT_TRUE(e.optBox[1]->isChecked());
    // An empty Time Out leaves its box empty and sets neither Time Out option.
    EXPECT_EQ(e.txtBox[29]->text(), QString());
    EXPECT_FALSE(e.chkBox[12]->isChecked());
    EXPECT_FALSE(e.chkBox[13]->isChecked());
    EXPECT_TRUE(e.chkBox[0]->isChecked());
    EXPECT_TRUE(e.chkBox[5]->isChecked());
    EXPECT_TRUE(e.txtBox[22]->isVisible());
    EXPECT_EQ(e.txtBox[22]->text(), QLatin1String("Shave the belly"));
    // FeetOther NO keeps box 23 hidden and empty.
    EXPECT_FALSE(e.txtBox[23]->isVisible());
    EXPECT_EQ(e.txtBox[23]->text(), QString());
    // Fees are copied with two decimals.
    EXPECT_EQ(e.txtBox[2]->text(), QLatin1String("20.00"));
    EXPECT_EQ(e.txtNotes->toPlainText(), QLatin1String("Calm"));
    EXPECT_EQ(e.txtBox[17]->text(), QString());  // the sums wait for Save
    EXPECT_EQ(focused(), e.txtBox[0]);
    // Focus goes to the pet name with its text selected.
    EXPECT_EQ(e.txtBox[0]->selectedText(), QLatin1String("Rex"));

    // Enter on the other row fills the editor as a click does.
    window->lvGrooms->setCurrentItem(window->lvGrooms->topLevelItem(1));
    // Return on the current row fills the editor just as a click does.
    QTest::keyClick(window->lvGrooms, Qt::Key_Return);
    EXPECT_EQ(window->lblID->text(), QLatin1String("G-2"));
    EXPECT_EQ(e.clientKey(), QLatin1String("C-3"));
    // "8:30 AM" leaves "8:30 " in the box, trailing space included, and sets the AM option.
    EXPECT_EQ(e.txtBox[20]->text(), QLatin1String("8:30 "));
    EXPECT_TRUE(e.optBox[0]->isChecked());
    // Time Out "4:00 PM" becomes "4:00 " with option 13 set.
    EXPECT_EQ(e.txtBox[29]->text(), QLatin1String("4:00 "));
    EXPECT_FALSE(e.chkBox[12]->isChecked());
    EXPECT_TRUE(e.chkBox[13]->isChecked());
    EXPECT_FALSE(e.txtBox[22]->isVisible());  // "NO" with a text
    EXPECT_EQ(e.txtBox[22]->text(), QString());
}

TEST_F(UpdateGroomTest, AnUnchangedSaveWritesBackTheRowWithTotalsOfItsFees)
{
    clickRow(0);
    // No to updating another, then No to printing.
    boxes.answer(msgbox::vbNo).answer(msgbox::vbNo);

    save();

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_EQ(boxes.shown()[0].prompt, kUpdated);
    EXPECT_EQ(boxes.shown()[0].style, msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2);
    EXPECT_EQ(boxes.shown()[0].title, "Record Updated Successfully");
    EXPECT_EQ(boxes.last().prompt, kPrint);
    EXPECT_EQ(boxes.last().style, msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton1);
    // Recomputed totals replace the stored 99, 9 and 108: 20 + 5 = 25, 8% of 25 is 2, total 27.
    // The other fields are written back as copied.
    const std::pair<const char*, std::string> columns[] = {
        {"CustID", "C-2"},      {"Customer", "Smith, Anna"}, {"Phone1", "555-9999"},
        {"TimeIn", "10:15 PM"}, {"TimeOut", ""},             {"BodyOther", "YES"},
        {"OtherBody", "Shave the belly"}, {"FeetOther", "NO"}, {"OtherFeet", ""},
        {"SubTotal", "25"},     {"Tax", "2"},                {"GroomTotal", "27"},
        {"DateIn", weekAgo.toString(Qt::ISODate).toStdString() + " 00:00:00"},
    };
    for (const auto& [column, value] : columns)
        EXPECT_EQ(stored("G-1", column), value) << column;
    // No to updating another closes the window.
    EXPECT_FALSE(windowOpen());
}

TEST_F(UpdateGroomTest, EachCheckStopsSaveWithItsMessageAndFocus)
{
    grooming::GroomingEditor& e = editor();
    const struct {
        const char* name;
        std::function<void()> spoil;
        const char* message;
        QWidget* focus;
        bool selected = false;
    } checks[] = {
        {"breed", [&] { e.txtBox[30]->clear(); }, "Please enter the breed of this pet before saving! ", e.txtBox[30], false},
        {"fees",
         [&] {
             // Box 9 is spoiled before box 3, yet focus must go to box 3.
             e.txtBox[9]->setText(QStringLiteral("x"));
             e.txtBox[3]->setText(QStringLiteral("x"));
         },
         "One or more of the Fees & Other Charges fields contain a non-numeric character! ", e.txtBox[3], true},
        {"time out half", [&] { e.txtBox[29]->setText(QStringLiteral("5:00")); },
         "Please select AM or PM for the Time Out before saving! ", e.txtBox[29], false},
        {"both halves",
         [&] {
             // Both Time Out options set at once is refused, with focus on the AM option.
             e.chkBox[12]->setChecked(true);
             e.chkBox[13]->setChecked(true);
         },
         "Please select either AM or PM for the Time Out before saving! ", e.chkBox[12], false},
    };
    for (const auto& check : checks) {
        SCOPED_TRACE(check.name);
        // Clicking G-1 again refills the editor for each check, instead of using Clear.
        clickRow(0);
        check.spoil();
        boxes.clear();
        boxes.answerDefault();

        save();

        ASSERT_EQ(boxes.shown().size(), 1U);
        EXPECT_EQ(boxes.last().prompt, check.message);
        EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
        EXPECT_EQ(focused(), check.focus);
        if (check.selected) {
            const auto* box = static_cast<QLineEdit*>(check.focus);
            EXPECT_EQ(box->selectedText(), box->text());
        }
    }
    // No failed check wrote G-1, so its stored sub total is still 99.
    EXPECT_EQ(stored("G-1", "SubTotal"), "99");
}

TEST_F(UpdateGroomTest, ARowWhoseClientWasDeletedAsksForAClient)
{
    // After C-2 is removed and the window reopened, the row's client key matches no entry, so none
    // is chosen and Save asks for one.
    database.execute("DELETE FROM tblClients WHERE CustID = 'C-2'");
    reopen();
    clickRow(0);
    EXPECT_EQ(editor().cboBox[0]->currentIndex(), -1);
    boxes.answerDefault();

    save();

    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, "Please select a Customer before saving! ");
    // The refused save left G-1 unchanged.
    EXPECT_EQ(stored("G-1", "SubTotal"), "99");
}

TEST_F(UpdateGroomTest, ATimeInWithNeitherHalfLeavesBothOptionsClearSoSaveAsks)
{
    clickRow(1);  // AM chosen first
    database.execute("UPDATE tblGrooming SET TimeIn = '9:00' WHERE GroomID = 'G-1'");
    reopen();
    // Clicking G-2 sets AM. Clicking G-1 next, whose Time In has no half, must clear both options
    // rather than leave AM set.
    clickRow(1);
    clickRow(0);
    EXPECT_FALSE(editor().optBox[0]->isChecked());
    EXPECT_FALSE(editor().optBox[1]->isChecked());
    boxes.answerDefault();

    save();

    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, "Please select AM or PM for the Time In before saving! ");
}

TEST_F(UpdateGroomTest, AFailedUpdateOrAFeeTooLargeChangesNothing)
{
    clickRow(0);
    // A fee too large for money stops the save with its own message before any update.
    editor().txtBox[8]->setText(QStringLiteral("1e20"));
    boxes.answerDefault();
    save();
    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, kit::tooLargeMessage(QStringLiteral("Flea Bath")).toStdString());
    EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);

    editor().txtBox[8]->setText(QStringLiteral("3"));
    // With the trigger, every update of tblGrooming fails.
    database.execute("CREATE TRIGGER refuse BEFORE UPDATE ON tblGrooming BEGIN SELECT RAISE(ABORT, 'refused'); END");
    boxes.clear();
    boxes.answerDefault().answerDefault();
    save();
    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: UpdateGrooming"), std::string::npos);
    EXPECT_EQ(boxes.last().prompt, "Grooming Reservation was NOT Updated! ");
    EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
    EXPECT_EQ(boxes.last().title, " ERROR");
    // G-1's Flea fee is still 0 and the record stays selected.
    EXPECT_EQ(stored("G-1", "Flea"), "0");
    EXPECT_EQ(window->lblID->text(), QLatin1String("G-1"));
    // The entries stay, the fee as Save's sub total counted it.
    EXPECT_EQ(editor().txtBox[8]->text(), QLatin1String("3.00"));
}

TEST_F(UpdateGroomTest, AListThatCannotBeReadOpensNothingAtTheLoadAndSaysSoInItsOwnBoxAtAReload)
{
    // With the table renamed, the load cannot read the list, so open<>() gives null after one
    // message.
    database.execute("ALTER TABLE tblGrooming RENAME TO tblGroomingAway");
    boxes.answerDefault();
    reopen();
    EXPECT_EQ(window, nullptr);
    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt,
              "The records could not be read, so nothing was opened.\r\n\r\nno such table: tblGrooming");
    EXPECT_FALSE(windowOpen());

    database.execute("ALTER TABLE tblGroomingAway RENAME TO tblGrooming");
    // The table is restored and the window opens normally for the delete part.
    window = open<frmUpdateGroom>();
    ASSERT_NE(window, nullptr);
    clickRow(0);
    // The table goes away while the question after the delete waits for its answer.
    struct Remover : msgbox::Presenter {
        // A presenter placed in front of the test's boxes. When the question after the delete
        // appears, it renames the table, so the reload that follows fails. It then passes every
        // prompt on to the presenter it replaced.
        testing_support::TempDatabase* database = nullptr;
        msgbox::Presenter* answering = nullptr;
        msgbox::Answer present(const std::string& prompt, unsigned style, const std::string& title) override
        {
            if (prompt.rfind("Grooming Record Deleted! ", 0) == 0)
                database->execute("ALTER TABLE tblGrooming RENAME TO tblGroomingAway");
            return answering->present(prompt, style, title);
        }
    } remover;
    remover.database = &database;
    // installPresenter gives back the presenter it replaces. It is put back after the click.
    remover.answering = msgbox::installPresenter(&remover);
    boxes.clear();
    // Yes to deleting, Yes to deleting another, then defaults for the two error boxes.
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes).answerDefault().answerDefault();
    window->cmdDelete->click();
    msgbox::installPresenter(remover.answering);

    ASSERT_EQ(boxes.shown().size(), 4U);
    // The third box is an OK-only error, compared verbatim.
    EXPECT_EQ(boxes.shown()[2].prompt, "91   Object variable or With block variable not set");
    EXPECT_EQ(boxes.shown()[2].style, msgbox::vbOKOnly);
    // Never "no more records": the records are there, they could not be read.
    EXPECT_EQ(boxes.last().prompt,
              "The change was stored, but the records could not be read again, so the window closes.\r\n\r\nno such table: tblGrooming");
    EXPECT_FALSE(windowOpen());
}

TEST_F(UpdateGroomTest, SaveAndDeleteNeedASelectedRecord)
{
    // Save and Delete both refuse with the same message while no row is chosen.
    for (QPushButton* command : {window->cmdSave, window->cmdDelete}) {
        boxes.clear();
        boxes.answerDefault();
        command->click();
        ASSERT_EQ(boxes.shown().size(), 1U);
        EXPECT_EQ(boxes.last().prompt, "No record selected! ");
        EXPECT_EQ(boxes.last().style, kExclamation);
    }
    clickRow(0);
    // Clear drops the chosen row and sends focus back to the list. Nothing is deleted.
    window->cmdClear->click();
    EXPECT_EQ(window->lblID->text(), QString());
    EXPECT_EQ(focused(), window->lvGrooms);
    EXPECT_EQ(database.count("tblGrooming"), 2);
}

TEST_F(UpdateGroomTest, YesClearsReloadsAndPrintsTheSavedAppointment)
{
    clickRow(1);
    editor().txtBox[0]->setText(QStringLiteral("Maxi"));
    // Yes to updating another, then Yes to printing.
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes);

    save();

    EXPECT_EQ(stored("G-2", "PetName"), "Maxi");
    ASSERT_TRUE(windowOpen());
    // Yes empties the editor, drops the choice and reloads the list, which shows the new pet name
    // in G-2's row.
    EXPECT_EQ(window->lblID->text(), QString());
    EXPECT_EQ(editor().txtBox[0]->text(), QString());
    EXPECT_EQ(window->lvGrooms->topLevelItem(1)->text(grooming::colPetName), QLatin1String("Maxi"));
    // The printed sheet is the saved appointment with its new name.
    const QString sheet = previewWords(reports::ReportId::rptGroom);
    EXPECT_TRUE(sheet.contains(QLatin1String("Pet Name Maxi"))) << sheet.toStdString();
}

TEST_F(UpdateGroomTest, DeleteAsksThroughTheLibraryAndClosesWhenNoneIsLeft)
{
    clickRow(0);
    // No to the delete question gives the NOT Deleted message, and both rows stay.
    boxes.answer(msgbox::vbNo).answerDefault();
    window->cmdDelete->click();
    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_EQ(boxes.shown()[0].prompt, kDeleteQuestion);
    EXPECT_EQ(boxes.last().prompt, "Grooming Record was NOT Deleted! ");
    EXPECT_EQ(boxes.last().style, kExclamation);
    EXPECT_EQ(database.count("tblGrooming"), 2);
    EXPECT_EQ(window->lvGrooms->topLevelItemCount(), 2);

    boxes.clear();
    // Yes to deleting and Yes to deleting another reload the list with the one row left.
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes);
    window->cmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Grooming Record Deleted! \r\n\r\nDo you want to delete another Grooming record? ");
    EXPECT_EQ(boxes.last().title, "Record Removed Successfully");
    ASSERT_EQ(window->lvGrooms->topLevelItemCount(), 1);

    clickRow(0);
    boxes.clear();
    // Deleting the last row: Yes, Yes, then OK on the "none left" message, after which the window
    // closes.
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes).answerDefault();
    window->cmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, kNoneLeft);
    EXPECT_EQ(boxes.last().style, kExclamation);
    EXPECT_EQ(database.count("tblGrooming"), 0);
    EXPECT_FALSE(windowOpen());
}

TEST_F(UpdateGroomTest, ADeleteThatFailsIsReportedAsNotDeleted)
{
    clickRow(0);
    // The trigger makes every delete fail, so the row stays and the window stays open.
    database.execute("CREATE TRIGGER refuse BEFORE DELETE ON tblGrooming BEGIN SELECT RAISE(ABORT, 'refused'); END");
    boxes.answerDefault().answerDefault();

    window->cmdDelete->click();

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: DeleteGroom"), std::string::npos);
    EXPECT_EQ(boxes.last().prompt, "Grooming Record was NOT Deleted! ");
    EXPECT_EQ(database.count("tblGrooming"), 2);
    EXPECT_TRUE(windowOpen());
}

TEST(UpdateGroomCatalog, TheMainWindowKnowsTheWindowByItsName)
{
    // setWindowOpener gives back the opener it replaces. A non-null result shows the name is
    // registered, and the opener is put back straight away.
    const kit::WindowOpener opener = kit::setWindowOpener(QStringLiteral("frmUpdateGroom"), nullptr);
    EXPECT_NE(opener, nullptr);
    kit::setWindowOpener(QStringLiteral("frmUpdateGroom"), opener);
}

TEST_F(UpdateGroomTest, ARowWithoutADateInClearsThePickerAndSaveAsksForIt)
{
    database.execute("UPDATE tblGrooming SET DateIn = NULL WHERE GroomID = 'G-2'");
    reopen();
    clickRow(0);
    // G-1 sets a real date first, so the next click shows the picker being cleared rather than
    // left as it was.
    ASSERT_EQ(editor().datBox->date(), weekAgo);

    clickRow(1);
    // A row with a null DateIn leaves the picker showing a blank.
    EXPECT_EQ(editor().datBox->text(), QLatin1String(" "));
    boxes.answerDefault();
    save();

    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, "Please enter the Date In before saving! ");
    EXPECT_EQ(focused(), editor().datBox);
    // The refused save left DateIn null, which reads back as an empty string.
    EXPECT_EQ(stored("G-2", "DateIn"), "");
}
