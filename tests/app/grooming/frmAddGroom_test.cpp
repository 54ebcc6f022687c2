// The new-appointment window: its load, its checks, Save with the next key and
// recomputed totals, the questions after a save, the sheet, and its failures.

#include "app/grooming/frmAddGroom.h"
#include "app/kit/ExactAmount.h"
#include "app/kit/MultiLineTextBox.h"
#include "app/kit/OptionPair.h"
#include "app/kit/WindowCatalog.h"
#include "app/reports/Report.h"
#include "app/shell/modGlobal.h"
#include "tests/app/grooming/GroomingTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

using grooming_testing::GroomingWindowTest;
using grooming_testing::kSecondAnnaEntry;

namespace {

// Prompts are compared verbatim, including their trailing spaces and CRLF pairs.
const char* const kAnother = "New Grooming Reservation Saved! \r\n\r\nDo you want to add another Grooming Reservation? ";
const char* const kPrint = "Do you want to print the Grooming Reservation? ";
const char* const kNotSaved = "Grooming Reservation was NOT Saved! ";
// The style every failed check must use: critical icon with an OK button only.
constexpr unsigned kCritical = msgbox::vbCritical + msgbox::vbOKOnly;

class AddGroomTest : public GroomingWindowTest {
protected:
    // Each test starts with a fresh add window over the three-client database.
    void SetUp() override
    {
        GroomingWindowTest::SetUp();
        window = open<frmAddGroom>();
    }

    void save() { window->cmdSave->click(); }
    QWidget* focused() const { return window->focusWidget(); }
    // Whether an add window is still open after Save and its questions.
    bool windowOpen()
    {
        return isOpen<frmAddGroom>();
    }
    // A table whose counter has reached 41 and that holds no row any more.
    void counterAt41()
    {
        // A row with the explicit ID 41 is inserted and then deleted, leaving the table empty. The
        // save test then expects the key G-42, so keys follow this counter, not the rows that
        // remain.
        database.execute("INSERT INTO tblGrooming (ID, GroomID) VALUES (41, 'G-41')");
        database.execute("DELETE FROM tblGrooming");
    }

    frmAddGroom* window = nullptr;
};

}  // namespace

TEST_F(AddGroomTest, TheLoadShowsTheBusinessTodayAndNoChoice)
{
    grooming::GroomingEditor& e = editor();
    EXPECT_TRUE(window->windowTitle().startsWith(QLatin1String("Woofinch  -  ")));
    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(".2   Add Grooming Reservation")));
    EXPECT_EQ(window->lblHeader->text(), QLatin1String("Happy Tails Kennel"));
    EXPECT_EQ(e.datBox->date(), QDate::currentDate());
    EXPECT_EQ(e.cboBox[0]->currentIndex(), -1);
    EXPECT_FALSE(e.optBox[0]->isChecked());
    EXPECT_FALSE(e.optBox[1]->isChecked());
    // The Time Out option (chkBox[12]) and the Time Out box (29) are hidden on a new appointment.
    EXPECT_FALSE(e.chkBox[12]->isVisible());
    EXPECT_FALSE(e.txtBox[29]->isVisible());
    EXPECT_EQ(e.txtBox[1]->toolTip(), QLatin1String(" Grrom coe or type to be used for this pet "));
    // The load leaves focus on the client list.
    EXPECT_EQ(focused(), e.cboBox[0]);
    EXPECT_EQ(window->cmdExit->text(), QLatin1String("e&Xit"));
}

