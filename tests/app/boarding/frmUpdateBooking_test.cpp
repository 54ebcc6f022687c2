// The update window: its load, Clear, Update with the profile sheet it offers,
// Delete with the library's confirmation, and the record pointer they act on.

#include "app/boarding/OpenBookingList.h"
#include "app/boarding/frmAddKennels.h"
#include "app/boarding/frmArrivals10Days.h"
#include "app/boarding/frmArrivals30Days.h"
#include "app/boarding/frmArrivalsToday.h"
#include "app/boarding/frmBookings.h"
#include "app/kit/DatePicker.h"
#include "app/kit/WindowCatalog.h"
#include "app/kit/WindowLook.h"
#include "app/reports/Report.h"
#include "app/shell/modGlobal.h"
#include "tests/app/boarding/BookingListTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using booking_testing::BookingListTest;
using booking_testing::StoredBooking;

namespace {

// Yes/No buttons with the question icon, No as the default button. The flag values are summed the
// same way the program does.
const unsigned kQuestion = msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2;
// Exclamation icon with a single OK button.
const unsigned kExclamation = msgbox::vbExclamation + msgbox::vbOKOnly;
const char* const kUpdated = "Booking Record Updated! \r\n\r\nCreate an updated profile sheet for this pet? ";
const char* const kUpdateAnother = "Do you want to update another record";
const char* const kDeleted =
    "Booking Reservation Record Deleted! \r\n\r\nDo you want to delete another Booking Reservation record? ";
// The first box of every confirmed or declined Delete in this window.
const char* const kLibraryQuestion = "Delete this Booking Record?\r\n\r\nOnce deleted it can't be recovered!";

class UpdateBookingTest : public BookingListTest {
protected:
    // Dereferences the window's list, so it is valid only after `openUpdate()`.
    boarding::OpenBookingList& list() const { return *updateWindow->lvBookings; }
    void click(const char* key) { clickRow(&list(), QString::fromLatin1(key)); }
    // The keys come from the `colControl` column, not from column 0 as in the advance bookings
    // list.
    QStringList keys() const { return columnTexts(&list(), boarding::colControl); }
};

}  // namespace

