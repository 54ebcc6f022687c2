// The open-reservation list of the update window: what it holds and in which
// order, its columns, the header sort, and the copy of a row into the editor by
// a click or by Enter, with the Departed choice and its colours.

#include "app/boarding/BookingRowCopy.h"
#include "app/boarding/OpenBookingList.h"
#include "app/kit/WindowLook.h"
#include "tests/app/boarding/BookingListTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using booking_testing::BookingListTest;
using booking_testing::StoredBooking;
namespace b = boarding;

namespace {

// Formats a date as the list's date cells are compared: the system locale's short format, counted
// in days from today like insertBooking's offsets.
QString shortDate(int daysFromToday)
{
    return QLocale::system().toString(QDate::currentDate().addDays(daysFromToday), QLocale::ShortFormat);
}

// Fixture over the update window's open-reservation list. Each test inserts rows before
// openUpdate, or reloads afterwards with FillBookingList.
class OpenBookingListTest : public BookingListTest {
protected:
    b::OpenBookingList& list() const { return *updateWindow->lvBookings; }
    // Both helpers find the row by its key text, so tests address rows by BookingID whatever the
    // current sort.
    void click(const char* key) { clickRow(&list(), QString::fromLatin1(key)); }
    void enter(const char* key) { pressInList(&list(), QString::fromLatin1(key), Qt::Key_Return); }
};

}  // namespace

TEST_F(OpenBookingListTest, TheListHoldsTheReservationsNotDepartedByClientThenKeyAsText)
{
    // B-9 and B-10 belong to Jane, and B-3 and B-12 to Bob.
    insertBooking({.key = "B-9"});
    insertBooking({.key = "B-10"});
    insertBooking({.key = "B-3", .client = booking_testing::kBob, .custId = "C-2"});
    insertBooking({.key = "B-12", .client = booking_testing::kBob, .custId = "C-2"});
    insertBooking({.key = "B-5", .departed = "YES"});
    openUpdate();

    // Keys compare as text, so B-12 comes before B-3 and B-10 before B-9, because '1' precedes '3'
    // and '9'. B-5 is absent because it is stored as departed.
    EXPECT_EQ(columnTexts(&list(), b::colControl), (QStringList{"B-12", "B-3", "B-10", "B-9"}));
    EXPECT_EQ(columnTexts(&list(), b::colClient),
              (QStringList{"Bob Brown", "Bob Brown", "Jane Smith", "Jane Smith"}));
    EXPECT_EQ(columnTexts(&list(), b::colDeparted), (QStringList{"NO", "NO", "NO", "NO"}));
    // The first item's key, as keyOf reads it, is the BookingID of the first row shown.
    EXPECT_EQ(kit::ReportList::keyOf(list().topLevelItem(0)), QLatin1String("B-12"));
}

