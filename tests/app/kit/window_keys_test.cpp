// The keyboard in the program's own windows: the access keys of the window in
// front win over the main window's menus, every date picker is one tab stop, and
// Tab leaves every notes box.

#include "app/billing/frmInvoice.h"
#include "app/billing/frmPayments.h"
#include "app/boarding/BookingEditor.h"
#include "app/boarding/frmAddBooking.h"
#include "app/boarding/frmUpdateBooking.h"
#include "app/grooming/GroomingEditor.h"
#include "app/grooming/frmAddGroom.h"
#include "app/grooming/frmUpdateGroom.h"
#include "app/kit/MultiLineTextBox.h"
#include "app/records/ClientEditor.h"
#include "app/records/VendorEditor.h"
#include "app/records/VetEditor.h"
#include "app/records/frmAddCustomer.h"
#include "app/records/frmAddVendor.h"
#include "app/records/frmAddVet.h"
#include "app/records/frmEditCustomer.h"
#include "app/records/frmEditVet.h"
#include "app/records/frmUpdateVendor.h"
#include "app/shell/frmMain.h"
#include "app/shell/modGlobal.h"
#include "tests/app/kit/Presses.h"
#include "tests/app/kit/WindowTesting.h"
#include "tests/support/TempDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Answers every box with its default button, noting the prompts.
class AnyBox : public msgbox::Presenter {
public:
    // Installs itself as the box presenter and keeps the one it replaced to put back on
    // destruction. Copying is deleted, because a copy would put the previous presenter back a
    // second time.
    AnyBox() : previous_(msgbox::installPresenter(this)) {}
    ~AnyBox() override { msgbox::installPresenter(previous_); }
    AnyBox(const AnyBox&) = delete;
    AnyBox& operator=(const AnyBox&) = delete;
    msgbox::Answer present(const std::string& prompt, unsigned style, const std::string&) override
    {
        prompts.push_back(prompt);
        // The low four bits of the style name the button set. A Yes/No box returns No when the
        // second button is the default and Yes otherwise; every other set, OK/Cancel included,
        // gets vbOK. For example, vbYesNo | vbDefaultButton2 gives vbNo.
        if ((style & 0xF) == msgbox::vbYesNo)
            return (style & msgbox::vbDefaultButton2) ? msgbox::vbNo : msgbox::vbYes;
        return msgbox::vbOK;
    }
    // Every prompt shown, in order, including those answered with vbOK.
    std::vector<std::string> prompts;

private:
    msgbox::Presenter* previous_;
};

class FrontWindowKeysTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder and its reservation must be in place before frmMain is made, because its load
        // reads them.
        setInstallationFolder(QString::fromStdString(database.folder().string()));
        window_testing::addOneOpenReservation(database);
        main = std::make_unique<frmMain>();  // its load reads the folder's records
        main->resize(1200, 900);
        main->show();
        main->activateWindow();
        // The key clicks below reach the main window only once it is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    // Closes a menu that a failing check left open, then destroys the main window. Windows queued
    // for deletion are flushed before the library object and report connection are reset, and the
    // installation folder is cleared last.
    void TearDown() override
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        objWoofinch.reset();
        conRptData.reset();
        setInstallationFolder({});
    }
    // Sends Alt+U where the keyboard would: to the focused widget, or to the main window when
    // nothing has focus.
    void altU()
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : main.get(), Qt::Key_U, Qt::AltModifier);
    }

    testing_support::TempDatabase database;
    AnyBox boxes;
    std::unique_ptr<frmMain> main;
};

