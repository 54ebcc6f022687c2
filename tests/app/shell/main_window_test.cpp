// The main window on a real database: its menu bar, the record probes and their
// warnings, the windows and reports its commands open, and its load's purge.

#include "app/kit/WindowCatalog.h"
#include "app/reports/DataReport.h"
#include "app/records/frmEditCustomer.h"
#include "app/reports/Report.h"
#include "app/shell/frmMain.h"
#include "app/shell/modGlobal.h"
#include "tests/platform/ScopedEnvironment.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_support::ScriptedMsgBox;

// These are the two warnings Add Boarding Reservation gives; clients are checked before
// veterinarians.
constexpr const char* kNoClientsToBook =
    "No Client Records Were Found! \r\n\r\nAdd the Client record before booking the reservation! ";
constexpr const char* kNoVetsToBook =
    "No Veterinarian Records Were Found! \r\n\r\nAdd Veterinarian records before booking reservations! ";

// Stand-ins for windows that the commands open, each counting its loads.
class frmBookingStandIn : public kit::ChildWindow {
public:
    // Constructions are counted in a static shared by all tests, so SetUp resets it.
    frmBookingStandIn() : kit::ChildWindow(".2   Add New Boarding Reservation") { ++loads; }
    QSize sizeHint() const override { return {320, 200}; }
    static inline int loads = 0;
};

class frmClientStandIn : public kit::ChildWindow {
public:
    frmClientStandIn() : kit::ChildWindow(".2   Add New Customer") {}
    QSize sizeHint() const override { return {300, 180}; }
};

// Registers an opener under a name for one test, then puts back what was there.
class Registered {
public:
    // name_ is declared before previous_, so it is already set when setWindowOpener uses it; the
    // call returns the opener it replaces.
    Registered(const char* name, kit::WindowOpener opener)
        : name_(QString::fromLatin1(name)), previous_(kit::setWindowOpener(name_, opener))
    {
    }
    // This puts back the opener that was found at construction.
    ~Registered() { kit::setWindowOpener(name_, previous_); }
    // The class is not copyable, so the old opener is put back exactly once.
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

private:
    QString name_;
    kit::WindowOpener previous_;
};

// This has the shape of a kit::WindowOpener and shows a W in the given child windows.
template <class W>
void openStandIn(kit::ChildWindows& windows)
{
    windows.show<W>();
}

// Both stand-ins, registered for one test under the names their commands open.
struct StandIns {
    // Members end in reverse order, so the booking opener is put back before the client opener.
    const Registered client{"frmAddCustomer", openStandIn<frmClientStandIn>};
    const Registered booking{"frmAddBooking", openStandIn<frmBookingStandIn>};
};

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        frmBookingStandIn::loads = 0;
        // Every test runs over its own temporary database folder.
        setInstallationFolder(QString::fromStdString(database.folder().string()));
    }

    void TearDown() override
    {
        // The window goes first, before the reports and globals it was loaded over are released.
        window.reset();
        // Each report is released by id, then the shared data report, so the next test builds them
        // afresh.
        for (const auto& definition : reports::definitions())
            reports::Report::release(definition.id);
        reports::DataReport::release();
        setInstallationFolder({});
        objWoofinch.reset();
        conRptData.reset();
        strCurrentUser.clear();
        // This deletes what the teardown queued with deleteLater before the next test starts.
        settle();
    }

    // The load, over the test's installation folder.
    frmMain& load()
    {
        // Assigning destroys any window already held.
        window = std::make_unique<frmMain>();
        window->show();  // child windows arrange only while shown
        return *window;
    }

    void choose(const char* item)
    {
        // The action is found by object name. A missing item fails the test but returns only from
        // choose, not from the test.
        auto* action = window->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
        // Settling here means windows closed by the command are gone before the test looks.
        settle();
    }

    // The child windows still open, once closed ones are gone.
    QList<QMdiSubWindow*> childWindows()
    {
        settle();
        // Creation order puts the first window opened at index 0.
        return window->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    }

    // Only deferred deletes are sent, so no other posted event runs.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void addClient(const std::string& id) { database.execute("INSERT INTO tblClients (CustID) VALUES (?)", {id}); }
    void addVet(const std::string& id) { database.execute("INSERT INTO tblVets (VetID) VALUES (?)", {id}); }

    // The load over a client and a veterinarian, then the client window and the
    // booking window opened by their commands, in that order.
    void openClientThenBookingWindow()
    {
        addClient("C-1");
        addVet("V-1");
        load();
        choose("mnuFileAddCustomer");
        choose("mnuFileAddBooking");
    }

    testing_support::TempDatabase database;
    ScriptedMsgBox boxes;
    std::unique_ptr<frmMain> window;
};