TEST_F(OpenBookingListTest, TheColumnsHaveTheirHeadersWidthsAndAlignments)
{
    openUpdate();
    struct Column {
        const char* header;
        int widthTwips;
        char align;  // l, c, r
    };
    // Widths are given in twips. They are checked in pixels at 15 twips each, rounded to the
    // nearest: 1000 gives (1000 + 7) / 15 = 67, 1440 gives 96 and 800 gives 53.
    const Column columns[] = {
        {"Control", 1000, 'l'},     {"Day Care", 1000, 'c'},     {"Client", 3000, 'l'},
        {"Pet Name", 2000, 'l'},    {"Type", 1440, 'l'},         {"Breed", 1440, 'l'},
        {"Sex", 800, 'l'},          {"Age", 800, 'c'},           {"Veterinarian", 1440, 'l'},
        {"Vacs", 800, 'c'},         {"Rabies", 800, 'c'},        {"Parvo", 800, 'c'},
        {"Distemper", 800, 'c'},    {"Bordetella", 800, 'c'},    {"Heart Worm", 800, 'c'},
        {"Dewormed", 800, 'c'},     {"Agressive / Animals", 800, 'c'}, {"Agressive / People", 800, 'c'},
        {"Bites", 800, 'c'},        {"Hyper", 800, 'c'},         {"Shy", 800, 'c'},
        {"Likes Attention", 800, 'c'}, {"Friendly", 800, 'c'},   {"Seperate", 800, 'c'},
        {"Arrive", 1440, 'l'},      {"Time", 800, 'l'},          {"Depart", 1440, 'l'},
        {"Time", 800, 'l'},         {"Cage", 800, 'l'},          {"Medication", 1440, 'l'},
        {"Feed", 1440, 'l'},        {"By", 1000, 'l'},           {"Notes", 1440, 'l'},
        {"D C Fee", 1000, 'r'},     {"Departed", 800, 'c'},
    };
    // The count is asserted first, so columns[i] in the loop never reads past the table.
    ASSERT_EQ(list().columnCount(), static_cast<int>(std::size(columns)));
    // A row is needed to read the cells' alignment, and FillBookingList reloads the list to show
    // it.
    insertBooking({.key = "B-1"});
    updateWindow->FillBookingList();
    const QTreeWidgetItem* row = list().topLevelItem(0);
    for (int i = 0; i < list().columnCount(); ++i) {
        SCOPED_TRACE(columns[i].header);
        EXPECT_EQ(list().headerItem()->text(i), QLatin1String(columns[i].header));
        EXPECT_EQ(list().header()->sectionSize(i), (columns[i].widthTwips + 7) / 15);
        const Qt::Alignment expected = columns[i].align == 'c'   ? Qt::AlignHCenter
                                       : columns[i].align == 'r' ? Qt::AlignRight
                                                                 : Qt::AlignLeft;
        // Only the horizontal bits are compared, so any vertical alignment the cells carry does
        // not matter.
        EXPECT_EQ(Qt::Alignment(row->textAlignment(i)) & Qt::AlignHorizontal_Mask, expected);
    }
}

TEST_F(OpenBookingListTest, EachCellIsItsFieldAsText)
{
    insertBooking({.key = "B-1", .age = 11, .arriveInDays = 2, .departInDays = 9, .dayCare = "YES", .fee = 12.5});
    insertBooking({.key = "B-2", .dayCare = "YES", .fee = std::nullopt});
    insertBooking({.key = "B-3", .fee = 0.0});
    openUpdate();

    // All three rows share one client, so key order puts B-1 first, B-2 second and B-3 third.
    const QTreeWidgetItem* row = list().topLevelItem(0);
    // Values that B-1 leaves unset come from insertBooking's fixed texts, such as 'Half a pill'
    // and 'Ann'. The fee shows two decimals: 12.5 reads 12.50.
    const std::pair<int, QString> cells[] = {
        {b::colDayCare, "YES"},      {b::colPetName, "Rex"},       {b::colType, "Large Dog"},
        {b::colSex, "Female"},       {b::colAge, "11"},            {b::colVet, "Dr Ames"},
        {b::colVacs, "YES"},         {b::colRabies, "YES"},        {b::colParvo, "NO"},
        {b::colDewormed, "NO"},      {b::colAgvAnimals, "YES"},    {b::colSeperate, "NO"},
        {b::colArrive, shortDate(2)}, {b::colArriveTime, "8:30 AM"}, {b::colDepart, shortDate(9)},
        {b::colDepartTime, "5:30 PM"}, {b::colCage, "R-3"},        {b::colMedication, "Half a pill"},
        {b::colFeed, "Two cups"},    {b::colBy, "Ann"},            {b::colNotes, "Afraid of thunder"},
        {b::colFee, "12.50"},        {b::colDeparted, "NO"},
    };
    for (const auto& [column, text] : cells)
        EXPECT_EQ(row->text(column), text) << list().headerItem()->text(column).toStdString();
    // A Null fee shows an empty cell while a zero fee shows 0.00, so the two stay apart.
    EXPECT_EQ(list().topLevelItem(1)->text(b::colFee), QString());
    EXPECT_EQ(list().topLevelItem(2)->text(b::colFee), QLatin1String("0.00"));
}