TEST_F(FrontWindowKeysTest, AltUPressesTheUpdateOfTheWindowInFrontAndOpensUtilitiesWithoutOne)
{
    // Each of these commands opens a window with an "&Update" button in front of the main window's
    // menus.
    for (const char* command : {"mnuManageClients", "mnuManageVets", "mnuUtilsUpdateBooking", "mnuConfigProfile"}) {
        SCOPED_TRACE(command);
        // The menu's record probes read through the program's library object,
        // which the window opened before replaced with its own.
        objWoofinch = std::make_unique<kennel::Woofinch>(database.folder());
        main->findChild<QAction*>(QString::fromLatin1(command))->trigger();
        QMdiSubWindow* front = main->mdiArea()->currentSubWindow();
        ASSERT_NE(front, nullptr);
        // Keeps the last button whose text is exactly "&Update"; the test fails if the window has
        // none.
        QPushButton* update = nullptr;
        for (QPushButton* button : front->widget()->findChildren<QPushButton*>())
            update = button->text() == QLatin1String("&Update") ? button : update;
        ASSERT_NE(update, nullptr);
        QSignalSpy pressed(update, &QPushButton::clicked);

        altU();

        EXPECT_TRUE(QTest::qWaitFor([&] { return pressed.count() == 1; }, 10000));  // an animated click
        presses::settle();  // the click's animation over: a second press would have come
        EXPECT_EQ(pressed.count(), 1);
        // Alt+U went to the window's button, so the Utilities menu did not open.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        // Closing and flushing each window makes the next command's window the current subwindow
        // of the next pass.
        main->mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // With every child window closed, the same keys fall to the main window's menu bar and open
    // Utilities.
    altU();
    EXPECT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 10000));
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->title(), "&Utilities");
}

TEST_F(FrontWindowKeysTest, F10AsAltAloneHighlightsTheFirstMenuForTheKeyboardAndEscapeOrF10GoesBack)
{
    QMenuBar* bar = main->menuBar();
    QAction* file = bar->actions().front();
    // Sends a key to an open menu if there is one, else to the focused widget, else to the main
    // window, the way the keyboard's keys travel.
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* receiver = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                              : QApplication::focusWidget();
        QTest::keyClick(receiver ? receiver : main.get(), key, modifiers);
    };
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // A lone Alt key press carries the Alt modifier itself, so it is sent with AltModifier.
    const Key keys[] = {{"F10", Qt::Key_F10, Qt::NoModifier}, {"Alt", Qt::Key_Alt, Qt::AltModifier}};
    // Runs the same keys once over the bare main window and once with the client manager open in
    // front.
    for (const bool childWindow : {false, true}) {
        if (childWindow) {
            objWoofinch = std::make_unique<kennel::Woofinch>(database.folder());
            main->findChild<QAction*>(QStringLiteral("mnuManageClients"))->trigger();
        }
        // Taken after the child window opened, so it is the control the keyboard must come back to
        // when the menu bar lets go.
        QWidget* box = childWindow ? QApplication::focusWidget() : nullptr;
        for (const Key& key : keys) {
            SCOPED_TRACE(std::string(key.name) + (childWindow ? " over a child window" : ""));
            press(key.key, key.modifiers);
            EXPECT_EQ(bar->activeAction(), file);  // highlighted, not opened
            EXPECT_TRUE(bar->hasFocus());
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            // Down opens the highlighted File menu.
            press(Qt::Key_Down);
            EXPECT_EQ(QApplication::activePopupWidget(), file->menu());
            // The first Escape closes the menu and leaves File highlighted; the second leaves the
            // menu bar.
            press(Qt::Key_Escape);
            press(Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(bar->activeAction(), nullptr);

            press(key.key, key.modifiers);
            // F10 while the bar is highlighted turns the highlight off again.
            press(Qt::Key_F10);
            EXPECT_EQ(bar->activeAction(), nullptr);
            if (box) {
                EXPECT_EQ(QApplication::focusWidget(), box);  // back where it was
            }
        }
    }
}

// Tab in the windows: from their date pickers and their notes boxes.
class WindowTabTest : public window_testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A client, a booking in residence and a grooming for today, so the update windows have
        // records to list.
        database.execute("INSERT INTO tblClients (CustID, FullName, LName, FName, BalDue) VALUES ('C-1', "
                         "'Smith, Jane', 'Smith', 'Jane', 10)");
        database.execute("INSERT INTO tblBookings (BookingID, Client, CustID, ArriveDate, DepartDate, Departed) "
                         "VALUES ('B-1', 'Smith, Jane', 'C-1', datetime('now', 'localtime', '-1 day'), "
                         "datetime('now', 'localtime', '+3 days'), 'NO')");
        database.execute("INSERT INTO tblGrooming (GroomID, Customer, CustID, DateIn) VALUES ('G-1', 'Smith, Jane', "
                         "'C-1', datetime('now', 'localtime', 'start of day'))");
        area.activateWindow();
        // Focus and key clicks in the tests need the area to be the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    }

    // Tabs from the picker and types a time: the date stays, the time lands next.
    void tabFrom(QDateEdit* picker, QWidget* next)
    {
        picker->setFocus();
        const QDate date = picker->date();
        QTest::keyClick(picker, Qt::Key_Tab);
        // ASSERT returns from tabFrom only, so the test goes on to the next picker after a failure
        // here.
        ASSERT_EQ(QApplication::focusWidget(), next);
        QTest::keyClicks(next, QStringLiteral("10:30"));
        // Had the Tab stayed inside the picker, the typed time would have gone into it and changed
        // the date.
        EXPECT_EQ(picker->date(), date);
    }
};