// One entry of the expected menu bar: "-" stands for a separator.
struct ExpectedMenu {
    const char* name;
    const char* caption;
    std::vector<std::string> items;
};

}  // namespace

TEST_F(MainWindowTest, TheMenuBarHoldsEveryItemInOrder)
{
    const std::vector<ExpectedMenu> expected = {
        {"mnuFile", "&File",
         {"Add Boarding Reservation", "-", "Add Grooming Reservation", "-", "Add Client Record", "-",
          "Add Vendor / Supplier Record", "-", "Add Veterinarian Record", "-", "e&Xit"}},
        {"mnuConfig", "&Utilities", {"Update Business Profile and Tax Rate", "Remove Users"}},
        {"mnuManage", "&Manage Accounts",
         {"Update / Delete Client Records", "-", "Update / Print / Delete Boarding Reservations", "-",
          "Update / Print / Delete Grooming Reservations", "-", "Update / Delete Vendor / Supplier Records", "-",
          "Update Veterinarian Records", "-", "Delete Advance Booking Reservations"}},
        {"mnuBilling", "&Account Billing",
         {"Create Client Invoice Statement", "-", "Receive Payments / Process Credit Cards", "-",
          "Delete Invoice Records", "-", "Delete Payment Records", "-", "Client Payment History", "-",
          "Balance Due Accounts"}},
        {"mnuReports", "&Reports",
         {"Current Boarding Occupancy", "-", "Current Grooming Reservations", "-", "Boarding Arrivals Today", "-",
          "Boarding Arrivals Next 10 Days", "-", "Boarding Arrivals Next 30 Days", "-",
          "Boarding Arrivals Next 6 Months", "-", "Boarding Arrivals Next 12 Months", "-",
          "Day Care Only Occupancy", "-", "Client Profile Datasheets", "-", "Client Address / Email List", "-",
          "Vendor Address / Email List"}},
        {"mnuWindows", "&Windows",
         {"Cascade", "-", "Tile Vertically", "-", "Tile Horizontally", "-", "Arrange Icons"}},
        {"mnuHelp", "&Help", {"Woofinch Help", "-", "Visit Marshfen", "-", "About Woofinch"}},
    };

    load();
    const QList<QAction*> bar = window->menuBar()->actions();
    // Sizes are asserted before indexing, so a short list stops the test instead of reading past
    // its end.
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t m = 0; m < expected.size(); ++m) {
        SCOPED_TRACE(expected[m].caption);
        QMenu* menu = bar[static_cast<qsizetype>(m)]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName().toStdString(), expected[m].name);
        EXPECT_EQ(menu->title().toStdString(), expected[m].caption);
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[m].items.size()));
        for (std::size_t i = 0; i < expected[m].items.size(); ++i) {
            const QAction* item = items[static_cast<qsizetype>(i)];
            const std::string& caption = expected[m].items[i];
            SCOPED_TRACE(caption);
            EXPECT_EQ(item->isSeparator(), caption == "-");
            if (caption != "-") {
                EXPECT_EQ(item->text().toStdString(), caption);
            }
            EXPECT_TRUE(item->shortcut().isEmpty());
            // Remove Users is the only item hidden and disabled; every other item is visible and
            // enabled, and no item has a shortcut.
            const bool removeUsers = caption == "Remove Users";
            EXPECT_EQ(item->isVisible(), !removeUsers);
            EXPECT_EQ(item->isEnabled(), !removeUsers);
        }
    }
}