TEST_F(OpenBookingListTest, TheFirstHeaderClickSortsDescendingAndEveryClickFlipsTheDirection)
{
    insertBooking({.key = "B-1", .pet = "Max", .age = 9});
    insertBooking({.key = "B-2", .client = booking_testing::kBob, .custId = "C-2", .pet = "Abby", .age = 10});
    insertBooking({.key = "B-3", .client = "Cy Dunn", .custId = "C-9", .pet = "Zoe", .age = 4});
    openUpdate();

    struct Click {
        int column;
        QStringList texts;
    };
    // The direction is shared by all columns and flips on each click. Client goes descending, then
    // Pet Name ascending, then descending again, then Age ascending, where as text '10' precedes
    // '4' and '9'.
    const Click clicks[] = {
        {b::colClient, {"Jane Smith", "Cy Dunn", "Bob Brown"}},
        {b::colPetName, {"Abby", "Max", "Zoe"}},
        {b::colPetName, {"Zoe", "Max", "Abby"}},
        {b::colAge, {"10", "4", "9"}},  // ascending, as text
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.column);
        clickHeader(&list(), c.column);
        EXPECT_EQ(columnTexts(&list(), c.column), c.texts);
    }
    // A reload comes in the library's order and keeps the direction for the next click.
    updateWindow->FillBookingList();
    // The reload returns to client order, Bob Brown, Cy Dunn and Jane Smith, so no header sort
    // survives it.
    EXPECT_EQ(columnTexts(&list(), b::colControl), (QStringList{"B-2", "B-3", "B-1"}));
    // The last direction used was ascending, so this click sorts Age descending as text: '9', '4',
    // '10'.
    clickHeader(&list(), b::colAge);
    EXPECT_EQ(columnTexts(&list(), b::colAge), (QStringList{"9", "4", "10"}));
    // Header clicks choose no reservation, so the ID label stays empty.
    EXPECT_TRUE(updateWindow->lblID->text().isEmpty());
}