TEST_F(UpdateBookingTest, TheLoadShowsTheBusinessTheListsAndNoChoice)
{
    insertBooking({.key = "B-1"});
    openUpdate();
    boarding::BookingEditor& e = editor();
    EXPECT_TRUE(updateWindow->windowTitle().startsWith(QLatin1String("Woofinch  -  ")));
    EXPECT_TRUE(updateWindow->windowTitle().endsWith(QLatin1String(".2   Update Boarding Reservations")));
    EXPECT_EQ(updateWindow->lblHeader->text(), QLatin1String("Happy Tails Kennel"));
    EXPECT_FALSE(e.imgBox->pixmap().isNull()) << "the delivered picture beside the behaviour frame";
    // The client area, 11280 x 10635 twips at 15 twips to the pixel.
    EXPECT_EQ(updateWindow->size(), QSize(752, 709));
    EXPECT_EQ(e.fraDayCare->title(), QLatin1String("[  Day  Care  ]"));
    // The client combo (0) and combo 2 each hold two entries, yet no entry of any combo is
    // selected after loading.
    EXPECT_EQ(e.cboBox[0]->count(), 2);
    EXPECT_EQ(e.cboBox[2]->count(), 2);
    for (const QComboBox* entries : e.cboBox)
        EXPECT_EQ(entries->currentIndex(), -1);
    EXPECT_EQ(e.cboBox[3]->currentText(), QString());
    // With nothing chosen, the date pickers default to arrival today and departure tomorrow.
    EXPECT_EQ(e.datBox[0]->date(), QDate::currentDate());
    EXPECT_EQ(e.datBox[1]->date(), QDate::currentDate().addDays(1));
    for (const QCheckBox* half : e.chkAMPM)
        EXPECT_FALSE(half->isChecked());
    // `txtBox[7]` and `lblID` start hidden. `lblID` holds the chosen booking key, which stays
    // empty until a row is clicked.
    EXPECT_FALSE(e.txtBox[7]->isVisible());
    EXPECT_FALSE(updateWindow->lblID->isVisible());
    EXPECT_TRUE(updateWindow->lblID->text().isEmpty());
    EXPECT_EQ(keys(), QStringList{"B-1"});
    // Each button's caption, with & marking its keyboard mnemonic.
    const std::pair<QPushButton*, const char*> buttons[] = {
        {updateWindow->cmdUpdate, "&Update"}, {updateWindow->cmdCancel, "&Clear"},
        {updateWindow->cmdDelete, "&Delete"}, {updateWindow->cmdExit, "e&Xit"}};
    for (const auto& [button, text] : buttons)
        EXPECT_EQ(button->text(), QLatin1String(text));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(UpdateBookingTest, UpdateAndDeleteWithNoReservationChosenSayWhatIsMissing)
{
    insertBooking({.key = "B-1"});
    openUpdate();
    const std::pair<QPushButton*, const char*> cases[] = {
        {updateWindow->cmdUpdate, "No record selected to update! "},
        {updateWindow->cmdDelete, "No record selected to delete! "},
    };
    // Right after the load, and after Clear while the list still highlights the row.
    for (const bool cleared : {false, true}) {
        if (cleared) {
            click("B-1");
            updateWindow->cmdCancel->click();
        }
        for (const auto& [button, message] : cases) {
            SCOPED_TRACE(message);
            boxes.clear();
            // Exactly one answer is queued, and exactly one box must appear per click.
            boxes.answerDefault();
            button->click();
            ASSERT_EQ(boxes.shown().size(), 1U);
            EXPECT_EQ(boxes.last().prompt, message);
            EXPECT_EQ(boxes.last().style, kExclamation);
            EXPECT_EQ(boxes.last().title, msgbox::kApplicationTitle);
        }
    }
    // Neither button changed the stored booking (Rex is the helper's default pet name).
    EXPECT_EQ(stored("B-1", "PetName"), "Rex");
}

TEST_F(UpdateBookingTest, AnUnchangedUpdateWritesBackWhatTheRowHolds)
{
    insertBooking({.key = "B-4", .pet = "Pip", .age = 12, .vet = "Dr Vale", .vacs = "NO", .arriveInDays = 2,
                   .arriveTime = "10:30 AM", .departInDays = 6, .departTime = "4 PM", .dayCare = "YES", .fee = 7.25,
                   .runCage = "Kennel 12"});
    // Every stored column the update writes, each snapshot before opening, so an edit-free update
    // is proven to round-trip each field unchanged.
    const char* columns[] = {"Client", "CustID", "Breed", "Sex", "Age", "PetName", "DogCat", "Vet", "AgvAnimals",
                             "AgvPeople", "Bites", "Hyper", "Shy", "Attention", "Friendly", "Seperate", "DayCare",
                             "ArriveDate", "ArriveTime", "DepartDate", "DepartTime", "Medication", "Feed",
                             "BookedBy", "RunCage", "XtraText1", "Rabies", "Parvo", "Distemper", "Bordetella",
                             "Heartworm", "Fecal", "XtraSng2", "Notes", "Departed"};
    std::vector<std::string> before;
    for (const char* column : columns)
        before.push_back(stored("B-4", column));
    openUpdate();
    click("B-4");
    // No to the profile sheet, then No to updating another, which closes the window.
    boxes.answer(msgbox::vbNo).answer(msgbox::vbNo);

    updateWindow->cmdUpdate->click();

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_EQ(boxes.shown()[0].prompt, kUpdated);
    EXPECT_EQ(boxes.shown()[0].style, kQuestion);
    EXPECT_EQ(boxes.shown()[0].title, "Record Updated Successfully");
    EXPECT_EQ(boxes.shown()[1].prompt, kUpdateAnother);
    EXPECT_EQ(boxes.shown()[1].style, kQuestion);
    EXPECT_EQ(boxes.shown()[1].title, msgbox::kApplicationTitle);
    for (std::size_t i = 0; i < std::size(columns); ++i)
        EXPECT_EQ(stored("B-4", columns[i]), before[i]) << columns[i];
    EXPECT_FALSE(updateWindowOpen());
}

TEST_F(UpdateBookingTest, TheSecondOfTwoNamesakeClientsKeepsItsKey)
{
    // Two clients share a full name but have different keys, C-3 and C-4.
    const char* insertClient =
        "INSERT INTO tblClients (CustID, FullName, LName, FName) VALUES (?, 'Ann Lee', 'Lee', 'Ann')";
    database.execute(insertClient, {"C-3"});
    database.execute(insertClient, {"C-4"});
    insertBooking({.key = "B-1", .client = "Ann Lee", .custId = "C-4"});
    openUpdate();
    click("B-1");
    // The editor keeps the booking's own key, C-4, rather than the first namesake found by name.
    EXPECT_EQ(editor().clientKey(), QLatin1String("C-4"));
    boxes.answer(msgbox::vbNo).answer(msgbox::vbNo);

    updateWindow->cmdUpdate->click();

    EXPECT_EQ(stored("B-1", "CustID"), "C-4");
    EXPECT_EQ(stored("B-1", "Client"), "Ann Lee");
}

TEST_F(UpdateBookingTest, DepartedYesIsStoredAndLeavesTheListAndUpdatingAnotherKeepsTheWindowOpen)
{
    insertBooking({.key = "B-1"});
    insertBooking({.key = "B-2", .pet = "Max"});
    openUpdate();
    click("B-1");
    // `txtBox[2]` holds the pet name. The surrounding spaces are trimmed before storing, giving
    // "Rexie".
    editor().txtBox[2]->setText(QStringLiteral("  Rexie  "));
    // `optDepart[0]` marks the pet as departed.
    updateWindow->optDepart[0]->click();
    boxes.answer(msgbox::vbNo).answer(msgbox::vbYes);

    updateWindow->cmdUpdate->click();

    EXPECT_EQ(stored("B-1", "Departed"), "YES");
    EXPECT_EQ(stored("B-1", "PetName"), "Rexie");
    ASSERT_TRUE(updateWindowOpen());
    // A departed booking drops out of the list, and Yes to updating another keeps the window open
    // with the editor and the choice reset and focus on the list.
    EXPECT_EQ(keys(), QStringList{"B-2"});
    EXPECT_TRUE(updateWindow->lblID->text().isEmpty());
    EXPECT_TRUE(editor().txtBox[2]->text().isEmpty());
    EXPECT_FALSE(updateWindow->optDepart[0]->isChecked());
    EXPECT_EQ(focused(), &list());
}

TEST_F(UpdateBookingTest, YesToTheSheetPrintsTheReservationJustUpdated)
{
    insertBooking({.key = "B-1", .pet = "Pip"});
    openUpdate();
    click("B-1");
    // Picks the second client entry, whose key C-2 is then stored with the booking.
    editor().cboBox[0]->setCurrentIndex(booking_testing::kBobEntry);
    boxes.answer(msgbox::vbYes);

    updateWindow->cmdUpdate->click();

    EXPECT_EQ(stored("B-1", "CustID"), "C-2");
    // Reads the words of the profile report's preview, which must name the updated pet and the
    // newly chosen client.
    const QString sheet = previewWords(reports::ReportId::rptProfile);
    EXPECT_TRUE(sheet.contains(QLatin1String("Pet's Name Pip"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QLatin1String("Client: Bob Brown"))) << sheet.toStdString();
    ASSERT_TRUE(updateWindowOpen());
    EXPECT_TRUE(updateWindow->lblID->text().isEmpty());
    EXPECT_EQ(keys(), QStringList{"B-1"});
    // After Yes to the sheet, no "update another" question follows. The window stays open with the
    // choice cleared.
    EXPECT_EQ(boxes.shown().size(), 1U);
}

TEST_F(UpdateBookingTest, AFaultStopsTheUpdateBeforeTheLibrary)
{
    insertBooking({.key = "B-1"});
    openUpdate();
    click("B-1");
    // `txtBox[6]` is Booked By. Text of only spaces counts as empty.
    editor().txtBox[6]->setText(QStringLiteral("   "));
    boxes.answerDefault();

    updateWindow->cmdUpdate->click();

    // The check fails before any write: one box, the stored value unchanged, and the choice kept.
    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, "Enter your name in the \"Booked By\" field! ");
    EXPECT_EQ(stored("B-1", "BookedBy"), "Ann");
    EXPECT_EQ(updateWindow->lblID->text(), QLatin1String("B-1"));
}

TEST_F(UpdateBookingTest, AFailedUpdateIsReportedAndKeepsTheEntriesAndTheChoice)
{
    insertBooking({.key = "B-1"});
    openUpdate();
    click("B-1");
    editor().txtBox[2]->setText(QStringLiteral("Max"));
    // The trigger aborts every update of `tblBookings`, so the write itself fails.
    database.execute("CREATE TRIGGER refuse BEFORE UPDATE ON tblBookings BEGIN SELECT RAISE(ABORT, 'refused'); END");
    boxes.answerDefault().answerDefault();

    updateWindow->cmdUpdate->click();

    ASSERT_EQ(boxes.shown().size(), 2U);
    // The first box is the error report, which names the failing function. The second is the
    // critical NOT-updated notice, whose title starts with a space.
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: UpdateBooking"), std::string::npos);
    EXPECT_EQ(boxes.last().prompt, "Booking Record was NOT Updated! ");
    EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
    EXPECT_EQ(boxes.last().title, " ERROR");
    EXPECT_EQ(stored("B-1", "PetName"), "Rex");
    EXPECT_EQ(updateWindow->lblID->text(), QLatin1String("B-1"));
    EXPECT_EQ(editor().txtBox[2]->text(), QLatin1String("Max"));
}

TEST_F(UpdateBookingTest, DeleteActsOnTheChosenReservationNotTheHighlightedRow)
{
    insertBooking({.key = "B-1"});
    insertBooking({.key = "B-2"});
    insertBooking({.key = "B-3"});
    openUpdate();
    click("B-2");
    // B-2 is chosen by the click; the highlight is then moved to B-1. Delete must remove B-2.
    list().setCurrentItem(list().topLevelItem(0));
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes);

    updateWindow->cmdDelete->click();

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_EQ(boxes.shown()[0].prompt, kLibraryQuestion);
    EXPECT_EQ(boxes.shown()[1].prompt, kDeleted);
    EXPECT_EQ(boxes.shown()[1].style, kQuestion);
    EXPECT_EQ(boxes.shown()[1].title, "Record Removed Successfully");
    // Exactly one of the three rows is gone: the one that was chosen.
    EXPECT_EQ(database.count("tblBookings"), 2);
    ASSERT_TRUE(updateWindowOpen());
    EXPECT_EQ(keys(), (QStringList{"B-1", "B-3"}));
    EXPECT_TRUE(updateWindow->lblID->text().isEmpty());
}