TEST_F(MainWindowTest, TheCaptionNamesTheVersionAndTheMainScreenAndTheWindowStartsMaximized)
{
    load();
    // Without a current user the caption names the main screen; with one, it names the user
    // instead.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Woofinch  -  8.0.2        Main Screen Menu"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_NE(objWoofinch, nullptr);

    window.reset();
    strCurrentUser = QStringLiteral("Ann");
    load();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Woofinch  -  8.0.2  Used By: Ann"));
}

TEST_F(MainWindowTest, TheLoadPurgesABookingThatDepartedMoreThanTwoYearsAgo)
{
    // 731 days back is past two years of 730 days and 729 days is not, so only B-2 survives the
    // load's purge.
    const ado::DateTime now = ado::DateTime::now();
    database.execute("INSERT INTO tblBookings (BookingID, DepartDate) VALUES ('B-1', ?), ('B-2', ?)",
                     {now.addDays(-731), now.addDays(-729)});
    load();
    EXPECT_EQ(database.count("tblBookings"), 1);
    EXPECT_EQ(database.scalar("SELECT BookingID FROM tblBookings"), "B-2");
}

TEST_F(MainWindowTest, AddBoardingReservationNeedsClientsThenVeterinariansThenOpensTheWindowCascaded)
{
    const StandIns standIns;
    load();

    // No client and no veterinarian: only the clients warning, the veterinarians unasked.
    boxes.answerDefault();
    choose("mnuFileAddBooking");
    // Only one box appears because, with no client, the command stops before asking about
    // veterinarians.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, kNoClientsToBook);
    EXPECT_EQ(boxes.last().style, unsigned{msgbox::vbOKOnly | msgbox::vbExclamation});
    EXPECT_EQ(boxes.last().title, "Woofinch");
    EXPECT_TRUE(childWindows().isEmpty());

    addClient("C-1");
    boxes.answerDefault();
    choose("mnuFileAddBooking");
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.last().prompt, kNoVetsToBook);
    EXPECT_TRUE(childWindows().isEmpty());

    // A window already open, moved away, is cascaded with the new one.
    choose("mnuFileAddCustomer");
    ASSERT_EQ(childWindows().size(), 1);
    QMdiSubWindow* first = childWindows().front();
    first->move(500, 400);

    addVet("V-1");
    choose("mnuFileAddBooking");
    // There are still two boxes: with a veterinarian present the command gives no further warning.
    // It opens the booking window after the client window, active and down-right of it.
    EXPECT_EQ(boxes.shown().size(), 2u);
    const QList<QMdiSubWindow*> open = childWindows();
    ASSERT_EQ(open.size(), 2);
    EXPECT_NE(dynamic_cast<frmBookingStandIn*>(open[1]->widget()), nullptr);
    EXPECT_EQ(window->mdiArea()->activeSubWindow(), open[1]);
    EXPECT_LT(open[0]->x(), open[1]->x());
    EXPECT_LT(open[0]->y(), open[1]->y());
    EXPECT_LT(open[0]->y(), 100);
}

TEST_F(MainWindowTest, AnOpenWindowIsShownAgainWithoutReloadingWhileItsProbesStillRun)
{
    // Only the booking opener is needed, since the probes pass with one client and one
    // veterinarian.
    const Registered booking("frmAddBooking", openStandIn<frmBookingStandIn>);
    addClient("C-1");
    addVet("V-1");
    load();

    choose("mnuFileAddBooking");
    choose("mnuFileAddBooking");
    // The second choice shows the open window again instead of building another.
    EXPECT_EQ(frmBookingStandIn::loads, 1);
    EXPECT_EQ(childWindows().size(), 1);

    // The probes still run while the window is open: removing the veterinarians brings the warning
    // back, and the window stays.
    database.execute("DELETE FROM tblVets");
    boxes.answerDefault();
    choose("mnuFileAddBooking");
    EXPECT_EQ(boxes.last().prompt, kNoVetsToBook);
    EXPECT_EQ(childWindows().size(), 1);
}

