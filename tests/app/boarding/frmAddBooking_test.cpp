// The new-reservation window: its load, Clear, Save with the next key, the
// profile sheet it offers, and its failures.

#include "app/kit/ExactAmount.h"
#include "app/kit/WindowCatalog.h"
#include "app/reports/Report.h"
#include "app/shell/modGlobal.h"
#include "tests/app/boarding/BookingTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include <fstream>
#include <iterator>

using booking_testing::BookingWindowTest;
using booking_testing::kJaneEntry;

namespace {

// Prompts are compared exactly, trailing spaces and line breaks included.
const char* const kQuestion = "New Booking Record Saved! \r\n\r\nCreate a profile sheet for this pet? ";
const char* const kNotSaved = "Booking Record was NOT Saved! ";

class AddBookingTest : public BookingWindowTest {
protected:
    void SetUp() override
    {
        BookingWindowTest::SetUp();
        // Every test here starts with the new-reservation window open over the prepared database.
        open();
    }

    // A table whose counter has reached 41 and that holds no row any more.
    void counterAt41()
    {
        // Inserting ID 41 and deleting it leaves an empty table whose counter the save tests
        // expect to give B-42 next.
        database.execute("INSERT INTO tblBookings (ID, BookingID) VALUES (41, 'B-41')");
        database.execute("DELETE FROM tblBookings");
    }

    std::string stored(const std::string& key, const std::string& column)
    {
        return database.scalar("SELECT " + column + " FROM tblBookings WHERE BookingID = ?", {key});
    }

    // The text of the profile sheet's preview, and how many previews show.
    QString previewText(int* previews = nullptr) { return previewWords(reports::ReportId::rptProfile, previews); }

    bool windowOpen() { return isOpen<frmAddBooking>(); }

    std::string errorLog()
    {
        // Reads the whole log from the test's folder; a missing file gives an empty string.
        std::ifstream log(database.folder() / "error.log");
        return {std::istreambuf_iterator<char>(log), {}};
    }
};

}  // namespace

TEST_F(AddBookingTest, TheLoadShowsTheBusinessTodayTomorrowAndTheFirstEntries)
{
    boarding::BookingEditor& e = editor();
    // The title starts with the product name and ends with the window's number and caption.
    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(".2   Add New Boarding Reservation")));
    EXPECT_TRUE(window->windowTitle().startsWith(QLatin1String("Woofinch  -  ")));
    EXPECT_EQ(window->lblHeader->text(), QLatin1String("Happy Tails Kennel"));
    // The picture comes from the images folder that SetUp prepares.
    EXPECT_FALSE(e.imgBox->pixmap().isNull()) << "the delivered picture beside the behaviour frame";
    EXPECT_EQ(e.datBox[0]->date(), QDate::currentDate());
    // On load, arrival is today and departure is tomorrow.
    EXPECT_EQ(e.datBox[1]->date(), QDate::currentDate().addDays(1));
    EXPECT_EQ(e.cboBox[1]->currentText(), QLatin1String("Male"));
    EXPECT_EQ(e.cboBox[3]->currentText(), QLatin1String("Small Dog"));
    EXPECT_EQ(e.cboBox[0]->currentIndex(), -1);
    for (const QCheckBox* half : e.chkAMPM)
        EXPECT_FALSE(half->isChecked());
    EXPECT_FALSE(e.chkBox[8]->isChecked());
    EXPECT_FALSE(e.chkBox[9]->isChecked());
    EXPECT_FALSE(e.optBox[0]->isChecked());
    EXPECT_FALSE(e.optBox[1]->isChecked());
    // The fee box stays hidden until day care YES is chosen.
    EXPECT_FALSE(e.txtBox[7]->isVisible());
    EXPECT_EQ(window->cmdSave->text(), QLatin1String("&Save"));
    EXPECT_EQ(window->cmdCancel->text(), QLatin1String("&Clear"));
    EXPECT_EQ(window->cmdExit->text(), QLatin1String("e&Xit"));
}

TEST_F(AddBookingTest, ClearEmptiesEveryFieldKeepsTheListsAndFocusesTheClient)
{
    boarding::BookingEditor& e = editor();
    fillValidReservation();
    // A medical box and day care YES are added to the valid fill, so Clear must also reset a shown
    // fee box.
    e.vacBox[2]->setChecked(true);
    e.optBox[0]->click();

    window->cmdCancel->click();

    EXPECT_EQ(e.cboBox[0]->currentIndex(), -1);
    // Clear empties the choices, but the client and vet lists keep their two entries each.
    EXPECT_EQ(e.cboBox[0]->count(), 2);
    EXPECT_EQ(e.cboBox[2]->count(), 2);
    EXPECT_EQ(e.cboBox[2]->currentText(), QString());
    EXPECT_EQ(e.cboBox[1]->currentText(), QLatin1String("Male"));
    EXPECT_EQ(e.cboBox[3]->currentText(), QLatin1String("Small Dog"));
    for (const QLineEdit* box : e.txtBox)
        EXPECT_EQ(box->text(), QString());
    for (const QCheckBox* box : e.chkBox)
        EXPECT_FALSE(box->isChecked());
    for (const QCheckBox* box : e.vacBox)
        EXPECT_FALSE(box->isChecked());
    for (const QCheckBox* box : e.chkAMPM)
        EXPECT_FALSE(box->isChecked());
    for (const QTextEdit* box : e.rtBox)
        EXPECT_EQ(box->toPlainText(), QString());
    EXPECT_FALSE(e.optBox[0]->isChecked());
    EXPECT_FALSE(e.optBox[1]->isChecked());
    EXPECT_FALSE(e.lblFee->isVisible());
    EXPECT_FALSE(e.txtBox[7]->isVisible());
    EXPECT_EQ(e.datBox[0]->date(), QDate::currentDate());
    EXPECT_EQ(e.datBox[1]->date(), QDate::currentDate().addDays(1));
    EXPECT_EQ(focused(), e.cboBox[0]);
}