TEST_F(UpdateBookingTest, DeclinedDeleteKeepsTheRowAndTheChoice)
{
    insertBooking({.key = "B-1"});
    openUpdate();
    click("B-1");
    // No to the library's question leaves the record, the list and `lblID` as they were.
    boxes.answer(msgbox::vbNo).answerDefault();

    updateWindow->cmdDelete->click();

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_EQ(boxes.last().prompt, "Booking Reservation Record was NOT Deleted! ");
    EXPECT_EQ(boxes.last().style, kExclamation);
    EXPECT_EQ(boxes.last().title, msgbox::kApplicationTitle);
    EXPECT_EQ(stored("B-1", "BookingID"), "B-1");
    EXPECT_EQ(keys(), QStringList{"B-1"});
    EXPECT_EQ(updateWindow->lblID->text(), QLatin1String("B-1"));
}

TEST_F(UpdateBookingTest, DeletingTheLastAndAskingForAnotherSaysNoneAreLeftAndCloses)
{
    insertBooking({.key = "B-1"});
    openUpdate();
    click("B-1");
    // Yes to delete, Yes to another, then OK on the notice that no records remain, after which the
    // window closes.
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes).answerDefault();

    updateWindow->cmdDelete->click();

    ASSERT_EQ(boxes.shown().size(), 3U);
    EXPECT_EQ(boxes.last().prompt, "No more Booking Reservation records exist! ");
    EXPECT_EQ(boxes.last().style, kExclamation);
    EXPECT_EQ(boxes.last().title, msgbox::kApplicationTitle);
    EXPECT_EQ(database.count("tblBookings"), 0);
    EXPECT_FALSE(updateWindowOpen());
}