TEST_F(AddGroomTest, EachCheckStopsSaveWithItsMessageAndFocus)
{
    grooming::GroomingEditor& e = editor();
    // Each check gives a label, one change that breaks a valid appointment, the expected message,
    // where focus must go, and whether the focused line edit's text must be selected.
    const struct {
        const char* name;
        std::function<void()> spoil;
        const char* message;
        QWidget* focus;
        bool selected = false;
    } checks[] = {
        {"client", [&] { e.cboBox[0]->setCurrentIndex(-1); }, "Please select a Customer before saving! ", e.cboBox[0], false},
        {"pet", [&] { e.txtBox[0]->setText(QStringLiteral("   ")); }, "Please enter the pet's name before saving! ",
         e.txtBox[0], false},
        {"telephone", [&] { e.txtBox[19]->setText(QStringLiteral("  ")); },
         "Please enter the customer's telephone number before saving! ", e.txtBox[19], false},
        {"yesterday", [&] { e.datBox->setDate(QDate::currentDate().addDays(-1)); },
         "The Date In cannot be earlier than current date! ", e.datBox, false},
        {"time in", [&] { e.txtBox[20]->clear(); }, "Please enter the Time In before saving! ", e.txtBox[20], false},
        {"half of day", [&] { kit::clearOptions({e.optBox[0], e.optBox[1]}); },
         "Please select AM or PM for the Time In before saving! ", e.txtBox[20], false},
        {"fees",
         [&] {
             // Box 9 is spoiled first and box 3 second, yet focus must land on box 3, so the order
             // of editing does not decide which bad fee is reported.
             e.txtBox[9]->setText(QStringLiteral("x"));
             e.txtBox[3]->setText(QStringLiteral("x"));
         },
         "One or more of the Fees & Other Charges fields contain a non-numeric character! ", e.txtBox[3], true},
        {"number and letter", [&] { e.txtBox[4]->setText(QStringLiteral("12b")); },
         "One or more of the Fees & Other Charges fields contain a non-numeric character! ", e.txtBox[4], true},
        {"other body", [&] { e.chkBox[5]->setChecked(true); },
         "Enter brief details of Other Body work before saving! ", e.txtBox[22], false},
        {"other feet", [&] { e.chkBox[11]->setChecked(true); },
         "Enter brief details of Other Feet work before saving! ", e.txtBox[23], false},
        {"groomer", [&] { e.txtBox[28]->clear(); }, "Please enter the Groomer's name before saving! ", e.txtBox[28], false},
    };
    for (const auto& check : checks) {
        SCOPED_TRACE(check.name);
        // Clear and refill for every check, so exactly one rule is broken at a time.
        window->cmdClear->click();
        fillValidAppointment();
        check.spoil();
        // Old records are dropped and a single default answer is queued for the one box expected.
        boxes.clear();
        boxes.answerDefault();

        save();

        // Exactly one box: the first failed check ends the save.
        ASSERT_EQ(boxes.shown().size(), 1U);
        EXPECT_EQ(boxes.last().prompt, check.message);
        EXPECT_EQ(boxes.last().style, kCritical);
        EXPECT_EQ(boxes.last().title, "Woofinch");
        EXPECT_EQ(focused(), check.focus);
        if (check.selected) {
            const auto* box = static_cast<QLineEdit*>(check.focus);
            EXPECT_EQ(box->selectedText(), box->text());
        }
    }
    // None of the broken appointments was stored.
    EXPECT_EQ(database.count("tblGrooming"), 0);
}

TEST_F(AddGroomTest, SaveStoresTheRecordWithRecomputedTotalsUnderTheNextKey)
{
    counterAt41();
    grooming::GroomingEditor& e = editor();
    fillValidAppointment();
    e.datBox->setDate(QDate::currentDate().addMonths(1));
    // " C3 " is stored as "C3", so the groom code is trimmed.
    e.txtBox[1]->setText(QStringLiteral(" C3 "));
    // A negative fee is accepted. Save recomputes the sums itself: 20 - 5 + 10.5 = 25.5, 8% tax
    // 2.04, total 27.54.
    e.txtBox[5]->setText(QStringLiteral("-5"));
    e.txtBox[16]->setText(QStringLiteral("10.5"));
    e.txtNotes->setPlainText(QStringLiteral("  Nervous with dryers  "));
    e.chkBox[0]->setChecked(true);
    e.chkBox[11]->setChecked(true);
    e.txtBox[23]->setText(QStringLiteral("Trim 'round' pads"));
    e.chkBox[5]->setChecked(true);  // described, then cleared: nothing stored
    e.txtBox[22]->setText(QStringLiteral("Shave"));
    e.chkBox[5]->setChecked(false);
    // No to adding another, then No to printing.
    boxes.answer(msgbox::vbNo).answer(msgbox::vbNo);

    save();  // Sub Total and Total never pressed

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_EQ(boxes.shown()[0].prompt, kAnother);
    EXPECT_EQ(boxes.shown()[0].style, msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2);
    EXPECT_EQ(boxes.shown()[0].title, "Record Saved Successfully");
    EXPECT_EQ(boxes.last().prompt, kPrint);
    EXPECT_EQ(boxes.last().style, msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton1);
    EXPECT_EQ(boxes.last().title, "Woofinch");
    ASSERT_EQ(database.count("tblGrooming"), 1);
    // Time In gains its half, "8:45 PM". Fees left empty, such as Matt, are stored as 0. Options
    // are stored as YES or NO. The notes are trimmed. Option 5, unchecked again, stores NO with no
    // text.
    const std::pair<const char*, std::string> columns[] = {
        {"Customer", "Smith, Anna"}, {"CustID", "C-1"},        {"Phone1", "555-0101"},
        {"PetName", "Rex"},          {"Breed", "Poodle"},      {"GroomCode", "C3"},
        {"TimeIn", "8:45 PM"},       {"TimeOut", ""},          {"Groomer", "Kim"},
        {"Notes", "Nervous with dryers"},
        {"BrushBath", "20"},         {"Oil", "-5"},            {"OtherFee", "10.5"},   {"Matt", "0"},
        {"SubTotal", "25.5"},        {"Tax", "2.04"},          {"GroomTotal", "27.54"},
        {"LegsScissors", "YES"},     {"LegsDemat", "NO"},      {"BodyOther", "NO"},    {"OtherBody", ""},
        {"FeetOther", "YES"},        {"OtherFeet", "Trim 'round' pads"},
        {"DateIn", QDate::currentDate().addMonths(1).toString(Qt::ISODate).toStdString() + " 00:00:00"},
    };
    // The new row gets key G-42, one past the counter of 41.
    for (const auto& [column, value] : columns)
        EXPECT_EQ(stored("G-42", column), value) << column;
    // No to adding another closes the window, and No to printing opens no sheet.
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(reports::Report::find(reports::ReportId::rptGroom), nullptr);
}