TEST_F(AddBookingTest, SaveWithNoClientAsksForOneAndStoresNothing)
{
    fillValidReservation();
    editor().cboBox[0]->setCurrentIndex(-1);
    // One answer is queued, matching the single message this save shows.
    boxes.answerDefault();

    save();

    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, "Select a Client from the drop-down list! ");
    EXPECT_EQ(focused(), editor().cboBox[0]);
    EXPECT_EQ(database.count("tblBookings"), 0);
    EXPECT_TRUE(windowOpen());
}

TEST_F(AddBookingTest, AValidSaveStoresTheNextKeyTrimmedAndNoClosesTheWindow)
{
    counterAt41();
    fillValidReservation();
    // Spaces around the pet name and notes show that the stored values are trimmed.
    editor().txtBox[2]->setText(QStringLiteral("  Rex  "));
    editor().rtBox[2]->setPlainText(QStringLiteral("  Afraid of thunder  "));
    boxes.answer(msgbox::vbNo);

    save();

    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, kQuestion);
    EXPECT_EQ(boxes.last().style, msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2);
    EXPECT_EQ(boxes.last().title, "Record Saved Successfully");
    ASSERT_EQ(database.count("tblBookings"), 1);
    const QDate today = QDate::currentDate();
    // With day care NO, XtraSng2 holds 0. Dates are stored at midnight, and DepartDate is tomorrow
    // because the fill keeps the editor's default departure date.
    const std::pair<const char*, std::string> columns[] = {
        {"Client", "Jane Smith"},        {"CustID", "C-1"},           {"PetName", "Rex"},
        {"DogCat", "Large Dog"},         {"Breed", "Beagle"},         {"Sex", "Female"},
        {"Age", "4"},                    {"Vet", "Dr Ames"},          {"ArriveTime", "8:30 AM"},
        {"DepartTime", "5:30 PM"},       {"Departed", "NO"},          {"DayCare", "NO"},
        {"XtraSng2", "0"},               {"XtraText1", "YES"},        {"AgvAnimals", "YES"},
        {"Bites", "NO"},                 {"Friendly", "YES"},         {"Rabies", "YES"},
        {"Parvo", "NO"},                 {"Fecal", "YES"},            {"RunCage", "R-3"},
        {"BookedBy", "Ann"},             {"Notes", "Afraid of thunder"},
        {"Medication", "Half a pill at breakfast"},                   {"Feed", "Two cups of kibble"},
        {"ArriveDate", today.toString(Qt::ISODate).toStdString() + " 00:00:00"},
        {"DepartDate", today.addDays(1).toString(Qt::ISODate).toStdString() + " 00:00:00"},
    };
    for (const auto& [column, value] : columns)
        EXPECT_EQ(stored("B-42", column), value) << column;
    // Answering No closes the window and shows no profile preview.
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(reports::Report::find(reports::ReportId::rptProfile), nullptr);
}

