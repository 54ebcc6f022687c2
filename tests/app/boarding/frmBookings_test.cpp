// The advance bookings window: the bookings it lists, the labels a click fills,
// the header sort, and Delete with the library's confirmation.

#include "app/boarding/frmBookings.h"
#include "app/kit/ReportList.h"
#include "tests/app/boarding/BookingListTesting.h"

#include <QLabel>
#include <QDate>
#include <QLocale>
#include <QPushButton>

using booking_testing::BookingListTest;

namespace {

// Compared character for character with the second box's prompt, including both CR LF pairs.
const char* const kDeletedAsk = "Booking Record Deleted! \r\n\r\nDo you want to delete another Booking record? ";

// `window` is set by `open()`, so every helper below needs `open()` to have run first.
class AdvanceBookingsTest : public BookingListTest {
protected:
    frmBookings* open()
    {
        window = WindowTest::open<frmBookings>();
        return window;
    }
    bool windowOpen()
    {
        return isOpen<frmBookings>();
    }
    // Column 0 holds the booking numbers, so this gives the row keys in display order.
    QStringList keys() const { return columnTexts(window->lvBookings, 0); }
    // Reads the `lblData` labels in index order. The checks below show five of them: key, client,
    // arrival date, arrival time, pet name.
    QStringList labels() const
    {
        QStringList texts;
        for (const QLabel* label : window->lblData)
            texts.append(label->text());
        return texts;
    }
    // Selects the row whose column 0 text equals the key, the same way a user click would.
    void click(const char* key) { clickRow(window->lvBookings, QString::fromLatin1(key)); }

    frmBookings* window = nullptr;
};

}  // namespace