TEST_F(UpdateBookingTest, NoToDeletingAnotherClosesTheWindow)
{
    insertBooking({.key = "B-1"});
    insertBooking({.key = "B-2"});
    openUpdate();
    click("B-1");
    // With one record still left, No to deleting another closes the window anyway.
    boxes.answer(msgbox::vbYes).answer(msgbox::vbNo);
    updateWindow->cmdDelete->click();
    EXPECT_EQ(database.count("tblBookings"), 1);
    EXPECT_FALSE(updateWindowOpen());
}

TEST_F(UpdateBookingTest, ClearEmptiesTheEditorAndTheChoiceAndBlackensTheDepartedCaptions)
{
    insertBooking({.key = "B-1", .dayCare = "YES", .fee = 4.0});
    openUpdate();
    click("B-1");
    // Choosing Departed before Clear checks that Clear also resets the departed options and their
    // caption colours.
    updateWindow->optDepart[0]->click();

    updateWindow->cmdCancel->click();

    boarding::BookingEditor& e = editor();
    EXPECT_TRUE(updateWindow->lblID->text().isEmpty());
    EXPECT_EQ(e.cboBox[0]->currentIndex(), -1);
    EXPECT_EQ(e.clientKey(), QString());
    EXPECT_EQ(e.cboBox[2]->currentText(), QString());
    EXPECT_EQ(e.cboBox[3]->currentText(), QString());
    for (const QLineEdit* box : e.txtBox)
        EXPECT_TRUE(box->text().isEmpty());
    for (const QTextEdit* box : e.rtBox)
        EXPECT_TRUE(box->toPlainText().isEmpty());
    for (const QCheckBox* box : e.chkBox)
        EXPECT_FALSE(box->isChecked());
    for (const QCheckBox* box : e.chkAMPM)
        EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(e.optBox[0]->isChecked());
    EXPECT_FALSE(e.optBox[1]->isChecked());
    EXPECT_FALSE(e.txtBox[7]->isVisible());
    EXPECT_FALSE(updateWindow->optDepart[0]->isChecked());
    EXPECT_FALSE(updateWindow->optDepart[1]->isChecked());
    // Both departed options and their frame get black captions after Clear.
    for (const QWidget* caption : {static_cast<QWidget*>(updateWindow->optDepart[0]),
                                   static_cast<QWidget*>(updateWindow->optDepart[1]),
                                   static_cast<QWidget*>(updateWindow->fraDeparted)})
        EXPECT_EQ(kit::captionColour(caption), QColor(Qt::black));
    EXPECT_EQ(e.datBox[0]->date(), QDate::currentDate());
    EXPECT_EQ(e.datBox[1]->date(), QDate::currentDate().addDays(1));
    EXPECT_EQ(keys(), QStringList{"B-1"});
    // Clear leaves the list loaded, highlights its first row and puts focus on the list.
    EXPECT_EQ(list().currentItem(), list().topLevelItem(0));
    EXPECT_EQ(focused(), &list());
}