TEST_F(AddBookingTest, YesPrintsTheNewReservationsProfileSheetAndKeepsTheFields)
{
    counterAt41();
    fillValidReservation();
    boxes.answer(msgbox::vbYes);

    save();

    const QString sheet = previewText();
    EXPECT_TRUE(sheet.contains(QLatin1String("Pet's Name Rex"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QLatin1String("Client: Jane Smith"))) << sheet.toStdString();
    // Answering Yes keeps the window and its fields, so a second save can follow at once.
    ASSERT_TRUE(windowOpen());
    EXPECT_EQ(editor().txtBox[2]->text(), QLatin1String("Rex"));
    EXPECT_EQ(editor().cboBox[0]->currentIndex(), kJaneEntry);

    // Saved again: another reservation under the next key, whose sheet replaces the first.
    editor().txtBox[2]->setText(QStringLiteral("Max"));
    boxes.answer(msgbox::vbYes);
    save();

    // The second save takes B-43, the key after B-42.
    EXPECT_EQ(stored("B-43", "PetName"), "Max");
    int previews = 0;
    const QString second = previewText(&previews);
    // Only one preview shows, because the second sheet replaced the first.
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(second.contains(QLatin1String("Pet's Name Max"))) << second.toStdString();
}

TEST_F(AddBookingTest, TheSheetPrintsWhenTheWindowClosesDuringTheWait)
{
    counterAt41();
    fillValidReservation();
    boxes.answer(msgbox::vbYes);
    // Runs at the wait's first pass over the events, as a click on eXit would.
    QTimer::singleShot(0, window, [this] { window->cmdExit->click(); });

    save();

    // The window is closed, yet the sheet still shows the reservation just saved.
    EXPECT_FALSE(windowOpen());
    const QString sheet = previewText();
    EXPECT_TRUE(sheet.contains(QLatin1String("Pet's Name Rex"))) << sheet.toStdString();
}

TEST_F(AddBookingTest, AFailedAllocatorStopsTheSaveBeforeAnyKeyIsStored)
{
    fillValidReservation();
    // The renamed table makes the key allocation fail before any insert is tried.
    database.execute("ALTER TABLE tblBookings RENAME TO tblBookingsAway");
    // Two answers are queued, for the failure message and for the not-saved message.
    boxes.answerDefault().answerDefault();

    save();

    ASSERT_EQ(boxes.shown().size(), 2U);
    // The first message names the function that failed.
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: GetNewBookingID"), std::string::npos);
    EXPECT_EQ(boxes.last().prompt, kNotSaved);
    EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
    EXPECT_EQ(boxes.last().title, " ERROR");
    // The log holds no AddBooking entry, because the save stopped at the key allocation.
    EXPECT_EQ(errorLog().find("AddBooking"), std::string::npos);
    // The table gets its name back before the count, so the count reads the real table.
    database.execute("ALTER TABLE tblBookingsAway RENAME TO tblBookings");
    EXPECT_EQ(database.count("tblBookings"), 0);
    ASSERT_TRUE(windowOpen());
    EXPECT_EQ(editor().txtBox[2]->text(), QLatin1String("Rex"));
}

TEST_F(AddBookingTest, AFailedAddBookingIsReportedAndKeepsTheFields)
{
    fillValidReservation();
    // The trigger aborts every insert, so the key allocation passes but AddBooking fails.
    database.execute("CREATE TRIGGER refuse BEFORE INSERT ON tblBookings BEGIN SELECT RAISE(ABORT, 'refused'); END");
    boxes.answerDefault().answerDefault();

    save();

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: AddBooking"), std::string::npos);
    EXPECT_EQ(boxes.last().prompt, kNotSaved);
    EXPECT_EQ(boxes.last().title, " ERROR");
    // The count of zero shows the refused insert left no row.
    EXPECT_EQ(database.count("tblBookings"), 0);
    ASSERT_TRUE(windowOpen());
    EXPECT_EQ(editor().txtBox[2]->text(), QLatin1String("Rex"));
    EXPECT_EQ(editor().cboBox[0]->currentIndex(), kJaneEntry);
}

TEST_F(AddBookingTest, ExitClosesWithoutAQuestion)
{
    fillValidReservation();
    // Exit shows no message and closes even with a filled editor.
    window->cmdExit->click();
    EXPECT_FALSE(windowOpen());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(database.count("tblBookings"), 0);
}

// The windows make their library objects as the program does, over the test's folder.
using AddBookingCatalog = window_testing::WindowTest;

TEST_F(AddBookingCatalog, TheMainWindowOpensTheWindowByItsName)
{
    // openWindow finds the window by its class name and puts it in the test's windows.
    ASSERT_TRUE(kit::openWindow(windows, QStringLiteral("frmAddBooking")));
    EXPECT_NE(windows.find<frmAddBooking>(), nullptr);
}

TEST_F(AddBookingTest, TheDayCareFeeIsStoredAtItsCentsOrRefusedWhenItWouldNotCross)
{
    struct Case {
        const char* typed;
        const char* stored;  // null: refused
    };
    // '12.345' is stored rounded to its cents as 12.35, and '99999.99' fits. '123456.78',
    // '-100000' and '1e20' are refused with the too-large message, and nothing is stored.
    const Case cases[] = {
        {"12.345", "12.35"}, {"99999.99", "99999.99"}, {"123456.78", nullptr}, {"-100000", nullptr}, {"1e20", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from an empty table and reopens the window if an earlier save answered
        // No and closed it.
        database.execute("DELETE FROM tblBookings");
        if (!windowOpen())
            open();
        fillValidReservation();
        editor().optBox[0]->setChecked(true);
        editor().txtBox[7]->setText(QString::fromLatin1(c.typed));
        // Clearing the shown messages lets each case count only its own message.
        boxes.clear();
        boxes.answer(msgbox::vbNo);

        save();

        ASSERT_EQ(boxes.shown().size(), 1U);
        if (c.stored) {
            EXPECT_EQ(database.scalar("SELECT XtraSng2 FROM tblBookings"), c.stored);
            continue;
        }
        EXPECT_EQ(boxes.last().prompt, kit::tooLargeMessage(QStringLiteral("Day Care Fee")).toStdString());
        // A refused fee puts the focus back in the fee box.
        EXPECT_EQ(focused(), editor().txtBox[7]);
        EXPECT_EQ(database.count("tblBookings"), 0);
    }
}