TEST_F(AdvanceBookingsTest, TheListHoldsTheBookingsArrivingFromThisMomentYesterday)
{
    // B-1 arrived two days ago and is left out. B-2 is marked departed and is still listed, so the
    // departed flag does not filter this list.
    insertBooking({.key = "B-1", .arriveInDays = -2});
    insertBooking({.key = "B-2", .client = booking_testing::kBob, .custId = "C-2", .arriveInDays = 1,
                   .departed = "YES"});
    // An empty run/cage shows as an empty last cell rather than dropping the row.
    insertBooking({.key = "B-3", .arriveInDays = 4, .runCage = ""});
    open();

    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(".2   Delete Current Boarding Reservations")));
    const char* headers[] = {"Booking No.", "Client", "Arrive On", "Time", "Depart On", "Time",
                             "Pet Name", "Breed", "Gender", "Type", "Run/Cage"};
    ASSERT_EQ(window->lvBookings->columnCount(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(window->lvBookings->headerItem()->text(i), QLatin1String(headers[i]));
    EXPECT_EQ(keys(), (QStringList{"B-2", "B-3"}));
    const QTreeWidgetItem* row = window->lvBookings->topLevelItem(1);
    const QLocale locale = QLocale::system();
    // Dates use the system locale's short format. The departure date and the two times come from
    // `insertBooking`'s defaults, and the departure date here is arrival minus one day (today + 3
    // against today + 4).
    const QStringList cells{"B-3", "Jane Smith", locale.toString(QDate::currentDate().addDays(4), QLocale::ShortFormat),
                            "8:30 AM", locale.toString(QDate::currentDate().addDays(3), QLocale::ShortFormat),
                            "5:30 PM", "Rex", "Beagle", "Female", "Large Dog", ""};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(row->text(i), cells[i]) << headers[i];
    // Straight after loading, the fifth label holds a single space, whereas Cancel (below) leaves
    // it empty.
    EXPECT_EQ(labels(), (QStringList{"", "", "", "", " "}));
}

TEST_F(AdvanceBookingsTest, AClickShowsTheRowAndHeaderClicksFlipOneDirection)
{
    insertBooking({.key = "B-1", .pet = "Abby", .arriveTime = "9 AM"});
    insertBooking({.key = "B-2", .client = booking_testing::kBob, .custId = "C-2", .pet = "Zoe"});
    open();
    click("B-1");
    const QString arrival = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    EXPECT_EQ(labels(), (QStringList{"B-1", "Jane Smith", arrival, "9 AM", "Abby"}));

    // Column 6 is Pet Name. The first click sorts descending (Zoe before Abby), the second
    // ascending, and a click on column 0 sorts descending again. The direction flips on every
    // header click whatever the column.
    clickHeader(window->lvBookings, 6);
    EXPECT_EQ(keys(), (QStringList{"B-2", "B-1"}));
    clickHeader(window->lvBookings, 6);
    EXPECT_EQ(keys(), (QStringList{"B-1", "B-2"}));
    clickHeader(window->lvBookings, 0);
    EXPECT_EQ(keys(), (QStringList{"B-2", "B-1"}));

    // Cancel empties all five labels but keeps the current sort order of the list.
    window->cmdCancel->click();
    EXPECT_EQ(labels(), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(keys(), (QStringList{"B-2", "B-1"}));
}

TEST_F(AdvanceBookingsTest, DeleteWithNothingChosenDoesNothing)
{
    insertBooking({.key = "B-1"});
    open();
    // Only highlighting a row does not count as choosing it. A click followed by Cancel also
    // leaves nothing chosen, so both Delete clicks show no box.
    window->lvBookings->setCurrentItem(window->lvBookings->topLevelItem(0));
    window->cmdDelete->click();
    click("B-1");
    window->cmdCancel->click();
    window->cmdDelete->click();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(database.count("tblBookings"), 1);
    EXPECT_TRUE(windowOpen());
}

TEST_F(AdvanceBookingsTest, DeleteThenYesRemovesTheChosenRowAndAsksToDeleteAnother)
{
    insertBooking({.key = "B-1"});
    insertBooking({.key = "B-2", .client = booking_testing::kBob, .custId = "C-2"});
    open();
    click("B-1");
    // Both the clicked key and the highlighted row are B-1 here, so this test does not separate
    // the two.
    window->lvBookings->setCurrentItem(window->lvBookings->topLevelItem(0));
    // The first Yes answers the warning titled "** WARNING **"; the second answers the
    // delete-another question.
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes);

    window->cmdDelete->click();

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_EQ(boxes.shown()[0].title, "** WARNING **");
    EXPECT_EQ(boxes.last().prompt, kDeletedAsk);
    EXPECT_EQ(boxes.last().style, msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2);
    EXPECT_EQ(boxes.last().title, "Record Removed Successfully");
    EXPECT_EQ(database.count("tblBookings"), 1);
    ASSERT_TRUE(windowOpen());
    EXPECT_EQ(keys(), QStringList{"B-2"});
    // After deleting, the list reloads without B-1 and the labels are emptied, so nothing is
    // chosen.
    EXPECT_EQ(labels(), (QStringList{"", "", "", "", ""}));

    // The last one: the list empties, the window stays, and nothing says so.
    click("B-2");
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes);
    window->cmdDelete->click();
    // Exactly two more boxes: no extra message says the list is now empty.
    EXPECT_EQ(boxes.shown().size(), 4U);
    ASSERT_TRUE(windowOpen());
    EXPECT_EQ(window->lvBookings->topLevelItemCount(), 0);
}

TEST_F(AdvanceBookingsTest, DeleteAnsweredNoKeepsTheBookingAndNoToAnotherCloses)
{
    insertBooking({.key = "B-1"});
    open();
    click("B-1");
    // No to the warning shows the NOT-deleted notice, which takes the default answer. The row and
    // the labels keep B-1.
    boxes.answer(msgbox::vbNo).answerDefault();
    window->cmdDelete->click();

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_EQ(boxes.last().prompt, "Booking Record was NOT Deleted! ");
    EXPECT_EQ(boxes.last().style, msgbox::vbExclamation + msgbox::vbOKOnly);
    EXPECT_EQ(keys(), QStringList{"B-1"});
    EXPECT_EQ(window->lblData[0]->text(), QLatin1String("B-1"));

    // Yes deletes the record, and No to deleting another closes the window.
    boxes.answer(msgbox::vbYes).answer(msgbox::vbNo);
    window->cmdDelete->click();
    EXPECT_EQ(database.count("tblBookings"), 0);
    EXPECT_FALSE(windowOpen());
}