// The windows make their library objects as the program does, over the test's folder.
using BoardingCatalog = window_testing::WindowTest;

TEST_F(BoardingCatalog, TheMainWindowOpensEachWindowByItsName)
{
    const char* names[] = {"frmUpdateBooking", "frmBookings", "frmAddKennels", "frmArrivalsToday",
                           "frmArrivals10Days", "frmArrivals30Days"};
    // Opens each window from its class name as text. Every name must be recognised and yield an
    // instance that `find` then locates.
    for (const char* name : names)
        EXPECT_TRUE(kit::openWindow(windows, QString::fromLatin1(name))) << name;
    EXPECT_NE(windows.find<frmUpdateBooking>(), nullptr);
    EXPECT_NE(windows.find<frmBookings>(), nullptr);
    EXPECT_NE(windows.find<frmAddKennels>(), nullptr);
    EXPECT_NE(windows.find<frmArrivalsToday>(), nullptr);
    EXPECT_NE(windows.find<frmArrivals10Days>(), nullptr);
    EXPECT_NE(windows.find<frmArrivals30Days>(), nullptr);
}

TEST_F(UpdateBookingTest, ARowWithoutADateClearsThePickerAndUpdateAsksForIt)
{
    insertBooking({.key = "B-1"});
    insertBooking({.key = "B-2"});
    // Only B-2 loses its arrival date, so clicking B-1 first proves that a later click clears a
    // date the picker already held.
    database.execute("UPDATE tblBookings SET ArriveDate = NULL WHERE BookingID = 'B-2'");
    openUpdate();
    click("B-1");
    ASSERT_TRUE(kit::hasDate(editor().datBox[0]));

    click("B-2");
    EXPECT_FALSE(kit::hasDate(editor().datBox[0]));
    // The cleared picker shows a single space.
    EXPECT_EQ(editor().datBox[0]->text(), QLatin1String(" "));
    boxes.answerDefault();

    updateWindow->cmdUpdate->click();

    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, "Enter the expected Arrival Date! ");
    // Update stops at the missing date, focuses that picker and writes nothing; the stored NULL
    // reads back as empty text.
    EXPECT_EQ(focused(), editor().datBox[0]);
    EXPECT_EQ(stored("B-2", "ArriveDate"), "");
}