TEST_F(WindowTabTest, TabFromEveryDatePickerLandsOnTheNextControlInOnePress)
{
    {
        SCOPED_TRACE("new reservation");
        boarding::BookingEditor& e = *open<frmAddBooking>()->editor();
        // The first picker leads to txtBox[3], the second to txtBox[4], in both reservation
        // windows.
        tabFrom(e.datBox[0], e.txtBox[3]);
        tabFrom(e.datBox[1], e.txtBox[4]);
    }
    {
        SCOPED_TRACE("reservation update");
        boarding::BookingEditor& e = *open<frmUpdateBooking>()->editor();
        tabFrom(e.datBox[0], e.txtBox[3]);
        tabFrom(e.datBox[1], e.txtBox[4]);
    }
    {
        SCOPED_TRACE("new grooming");
        grooming::GroomingEditor& e = *open<frmAddGroom>()->editor();
        tabFrom(e.datBox, e.txtBox[20]);
    }
    {
        SCOPED_TRACE("grooming update");
        grooming::GroomingEditor& e = *open<frmUpdateGroom>()->editor();
        tabFrom(e.datBox, e.txtBox[20]);
    }
    {
        SCOPED_TRACE("payments");
        frmPayments* payments = open<frmPayments>();
        tabFrom(payments->datBox, payments->cmdSave);  // the date is the last field
    }
}

// Every notes box: Tab moves the focus on instead of typing a tab, so a
// keyboard user reaches the window's commands and no tab is stored.
TEST_F(WindowTabTest, TabLeavesEveryNotesBox)
{
    // Stored before any window below opens.
    database.execute("INSERT INTO tblConfig (Company, MediumDogFee, DayCareFee, TaxRate) "
                     "VALUES ('Happy Tails Kennel', 20, 12.5, 0.07)");
    // Each entry opens its window only when called, so the windows open one at a time inside the
    // loop.
    const std::pair<const char*, std::function<QTextEdit*()>> notesBoxes[] = {
        {"new client", [this] { return open<frmAddCustomer>()->editor()->rtBox; }},
        {"client update", [this] { return open<frmEditCustomer>()->editor()->rtBox; }},
        {"new veterinarian", [this] { return open<frmAddVet>()->editor()->rtBox; }},
        {"veterinarian update", [this] { return open<frmEditVet>()->editor()->rtBox; }},
        {"new vendor", [this] { return open<frmAddVendor>()->editor()->txtNotes; }},
        {"vendor update", [this] { return open<frmUpdateVendor>()->editor()->txtNotes; }},
        {"new grooming", [this] { return open<frmAddGroom>()->editor()->txtNotes; }},
        {"grooming update", [this] { return open<frmUpdateGroom>()->editor()->txtNotes; }},
        {"new reservation", [this] { return open<frmAddBooking>()->editor()->rtBox[2]; }},
        {"reservation update", [this] { return open<frmUpdateBooking>()->editor()->rtBox[2]; }},
        {"invoice", [this] { return open<frmInvoice>()->rtBox; }},
    };
    for (const auto& [window, notesBox] : notesBoxes) {
        SCOPED_TRACE(window);
        QTextEdit* notes = notesBox();
        notes->setFocus();
        // A check of the focus before typing, so a failure below means the Tab did not move it.
        ASSERT_EQ(QApplication::focusWidget(), notes);

        QTest::keyClicks(notes, QStringLiteral("Feeds twice a day"));
        QTest::keyClick(notes, Qt::Key_Tab);

        // Focus moved away, and the text is exactly what was typed, so no tab character went into
        // the box.
        EXPECT_NE(QApplication::focusWidget(), notes);
        EXPECT_EQ(notes->toPlainText(), QStringLiteral("Feeds twice a day"));
    }
}

}  // namespace
