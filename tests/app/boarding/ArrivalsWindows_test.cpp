// The three arrivals windows: each lists its period's arrivals and previews
// its arrival schedule; the list takes no clicks.

#include "app/boarding/frmArrivals10Days.h"
#include "app/boarding/frmArrivals30Days.h"
#include "app/boarding/frmArrivalsToday.h"
#include "app/kit/ReportList.h"
#include "tests/app/boarding/BookingListTesting.h"

#include <QLabel>
#include <QPushButton>

using booking_testing::BookingListTest;

namespace {

// Bookings arrive today, in 5 days, in 20 days and 3 days ago. The expected keys below pick from
// the first three; the past one belongs to no window.
class ArrivalsWindowsTest : public BookingListTest {
protected:
    void SetUp() override
    {
        BookingListTest::SetUp();
        insertBooking({.key = "B-1", .pet = "Today", .arriveInDays = 0});
        insertBooking({.key = "B-2", .pet = "Soon", .arriveInDays = 5});
        insertBooking({.key = "B-3", .pet = "Later", .arriveInDays = 20});
        insertBooking({.key = "B-4", .pet = "Past", .arriveInDays = -3});
    }

    using WindowTest::open;
};

// Expected title ending, header label text, sorted row keys, report shown by the Report button,
// and whether the background is white.
struct Member {
    const char* ownText;
    const char* title;
    QStringList keys;
    reports::ReportId report;
    bool white;
};

// Keys are sorted before the comparison, so only which rows are listed matters, not their order.
void expectWindow(boarding::ArrivalsWindow* window, const Member& member)
{
    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(member.ownText)));
    EXPECT_EQ(window->Label1->text(), QLatin1String(member.title));
    QStringList keys;
    for (int i = 0; i < window->lvBookings->topLevelItemCount(); ++i)
        keys.append(window->lvBookings->topLevelItem(i)->text(0));
    keys.sort();
    EXPECT_EQ(keys, member.keys);
    EXPECT_EQ(window->lvBookings->headerItem()->text(0), QLatin1String("Control"));
    EXPECT_EQ(window->cmrPrintReport->text(), QLatin1String("&Report"));
    EXPECT_EQ(window->cmdExit->text(), QLatin1String("e&Xit"));
    // Of the three windows, only the today window has a background other than white.
    EXPECT_EQ(window->palette().color(QPalette::Window) == QColor(Qt::white), member.white);
}

}  // namespace

TEST_F(ArrivalsWindowsTest, EachWindowListsItsPeriodAndPreviewsItsSchedule)
{
    const Member members[] = {
        {".2   Arrivals Today", "Arrivals  Scheduled  For  Today", {"B-1"}, reports::ReportId::rptArrivalsToday, false},
        {".2   Arrivals Next 10 Days", "Arrivals  Scheduled  Next  10 Days", {"B-1", "B-2"},
         reports::ReportId::rptArrivals10Days, true},
        {".2   Arrivals Next 30 Days", "Arrivals  Scheduled  Next  30 Days", {"B-1", "B-2", "B-3"},
         reports::ReportId::rptArrivals30Days, true},
    };
    // All three windows are open at once, so each one's list and report are checked while the
    // others are open.
    boarding::ArrivalsWindow* opened[] = {open<frmArrivalsToday>(), open<frmArrivals10Days>(),
                                          open<frmArrivals30Days>()};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(members[i].ownText);
        expectWindow(opened[i], members[i]);
        // A click on a row or a header changes nothing.
        clickHeader(opened[i]->lvBookings, 6);
        clickRow(opened[i]->lvBookings, QStringLiteral("B-1"));
        EXPECT_EQ(opened[i]->lvBookings->topLevelItem(0)->text(0), QLatin1String("B-1"));

        opened[i]->cmrPrintReport->click();
        const QString words = previewWords(members[i].report);
        // The pet named "Today" arrives within every period, and "Past" arrives before all of
        // them.
        EXPECT_TRUE(words.contains(QLatin1String("Today"))) << words.toStdString();
        EXPECT_FALSE(words.contains(QLatin1String("Past"))) << words.toStdString();
    }
    // No message box appears in the whole run.
    EXPECT_TRUE(boxes.shown().empty());
}

// The second report is made after B-1 is deleted. It reads the table again, while the window's
// list keeps its three rows, and it replaces the first preview rather than adding one.
TEST_F(ArrivalsWindowsTest, ASecondReportReplacesThePreviewOfTheFirst)
{
    frmArrivals30Days* window = open<frmArrivals30Days>();
    window->cmrPrintReport->click();
    database.execute("DELETE FROM tblBookings WHERE BookingID = 'B-1'");
    window->cmrPrintReport->click();

    int previews = 0;
    const QString words = previewWords(reports::ReportId::rptArrivals30Days, &previews);
    EXPECT_EQ(previews, 1);
    EXPECT_FALSE(words.contains(QLatin1String("Today"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QLatin1String("Later"))) << words.toStdString();
    // The list was filled once, when the window opened.
    EXPECT_EQ(window->lvBookings->topLevelItemCount(), 3);
}