TEST_F(MainWindowTest, AProbeThatFailsSaysTheRecordsCouldNotBeReadAndOpensNothing)
{
    const Registered booking("frmAddBooking", openStandIn<frmBookingStandIn>);
    struct Case {
        const char* what;
        void (*arrange)(testing_support::TempDatabase& database);
        const char* cause;
    };
    // These are two ways the veterinarian probe can fail after its rows are in: the table is
    // dropped, or a page of tblVets_VetID is damaged. Each cause must appear in the prompt.
    const Case cases[] = {
        {"a table that is missing", [](testing_support::TempDatabase& database) { database.execute("DROP TABLE tblVets"); },
         "no such table: tblVets"},
        {"a damaged page", [](testing_support::TempDatabase& database) { database.damagePageOf("tblVets_VetID"); },
         "' is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh installation that replaces the folder SetUp chose, so damage does
        // not carry into the next case.
        testing_support::TempDatabase installation;
        setInstallationFolder(QString::fromStdString(installation.folder().string()));
        installation.execute("INSERT INTO tblClients (CustID) VALUES ('C-1')");
        installation.execute("INSERT INTO tblVets (VetID) VALUES ('V-1')");
        c.arrange(installation);
        load();

        boxes.answerDefault();
        choose("mnuFileAddBooking");

        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_THAT(boxes.last().prompt, testing::StartsWith("The records could not be read, so nothing was opened.\r\n\r\n"));
        EXPECT_THAT(boxes.last().prompt, testing::HasSubstr(c.cause));
        EXPECT_EQ(boxes.last().style, msgbox::vbExclamation);
        EXPECT_EQ(frmBookingStandIn::loads, 0);
        // Boxes and window are cleared so the next case counts from zero over its own
        // installation.
        boxes.clear();
        window.reset();
    }
}

TEST_F(MainWindowTest, WhileAnotherProgramHoldsTheDatabaseTheCommandSaysSoAndOpensOnceItIsFree)
{
    addClient("C-1");
    load();
    // A second connection holding an exclusive transaction stands for another program. The probe
    // then cannot read, and the prompt names the database file.
    ado::Connection otherProgram;
    otherProgram.setDataSource(database.file(), testing_support::kTestPassword);
    otherProgram.Open();
    otherProgram.Execute("BEGIN EXCLUSIVE");

    boxes.answerDefault();
    choose("mnuManageClients");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, "The records could not be read, so nothing was opened.\r\n\r\n"
                                   "Another program or user is using the database '" +
                                       database.file().string() + "' at this moment. Try again when it is done.");
    EXPECT_TRUE(childWindows().isEmpty());

    // Once the transaction ends, the same command opens the client window without a new box.
    otherProgram.Execute("COMMIT");
    choose("mnuManageClients");
    EXPECT_EQ(boxes.shown().size(), 1u);
    ASSERT_EQ(childWindows().size(), 1);
    EXPECT_NE(qobject_cast<frmEditCustomer*>(childWindows().front()->widget()), nullptr);
}