TEST_F(AddGroomTest, TodayIsAcceptedAndKeysAreNeverReissued)
{
    fillValidAppointment();
    // Yes to adding another keeps the window open and empties it. No to printing opens no sheet.
    boxes.answer(msgbox::vbYes).answer(msgbox::vbNo);
    save();
    EXPECT_EQ(stored("G-1", "PetName"), "Rex");
    ASSERT_TRUE(windowOpen());

    // Answered Yes: open and empty for the next one.
    EXPECT_EQ(editor().txtBox[0]->text(), QString());
    EXPECT_EQ(editor().cboBox[0]->currentIndex(), -1);
    EXPECT_EQ(reports::Report::find(reports::ReportId::rptGroom), nullptr);

    // G-1 is deleted before the second save, yet the new row gets G-2, so a freed key is never
    // given out again.
    database.execute("DELETE FROM tblGrooming WHERE GroomID = 'G-1'");
    fillValidAppointment();
    editor().txtBox[0]->setText(QStringLiteral("Max"));
    boxes.answer(msgbox::vbYes).answer(msgbox::vbNo);
    save();
    EXPECT_EQ(stored("G-2", "PetName"), "Max");
    EXPECT_EQ(database.count("tblGrooming"), 1);
}

TEST_F(AddGroomTest, TheSecondOfTwoNamesakesIsStoredWithItsOwnKeyAndTelephone)
{
    fillValidAppointment();
    // The second entry must store key C-2 and telephone 555-0202, not the values of the first
    // "Smith, Anna".
    editor().cboBox[0]->setCurrentIndex(kSecondAnnaEntry);
    boxes.answer(msgbox::vbNo).answer(msgbox::vbNo);
    save();
    EXPECT_EQ(stored("G-1", "CustID"), "C-2");
    EXPECT_EQ(stored("G-1", "Phone1"), "555-0202");
}

TEST_F(AddGroomTest, AFeeTooLargeForMoneyStopsSaveWithItsMessage)
{
    fillValidAppointment();
    // "1e20" reads as a number but is too large for a money amount. The message names the box
    // "Flea Bath".
    editor().txtBox[8]->setText(QStringLiteral("1e20"));
    boxes.answerDefault();

    save();

    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, kit::tooLargeMessage(QStringLiteral("Flea Bath")).toStdString());
    EXPECT_EQ(boxes.last().style, kCritical);
    // Nothing is stored and the window stays open with its entries.
    EXPECT_EQ(database.count("tblGrooming"), 0);
    EXPECT_TRUE(windowOpen());
}