TEST_F(OpenBookingListTest, AClickCopiesEveryFieldChoosesTheReservationAndSelectsThePetName)
{
    insertBooking({.key = "B-7", .client = booking_testing::kBob, .custId = "C-2", .pet = "Pip", .type = "Cat",
                   .breed = "Manx", .sex = "Male", .age = 12, .vet = "Dr Vale", .vacs = "NO", .arriveInDays = 2,
                   .arriveTime = "10:30 AM", .departInDays = 6, .departTime = "4 PM", .dayCare = "YES", .fee = 7.25,
                   .runCage = "Kennel 12"});
    openUpdate();
    b::BookingEditor& e = editor();

    click("B-7");

    // The ID label takes the chosen reservation's key, and day care YES checks optBox[0].
    EXPECT_EQ(updateWindow->lblID->text(), QLatin1String("B-7"));
    EXPECT_TRUE(e.optBox[0]->isChecked());
    // Day care YES also shows the fee box, holding the stored 7.25.
    EXPECT_TRUE(e.txtBox[7]->isVisible());
    EXPECT_EQ(e.txtBox[7]->text(), QLatin1String("7.25"));
    EXPECT_EQ(e.cboBox[0]->currentText(), QLatin1String("Bob Brown"));
    // The client key follows the chosen entry, C-2 for Bob Brown.
    EXPECT_EQ(e.clientKey(), QLatin1String("C-2"));
    EXPECT_EQ(e.txtBox[2]->text(), QLatin1String("Pip"));
    EXPECT_EQ(e.cboBox[3]->currentText(), QLatin1String("Cat"));
    EXPECT_EQ(e.txtBox[0]->text(), QLatin1String("Manx"));
    EXPECT_EQ(e.cboBox[1]->currentText(), QLatin1String("Male"));
    EXPECT_EQ(e.txtBox[1]->text(), QLatin1String("12"));
    // Dr Vale is not among the vets SetUp stores, yet the box shows the stored text.
    EXPECT_EQ(e.cboBox[2]->currentText(), QLatin1String("Dr Vale"));  // not in the list
    // Vacs NO clears chkBox[8] and checks chkBox[9], the two halves of one YES/NO pair.
    EXPECT_FALSE(e.chkBox[8]->isChecked());
    EXPECT_TRUE(e.chkBox[9]->isChecked());
    // These mirror insertBooking's fixed texts for AgvAnimals through Seperate, in column order:
    // YES, NO, NO, YES, NO, NO, YES, NO.
    const bool behaviour[8] = {true, false, false, true, false, false, true, false};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(e.chkBox[i]->isChecked(), behaviour[i]) << i;
    // Rabies, Parvo, Distemper, Bordetella, Heartworm and Fecal are stored as YES, NO, YES, NO,
    // YES, NO.
    const bool medical[6] = {true, false, true, false, true, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(e.vacBox[i]->isChecked(), medical[i]) << i;
    EXPECT_EQ(e.rtBox[0]->toPlainText(), QLatin1String("Half a pill"));
    EXPECT_EQ(e.rtBox[1]->toPlainText(), QLatin1String("Two cups"));
    EXPECT_EQ(e.txtBox[6]->text(), QLatin1String("Ann"));
    EXPECT_EQ(e.rtBox[2]->toPlainText(), QLatin1String("Afraid of thunder"));
    EXPECT_EQ(e.txtBox[5]->text(), QLatin1String("Kennel 12"));
    EXPECT_EQ(e.datBox[0]->date(), QDate::currentDate().addDays(2));
    // The stored '10:30 AM' leaves '10:30' in the arrival box and checks its AM box, chkAMPM[0].
    EXPECT_EQ(e.txtBox[3]->text(), QLatin1String("10:30"));
    EXPECT_TRUE(e.chkAMPM[0]->isChecked());
    EXPECT_FALSE(e.chkAMPM[1]->isChecked());
    // The stored '4 PM' leaves '4 ' with its space and checks the departure PM box, chkAMPM[3].
    EXPECT_EQ(e.txtBox[4]->text(), QLatin1String("4 "));
    EXPECT_FALSE(e.chkAMPM[2]->isChecked());
    EXPECT_TRUE(e.chkAMPM[3]->isChecked());
    EXPECT_EQ(e.datBox[1]->date(), QDate::currentDate().addDays(6));
    // Departed NO checks optDepart[1] and leaves optDepart[0] clear.
    EXPECT_TRUE(updateWindow->optDepart[1]->isChecked());
    EXPECT_FALSE(updateWindow->optDepart[0]->isChecked());
    // After a click, the focus ends in the pet name with its whole text selected.
    EXPECT_EQ(focused(), e.txtBox[2]);
    EXPECT_EQ(e.txtBox[2]->selectedText(), QLatin1String("Pip"));
}

TEST(TimePart, ClickDropsTheLastTwoCharactersEnterTakesFiveOrTwo)
{
    struct Case {
        const char* stored;
        const char* click;
        const char* enter;
    };
    // Click keeps all but the last two characters, so '8' leaves nothing. Enter keeps five
    // characters for the times with a colon and two for the others: '8:30 AM' gives '8:30 ' and
    // '10 PM' gives '10'.
    const Case cases[] = {
        {"10:30 AM", "10:30 ", "10:30"}, {"8:30 AM", "8:30 ", "8:30 "}, {"10 PM", "10 ", "10"},
        {"8 AM", "8 ", "8 "},            {"12:00 PM", "12:00 ", "12:00"}, {"", "", ""},
        {"8", "", "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(b::timePart(QString::fromLatin1(c.stored), b::TimeCut::Click), QLatin1String(c.click));
        EXPECT_EQ(b::timePart(QString::fromLatin1(c.stored), b::TimeCut::Enter), QLatin1String(c.enter));
    }
}

TEST_F(OpenBookingListTest, EnterCopiesWithItsOwnTimeCutAndMovesNoFocusItself)
{
    insertBooking({.key = "B-1", .arriveTime = "10 PM", .departTime = "8 AM", .dayCare = "YES", .fee = 5.0});
    insertBooking({.key = "B-2", .arriveTime = "10:30 AM"});
    openUpdate();
    b::BookingEditor& e = editor();

    enter("B-1");
    EXPECT_EQ(updateWindow->lblID->text(), QLatin1String("B-1"));
    // Enter cuts '10 PM' to '10' and checks arrival PM, chkAMPM[1]. '8 AM' becomes '8 ' and checks
    // departure AM, chkAMPM[2].
    EXPECT_EQ(e.txtBox[3]->text(), QLatin1String("10"));
    EXPECT_FALSE(e.chkAMPM[0]->isChecked());
    EXPECT_TRUE(e.chkAMPM[1]->isChecked());
    EXPECT_EQ(e.txtBox[4]->text(), QLatin1String("8 "));
    EXPECT_TRUE(e.chkAMPM[2]->isChecked());
    // With day care YES, the focus stays in the list after Enter.
    EXPECT_EQ(focused(), &list());

    // Day care NO moves the focus to the medication through that option's own handler.
    enter("B-2");
    // '10:30 AM' has a colon, so Enter keeps its five characters.
    EXPECT_EQ(e.txtBox[3]->text(), QLatin1String("10:30"));
    EXPECT_TRUE(e.chkAMPM[0]->isChecked());
    EXPECT_FALSE(e.chkAMPM[1]->isChecked());
    EXPECT_TRUE(e.optBox[1]->isChecked());
    EXPECT_EQ(focused(), e.rtBox[0]);
}

TEST_F(OpenBookingListTest, ClicksAndKeysThatChooseNoRowChangeNothing)
{
    openUpdate();
    b::BookingEditor& e = editor();
    // An empty list: a click and Enter copy nothing.
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    // The list needs the focus for Return to reach it.
    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_TRUE(updateWindow->lblID->text().isEmpty());
    EXPECT_TRUE(e.txtBox[2]->text().isEmpty());

    insertBooking({.key = "B-1"});
    insertBooking({.key = "B-2", .pet = "Max"});
    updateWindow->FillBookingList();
    click("B-1");
    // A letter, and arrows that move the highlight, copy nothing until Enter.
    pressInList(&list(), QStringLiteral("B-1"), Qt::Key_M);
    // Down makes B-2 the current item, while the editor keeps B-1's copy.
    QTest::keyClick(&list(), Qt::Key_Down);
    EXPECT_EQ(kit::ReportList::keyOf(list().currentItem()), QLatin1String("B-2"));
    EXPECT_EQ(updateWindow->lblID->text(), QLatin1String("B-1"));
    EXPECT_EQ(e.txtBox[2]->text(), QLatin1String("Rex"));
}

TEST_F(OpenBookingListTest, AFlagCellThatIsNeitherValueLeavesItsPairClear)
{
    struct Case {
        const char* what;
        StoredBooking odd;
    };
    // Each case breaks exactly one cell of B-2 and keeps every other default.
    const Case cases[] = {
        {"vaccinations empty", {.key = "B-2", .vacs = ""}},
        {"vaccinations in small letters", {.key = "B-2", .vacs = "yes"}},
        {"arrival without AM or PM", {.key = "B-2", .arriveTime = "10:30"}},
        {"departure in small letters", {.key = "B-2", .departTime = "5:30 pm"}},
        {"day care empty", {.key = "B-2", .dayCare = ""}},
        {"day care in small letters", {.key = "B-2", .dayCare = "yes"}},
    };
    // B-1 has day care YES and a fee, so clicking it first puts values in the fee box and in
    // optBox[0].
    insertBooking({.key = "B-1", .dayCare = "YES", .fee = 3.0});
    openUpdate();
    b::BookingEditor& e = editor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        insertBooking(c.odd);
        updateWindow->FillBookingList();
        // B-1 is copied before B-2, so every check below shows what B-2's copy clears or leaves
        // clear.
        click("B-1");
        click("B-2");

        const StoredBooking& odd = c.odd;
        // A box of a pair is checked only when its cell holds exactly its value, so '' and 'yes'
        // leave both boxes clear. The time cases work the same way with the exact default times.
        EXPECT_EQ(e.chkBox[8]->isChecked(), odd.vacs == "YES");
        EXPECT_EQ(e.chkBox[9]->isChecked(), odd.vacs == "NO");
        EXPECT_EQ(e.chkAMPM[0]->isChecked(), odd.arriveTime == "8:30 AM");
        // chkAMPM[1] and chkAMPM[2] stay clear in every case, because no case stores arrival PM or
        // departure AM.
        EXPECT_FALSE(e.chkAMPM[1]->isChecked());
        EXPECT_FALSE(e.chkAMPM[2]->isChecked());
        EXPECT_EQ(e.chkAMPM[3]->isChecked(), odd.departTime == "5:30 PM");
        EXPECT_FALSE(e.optBox[0]->isChecked());
        EXPECT_EQ(e.optBox[1]->isChecked(), odd.dayCare == "NO");
        // The fee box B-1 filled is hidden and emptied unless day care reads exactly YES.
        EXPECT_FALSE(e.txtBox[7]->isVisible());
        EXPECT_TRUE(e.txtBox[7]->text().isEmpty());
        EXPECT_TRUE(updateWindow->optDepart[1]->isChecked());
        // Removing B-2 lets the next case insert its own B-2.
        database.execute("DELETE FROM tblBookings WHERE BookingID = 'B-2'");
    }
}

TEST_F(OpenBookingListTest, DayCareYesWithAnEmptyFeeCellShowsTheFeeBoxEmpty)
{
    insertBooking({.key = "B-1", .dayCare = "YES", .fee = std::nullopt});
    openUpdate();
    click("B-1");
    EXPECT_TRUE(editor().optBox[0]->isChecked());
    // A Null fee still shows the fee label and box, because day care reads YES.
    EXPECT_TRUE(editor().lblFee->isVisible());
    EXPECT_TRUE(editor().txtBox[7]->isVisible());
    EXPECT_EQ(editor().txtBox[7]->text(), QString());
}

TEST_F(OpenBookingListTest, AClientNoLongerOnRecordLeavesTheClientListWithoutAChoice)
{
    insertBooking({.key = "B-1"});
    insertBooking({.key = "B-2", .client = "Gone Away", .custId = "C-77"});
    openUpdate();
    // B-1 chooses Jane first, so the index of -1 shows that B-2's copy removed that choice.
    click("B-1");
    click("B-2");
    EXPECT_EQ(editor().cboBox[0]->currentIndex(), -1);
    EXPECT_EQ(editor().clientKey(), QString());
}

TEST_F(OpenBookingListTest, TheDepartedChoiceColoursItsCaptions)
{
    insertBooking({.key = "B-1"});
    openUpdate();
    QRadioButton* const* opt = updateWindow->optDepart;
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    const QColor black(Qt::black);
    // Before any choice, neither option is checked and both captions are blue.
    EXPECT_FALSE(opt[0]->isChecked());
    EXPECT_FALSE(opt[1]->isChecked());
    EXPECT_EQ(updateWindow->fraDeparted->title(), QLatin1String("[ Departed ]"));
    EXPECT_EQ(kit::captionColour(opt[0]), blue);
    EXPECT_EQ(kit::captionColour(opt[1]), blue);

    // Choosing YES turns its own caption red and leaves the frame caption blue.
    opt[0]->click();
    EXPECT_EQ(kit::captionColour(opt[0]), red);
    EXPECT_EQ(kit::captionColour(updateWindow->fraDeparted), blue);

    // Choosing NO turns the YES caption and the frame caption black, and leaves NO blue.
    opt[1]->click();
    EXPECT_EQ(kit::captionColour(opt[0]), black);
    EXPECT_EQ(kit::captionColour(updateWindow->fraDeparted), black);
    EXPECT_EQ(kit::captionColour(opt[1]), blue);

    // The chosen option taking the focus colours its YES caption only.
    kit::paintText(updateWindow->fraDeparted, blue);
    opt[0]->setChecked(true);
    kit::paintText(opt[0], black);
    kit::paintText(updateWindow->fraDeparted, black);
    // Focus changes reach widgets only in an active window, so the area is activated and the wait
    // makes sure of it.
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    opt[0]->setFocus();
    EXPECT_EQ(kit::captionColour(opt[0]), red);
    EXPECT_EQ(kit::captionColour(updateWindow->fraDeparted), black);
}