TEST_F(MainWindowTest, HelpOrAWebPageThatCannotBeOpenedSaysWhatCouldNotBeOpened)
{
    struct Case {
        const char* what;
        const char* item;
        const char* opener;  // the desktop opener's script; nullptr: there is none
        std::string prompt;
    };
    // The help file is looked for under the installation folder, and both prompts end with how the
    // opener failed.
    const std::string help = "Woofinch could not open the help file " + database.folder().string() +
                             "/Help/woofinch help.html.\r\n\r\nThe program that opens it (xdg-open) ";
    const std::string page = "Woofinch could not open the web page https://www.woofinch.example/index.html.\r\n\r\n"
                             "The program that opens it (xdg-open) ";
    const Case cases[] = {
        {"help, no opener", "mnuHelpShowHelp", nullptr, help + "could not be started."},
        {"help, an opener that fails", "mnuHelpShowHelp", "exit 4", help + "reported a failure (exit status 4)."},
        {"home page, no opener", "mnuHelpMarshfen", nullptr, page + "could not be started."},
        {"home page, an opener that fails", "mnuHelpMarshfen", "exit 3", page + "reported a failure (exit status 3)."},
    };
    testing_support::TempFolder config;
    // The configuration home points at an empty folder for the whole test.
    const ScopedEnvironment noRegistry("XDG_CONFIG_HOME", config.path().string());
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder bin;
        if (c.opener) {
            // A fake xdg-open runs the case's line, so "exit 4" ends with status 4 and the prompt
            // reports that status.
            std::ofstream(bin.path() / "xdg-open") << "#!/bin/sh\n" << c.opener << "\n";
            std::filesystem::permissions(bin.path() / "xdg-open", std::filesystem::perms::owner_all);
        }
        // PATH holds only the case's folder, so with no script there is no xdg-open to start.
        const ScopedEnvironment path("PATH", bin.path().string());
        boxes.clear();
        boxes.answerDefault();

        choose(c.item);
        // The box comes after the opener has run, so the test waits up to 30 seconds for it while
        // events go on.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (boxes.shown().empty() && std::chrono::steady_clock::now() < limit) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }

        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        EXPECT_EQ(boxes.last().style, msgbox::vbExclamation + msgbox::vbOKOnly);
        EXPECT_EQ(boxes.last().title, "Woofinch");
    }
}

TEST_F(MainWindowTest, EachProbingCommandWarnsWithItsOwnTextOnAnEmptyDatabase)
{
    struct Case {
        const char* item;
        const char* warning;
    };
    // On the empty database each command's probe finds no rows, and several commands share a
    // warning text.
    const Case cases[] = {
        {"mnuFileAddGrooming",
         "No Client Records Were Found! \r\n\r\nAdd the Client record before adding a Grooming reservation! "},
        {"mnuManageClients", "No Client Records Were Found! "},
        {"mnuUtilsUpdateBooking", "No Booking Reservation Records Were Found! "},
        {"mnuManageUpdaterGrooming",
         "No Client Records Were Found! \r\n\r\nAdd the Client record before adding a Grooming reservation! "},
        {"mnuManagerVendors", "No Vendor Records Were Found! "},
        {"mnuManageVets", "No Veterinarian Records Were Found! "},
        {"mnuManageBookings", "No Advance Booking Records Were Found! "},
        {"mnuBillingInvoice", "No Client accounts were found! "},
        {"mnuBillingPaymentsPastDue", "No Accounts with a Balance Due were found! "},
        {"mnuConfigRemoveInvoices", "No Invoice Records Were Found! "},
        {"mnuConfigDeletepayments", "No Payment Records Were Found! "},
        {"mnuConfigPaymentHistory", "No Payment Records Were Found! "},
        {"mnuReportsBalanceDue", "No Accounts with a Balance Due were found! "},
        {"mnuReportsGroomingOnly", "No current or advance Grooming Reservations were found! "},
        {"mnuReportsArrivalsToday", "No Arrivals Scheduled For Today! "},
        {"mnuReportsArrivalsNextTenDays", "No Arrivals Scheduled For Next 10 Days! "},
        {"mnuReportsArrivalsNextThirtyDays", "No Arrivals Scheduled For Next 30 Days! "},
        {"mnuReportsArrivalsNext6Months", "No Arrivals Scheduled For Next 6 Months! "},
        {"mnuReportsArrivalsNext12Months", "No Arrivals Scheduled For Next 12 Months! "},
        {"mnuReportsDayCareOnly", "No Records with current pets in day care were found! "},
        {"mnuReportsClientDatasheets", "No Client Records were found! "},
        {"mnuReportsClientAddressList", "No Client Records were found! "},
        {"mnuReportsVendorList", "No Vendor records were found! "},
    };
    load();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.item);
        // Boxes are cleared each case so that exactly one box counts.
        boxes.clear();
        boxes.answerDefault();
        choose(test.item);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.last().prompt, test.warning);
        EXPECT_EQ(boxes.last().style, unsigned{msgbox::vbExclamation});
        EXPECT_TRUE(childWindows().isEmpty());
    }
}