TEST_F(AddGroomTest, AFailedAllocatorStopsSaveBeforeAnyKeyIsStored)
{
    fillValidAppointment();
    // With the table renamed, fetching a new key fails before any insert.
    database.execute("ALTER TABLE tblGrooming RENAME TO tblGroomingAway");
    boxes.answerDefault().answerDefault();

    save();

    ASSERT_EQ(boxes.shown().size(), 2U);
    // First the error box naming FetchNewGroomID, then the NOT Saved message.
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: FetchNewGroomID"), std::string::npos);
    EXPECT_EQ(boxes.last().prompt, kNotSaved);
    EXPECT_EQ(boxes.last().style, kCritical);
    EXPECT_EQ(boxes.last().title, " ERROR");
    // The table is renamed back before counting, which confirms that no row was written.
    database.execute("ALTER TABLE tblGroomingAway RENAME TO tblGrooming");
    EXPECT_EQ(database.count("tblGrooming"), 0);
    ASSERT_TRUE(windowOpen());
    // The entries are kept for another try.
    EXPECT_EQ(editor().txtBox[0]->text(), QLatin1String("Rex"));
}

TEST_F(AddGroomTest, AFailedAddIsReportedAndKeepsTheEntries)
{
    fillValidAppointment();
    // The trigger aborts every insert, so the add fails.
    database.execute("CREATE TRIGGER refuse BEFORE INSERT ON tblGrooming BEGIN SELECT RAISE(ABORT, 'refused'); END");
    boxes.answerDefault().answerDefault();

    save();

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: AddGrooming"), std::string::npos);
    EXPECT_EQ(boxes.last().prompt, kNotSaved);
    EXPECT_EQ(boxes.last().title, " ERROR");
    ASSERT_TRUE(windowOpen());
    // The client choice is kept after the failure.
    EXPECT_EQ(editor().cboBox[0]->currentIndex(), grooming_testing::kFirstAnnaEntry);
}

TEST_F(AddGroomTest, NoThenPrintYesShowsTheSheetOfTheSavedAppointmentAndCloses)
{
    fillValidAppointment();
    // No to adding another closes the window, and Yes to printing shows the sheet of the row just
    // stored.
    boxes.answer(msgbox::vbNo).answer(msgbox::vbYes);

    save();

    EXPECT_FALSE(windowOpen());
    const QString sheet = previewWords(reports::ReportId::rptGroom);
    EXPECT_TRUE(sheet.contains(QLatin1String("Pet Name Rex"))) << sheet.toStdString();
    // Fees 20 + 5 = 25, plus 8% tax, give the sheet's total of 27.00.
    EXPECT_TRUE(sheet.contains(QLatin1String("TOTAL 27.00"))) << sheet.toStdString();
}

TEST_F(AddGroomTest, ExitDuringTheWaitStoresTheRowWithoutACrash)
{
    fillValidAppointment();
    // Runs at the wait's first pass over the events, as a click on eXit would.
    QTimer::singleShot(0, window, [this] { window->cmdExit->click(); });

    // Save stores the row and then waits while events are processed. The timer's eXit click runs
    // inside that wait. The window closes, and the save must end there without asking its
    // questions.
    save();

    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(stored("G-1", "PetName"), "Rex");
    // The questions after a save are skipped once the window is gone.
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AddGroomTest, ASheetThatCannotOpenShowsPrinterErrorAndTheRowStays)
{
    fillValidAppointment();
    // The table goes away during the wait after the save, before the sheet's query.
    QTimer::singleShot(0, window, [this] { database.execute("ALTER TABLE tblGrooming RENAME TO tblGroomingAway"); });
    // Yes to adding another, Yes to printing, then the default answer for the printer error.
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes).answerDefault();

    save();

    // Three boxes: the two questions, then the printer error.
    ASSERT_EQ(boxes.shown().size(), 3U);
    EXPECT_EQ(boxes.last().prompt, "Printer Error ");
    EXPECT_EQ(boxes.last().style, kCritical);
    EXPECT_EQ(boxes.last().title, "Woofinch");
    // The table is put back before reading, showing that the failed sheet did not undo the saved
    // row.
    database.execute("ALTER TABLE tblGroomingAway RENAME TO tblGrooming");
    EXPECT_EQ(stored("G-1", "PetName"), "Rex");
    EXPECT_TRUE(windowOpen());
}

// The window makes its library object as the program does, over the test's folder.
using AddGroomCatalog = window_testing::WindowTest;

TEST_F(AddGroomCatalog, TheMainWindowOpensTheWindowsByTheirNames)
{
    // Opening by name returns true and registers the window, so it can then be found among the
    // open windows.
    EXPECT_TRUE(kit::openWindow(windows, QStringLiteral("frmAddGroom")));
    EXPECT_NE(windows.find<frmAddGroom>(), nullptr);
}