TEST_F(MainWindowTest, CurrentBoardingOccupancyWithNoOpenBookingWarnsWithYesterdaysDate)
{
    // The only booking has departed, so the occupancy probe finds none open.
    database.execute("INSERT INTO tblBookings (BookingID, Departed) VALUES ('B-1', 'YES')");
    load();
    // This is yesterday in the system locale's short format, taken before and after the command so
    // that a midnight in between still matches.
    const auto expected = [] {
        return "No Records with a depart date later than " +
               QLocale::system().toString(QDate::currentDate().addDays(-1), QLocale::ShortFormat).toStdString() +
               " were found! ";
    };
    const std::string before = expected();
    boxes.answerDefault();
    choose("mnuReportsCurrentOccupancy");
    const std::string after = expected();  // the same unless midnight passed meanwhile

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().prompt == before || boxes.last().prompt == after) << boxes.last().prompt;
    EXPECT_TRUE(childWindows().isEmpty());
}

TEST_F(MainWindowTest, AReportChosenTwiceLeavesOnePreviewWithFreshRows)
{
    struct Case {
        const char* item;
        reports::Command command;
        const char* insert;  // one row the probe and the report both find, keyed by ?
    };
    // Each case inserts one row, chooses the report, inserts a second row and chooses again. One
    // preview with two rows shows that the second choice re-read the data. The booking arrives two
    // days out, inside the report's ten days.
    const Case cases[] = {
        {"mnuReportsClientAddressList", reports::Command::cmdAddressList,
         "INSERT INTO tblClients (CustID, LName) VALUES (?, 'Cole')"},
        {"mnuReportsArrivalsNextTenDays", reports::Command::cmd10DaySchedule,
         "INSERT INTO tblBookings (BookingID, ArriveDate) VALUES (?, datetime('now', 'localtime', '+2 days'))"},
    };
    load();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.item);
        database.execute(test.insert, {std::string("K-1")});
        choose(test.item);
        database.execute(test.insert, {std::string("K-2")});
        choose(test.item);

        const QList<QMdiSubWindow*> open = childWindows();
        ASSERT_EQ(open.size(), 1);
        const auto rows = reports::DataReport::instance().recordset(test.command);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->RecordCount(), 2);
        // The preview is closed so the next case starts with none open.
        open.front()->close();
    }
    // No warnings appear because every probe found its row.
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MainWindowTest, TheWindowsMenuListsTheOpenWindowsAndActivatesTheOneChosen)
{
    const StandIns standIns;
    openClientThenBookingWindow();

    auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuWindows"));
    ASSERT_NE(menu, nullptr);
    // Emitting this twice acts as if the menu opened twice; the window list must be rebuilt, not
    // added to.
    emit menu->aboutToShow();
    emit menu->aboutToShow();  // listed once however often the menu opens
    const QList<QAction*> items = menu->actions();
    // There are ten items: the seven fixed entries (four commands and three separators), a
    // separator, then one entry per open window in creation order. The booking window, opened
    // last, is the active one and is checked.
    ASSERT_EQ(items.size(), 10);
    EXPECT_TRUE(items[7]->isSeparator());
    EXPECT_EQ(items[8]->text(), QStringLiteral("&1 Woofinch  -  8.0.2   Add New Customer"));
    EXPECT_EQ(items[9]->text(), QStringLiteral("&2 Woofinch  -  8.0.2   Add New Boarding Reservation"));
    EXPECT_FALSE(items[8]->isChecked());
    EXPECT_TRUE(items[9]->isChecked());

    // Choosing the first entry activates the client window.
    items[8]->trigger();
    EXPECT_EQ(window->mdiArea()->activeSubWindow(), childWindows().front());
}

TEST_F(MainWindowTest, TheWindowsMenuTilesBothWays)
{
    const StandIns standIns;
    openClientThenBookingWindow();
    const QList<QMdiSubWindow*> open = childWindows();
    ASSERT_EQ(open.size(), 2);
    // The tiling positions follow from the viewport size of the area.
    const int width = window->mdiArea()->viewport()->width();
    const int height = window->mdiArea()->viewport()->height();

    // Tiled vertically, the windows sit side by side with the second at half the width; for
    // example, a viewport 800 wide puts it at x 400.
    choose("mnuWindowV");
    EXPECT_EQ(open[0]->pos(), QPoint(0, 0));
    EXPECT_EQ(open[1]->pos(), QPoint(width / 2, 0));

    // Tiled horizontally, they stack with the second at half the height.
    choose("mnuWindowH");
    EXPECT_EQ(open[0]->pos(), QPoint(0, 0));
    EXPECT_EQ(open[1]->pos(), QPoint(0, height / 2));

    choose("mnuWindowcascade");
    EXPECT_LT(open[0]->x(), open[1]->x());
    EXPECT_LT(open[0]->y(), open[1]->y());
}

TEST_F(MainWindowTest, ThePictureShowsOnceAtEveryScrollPositionOfTheArea)
{
    // The picture is copied from the installed assets into the installation folder.
    const std::filesystem::path picture = "images/wf-08.png";
    std::filesystem::create_directories(database.folder() / picture.parent_path());
    std::filesystem::copy_file(std::filesystem::path(WOOFINCH_INSTALL_ASSETS) / picture, database.folder() / picture);
    addClient("C-1");
    frmMain& main = load();
    // Leaving the maximized state and shrinking to 900 by 470 makes the client window reach past
    // the area, so the area can scroll.
    main.showNormal();
    main.resize(900, 470);
    choose("mnuManageClients");
    QMdiArea* area = main.mdiArea();
    ASSERT_EQ(childWindows().size(), 1);
    QScrollBar* down = area->verticalScrollBar();
    ASSERT_GT(down->maximum(), 0);  // the window reaches past the area
    // The area as the window holds it on screen, not drawn afresh.
    const auto shown = [&] {
        const QRect place(area->viewport()->mapTo(&main, QPoint()), area->viewport()->size());
        return main.screen()->grabWindow(main.winId(), place.x(), place.y(), place.width(), place.height()).toImage();
    };

    for (int step = 1; step <= 4; ++step) {
        // The steps are quarters of the range: 25, 50, 75 and 100 percent of the maximum.
        down->setValue(down->maximum() * step / 4);
        QCoreApplication::processEvents();
        const QImage scrolled = shown();
        area->viewport()->repaint();
        EXPECT_TRUE(scrolled == shown()) << "at " << down->value();
    }
}

TEST_F(MainWindowTest, ClosingTheWindowWithItsCloseBoxRunsNoExit)
{
    load();
    // close succeeds and objWoofinch stays held, so the close box did not run the program's exit.
    EXPECT_TRUE(window->close());
    EXPECT_NE(objWoofinch, nullptr);
}

TEST_F(MainWindowTest, NothingOpensForAWindowThatIsNotRegistered)
{
    load();
    // This is a second ChildWindows over the same area; an unregistered name opens nothing and
    // returns false.
    kit::ChildWindows windows(window->mdiArea());
    EXPECT_FALSE(kit::openWindow(windows, QStringLiteral("frmNotAWindow")));
    EXPECT_TRUE(childWindows().isEmpty());
}

using MainWindowDeathTest = MainWindowTest;

TEST_F(MainWindowDeathTest, FileExitEndsTheProgramAtOnce)
{
    // The threadsafe style starts the test binary again for the child, which runs the fixture's
    // SetUp and the load afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    load();
    // The test expects exit code 0 and accepts any output.
    EXPECT_EXIT(choose("mnuFileExit"), testing::ExitedWithCode(0), "");
}
