// On a small screen the control that the keyboard moves the focus to is
// scrolled into view: in the first-run profile window, which scrolls its
// entries, and in a reservation update window that reaches past the main
// window's area; so is the box to fix after a validation box. A click lands
// where it was aimed: on a control that shows only in part, or on the close
// button of a report's preview behind another window; neither the click nor what
// its handling does scrolls the window. The wheel scrolls the window and changes
// only the value of the box that holds the focus. Ctrl+F4 closes the child window
// in front. A key that changes the focused control leaves what it changed in
// view, and one that changes nothing moves nothing; nor does a restore, an
// activation or the close of the window in front, by its keys as well. A key
// that opens a drop-down list opens it at its box, in view; on an empty box it
// moves nothing. An arrow that moves the focus between options, check boxes or
// buttons shows where it went. A report's preview opened by the question after
// a save shows its title bar.
// The main window's area scrolls over its windows and no further: no room
// before their corner or past their end, no scroll bar when it is empty.

#include "app/boarding/BookingEditor.h"
#include "app/boarding/OpenBookingList.h"
#include "app/boarding/frmAddBooking.h"
#include "app/boarding/frmUpdateBooking.h"
#include "app/grooming/GroomList.h"
#include "app/grooming/frmUpdateGroom.h"
#include "app/kit/ScrollRules.h"
#include "app/records/ClientEditor.h"
#include "app/records/frmAddCustomer.h"
#include "app/records/frmEditCustomer.h"
#include "app/reports/Report.h"
#include "app/setup/frmNewConfig.h"
#include "app/shell/MainMenu.h"
#include "app/shell/frmMain.h"
#include "app/shell/modGlobal.h"
#include "tests/app/kit/ScreenClicks.h"
#include "tests/app/kit/WindowTesting.h"
#include "tests/app/setup/ProfileTesting.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace {

// The whole control shows in the viewport.
bool inView(const QWidget* control, const QWidget* viewport)
{
    return viewport->rect().contains(QRect(control->mapTo(viewport, QPoint(0, 0)), control->size()));
}

// Scrolls back to the top left corner, as the user's mouse would, so that the
// focus moves from a box out of sight.
void scrollHome(QAbstractScrollArea* scroller)
{
    scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->minimum());
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->minimum());
}

struct Move {
    const char* how;
    Qt::Key key;
};
const Move kMoves[] = {{"Enter", Qt::Key_Return}, {"Tab", Qt::Key_Tab}};

// With the view scrolled home, the move from one box leads to the next, out of
// sight until then, and brings it into view.
void expectMoveBringsIntoView(const Move& move, QAbstractScrollArea* scroller, QWidget* from, QWidget* to)
{
    from->setFocus();
    scrollHome(scroller);
    ASSERT_FALSE(inView(to, scroller->viewport()));

    QTest::keyClick(from, move.key);

    ASSERT_EQ(QApplication::focusWidget(), to);
    EXPECT_TRUE(inView(to, scroller->viewport()));
}

class FirstRunProfileOnASmallScreen : public profile_testing::ProfileWindowTest {};

TEST_F(FirstRunProfileOnASmallScreen, EnterOrTabIntoTheCatFeeOutOfSightScrollsItIntoView)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(683, 512));
    for (const Move& move : kMoves) {
        SCOPED_TRACE(move.how);
        frmNewConfig window;
        present(window);
        auto* scroller = window.findChild<QScrollArea*>();
        ASSERT_NE(scroller, nullptr);  // the window does not fit
        // The cat fee stands right of the dog fees, past the view.
        expectMoveBringsIntoView(move, scroller, window.editor()->txtBox[10], window.editor()->txtBox[11]);
    }
}

TEST_F(FirstRunProfileOnASmallScreen, TheWindowOpensAtItsTopLeftCornerWithTheFocusInTheBusinessName)
{
    frmNewConfig window;
    present(window);
    auto* scroller = window.findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    ASSERT_GT(window.editor()->txtBox[0]->width(), scroller->viewport()->width() / 2);  // wide: whole, it would push

    EXPECT_EQ(QApplication::focusWidget(), window.editor()->txtBox[0]);
    EXPECT_EQ(scroller->horizontalScrollBar()->value(), scroller->horizontalScrollBar()->minimum());
    EXPECT_EQ(scroller->verticalScrollBar()->value(), scroller->verticalScrollBar()->minimum());
}

// The main window, maximised, over a database with one open reservation.
class MainWindowOnASmallScreen : public testing::Test {
protected:
    void SetUp() override
    {
        setInstallationFolder(QString::fromStdString(database.folder().string()));
        window_testing::addOneOpenReservation(database);
        main = std::make_unique<frmMain>();
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        area = main->mdiArea();
    }
    void TearDown() override
    {
        main.reset();
        settle();
        objWoofinch.reset();
        setInstallationFolder({});
    }

    // Runs the menu command as the user does; returns the child window in front.
    QMdiSubWindow* runMenuCommand(const char* name)
    {
        // The menu's probes read through the program's library object, which the
        // window opened before replaced with its own.
        objWoofinch = std::make_unique<kennel::Woofinch>(database.folder());
        main->findChild<QAction*>(QString::fromLatin1(name))->trigger();
        return area->currentSubWindow();
    }
    // The same, for a command that opens a W: the W in front, or null.
    template <class W>
    W* openByMenu(const char* name)
    {
        QMdiSubWindow* front = runMenuCommand(name);
        return front ? qobject_cast<W*>(front->widget()) : nullptr;
    }
    void closeAll()
    {
        area->closeAllSubWindows();
        settle();
    }
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    testing_support::TempDatabase database;
    testing_support::ScriptedMsgBox boxes;
    std::unique_ptr<frmMain> main;
    QMdiArea* area = nullptr;
};

class UpdateReservationOnASmallScreen : public MainWindowOnASmallScreen {};

TEST_F(UpdateReservationOnASmallScreen, EnterOrTabIntoTheNotesOutOfSightScrollsTheAreaToThem)
{
    for (const Move& move : kMoves) {
        SCOPED_TRACE(move.how);
        auto* window = openByMenu<frmUpdateBooking>("mnuUtilsUpdateBooking");
        ASSERT_NE(window, nullptr);
        // From Booked By to the notes below it.
        expectMoveBringsIntoView(move, area, window->editor()->txtBox[6], window->editor()->rtBox[2]);
        closeAll();
    }
}

TEST_F(UpdateReservationOnASmallScreen, TheFocusBackFromTheMenuBarLeavesTheAreaWhereItWas)
{
    auto* window = openByMenu<frmUpdateBooking>("mnuUtilsUpdateBooking");
    ASSERT_NE(window, nullptr);
    QTextEdit* notes = window->editor()->rtBox[2];
    notes->setFocus();
    scrollHome(area);  // as the user's scroll bar leaves it
    ASSERT_FALSE(inView(notes, area->viewport()));

    QTest::keyClick(notes, Qt::Key_F10);
    ASSERT_NE(QApplication::focusWidget(), notes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    ASSERT_EQ(QApplication::focusWidget(), notes);
    EXPECT_EQ(area->horizontalScrollBar()->value(), area->horizontalScrollBar()->minimum());
    EXPECT_EQ(area->verticalScrollBar()->value(), area->verticalScrollBar()->minimum());
    closeAll();
}

TEST_F(UpdateReservationOnASmallScreen, AClickOnAReservationRowLeavesTheWindowWhereItWasAndTakesTheRow)
{
    // Day care NO: copying the row moves the focus to the medication, out of sight.
    database.execute("INSERT INTO tblBookings (BookingID, Client, CustID, PetName, ArriveDate, DepartDate, Departed, "
                     "DayCare) VALUES ('B-2', 'Smith, Jane', 'C-1', 'Rex', datetime('now', 'localtime', '-1 day'), "
                     "datetime('now', 'localtime', '+3 days'), 'NO', 'NO')");
    auto* window = openByMenu<frmUpdateBooking>("mnuUtilsUpdateBooking");
    ASSERT_NE(window, nullptr);
    QTreeWidget* list = window->lvBookings;
    QTreeWidgetItem* row = list->findItems(QStringLiteral("B-2"), Qt::MatchExactly).value(0);
    ASSERT_NE(row, nullptr);
    scrollHome(area);
    ASSERT_FALSE(inView(window->editor()->rtBox[0], area->viewport()));
    const QRect rowPlace = list->visualItemRect(row);
    const QPoint at(rowPlace.left() + 10, rowPlace.center().y());  // on its key, in view
    const QPoint onScreen = list->viewport()->mapToGlobal(at);
    const int across = area->horizontalScrollBar()->value();
    const int down = area->verticalScrollBar()->value();

    screen_clicks::clickThroughWindow(list->viewport(), at);

    EXPECT_EQ(window->editor()->txtBox[2]->text(), QStringLiteral("Rex"));
    EXPECT_EQ(area->horizontalScrollBar()->value(), across);
    EXPECT_EQ(area->verticalScrollBar()->value(), down);
    EXPECT_EQ(list->viewport()->mapToGlobal(at), onScreen);
    EXPECT_EQ(list->itemAt(at), row);
    closeAll();
}

// Where the keys work in the control (a list's current row, a notes box's
// caret, else the whole control) shows in the viewport, as much of it as the
// viewport has room for.
bool typingInView(const QWidget* control, const QWidget* viewport)
{
    QRect place(control->mapTo(viewport, QPoint(0, 0)), control->size());
    if (const auto* list = qobject_cast<const QTreeWidget*>(control); list && list->currentIndex().isValid()) {
        const QRect row = list->visualRect(list->currentIndex());
        place = QRect(list->viewport()->mapTo(viewport, row.topLeft()), row.size());
    } else if (const auto* notes = qobject_cast<const QTextEdit*>(control)) {
        const QRect caret = notes->cursorRect();
        place = QRect(notes->viewport()->mapTo(viewport, caret.topLeft()), caret.size());
    }
    const QRect shown = viewport->rect().intersected(place);
    return shown.width() >= std::min(place.width(), viewport->width()) &&
           shown.height() >= std::min(place.height(), viewport->height());
}

// A click, or a command from the keyboard, that leaves the focus in a control out
// of view; then a key typed for it.
struct TypedCase {
    const char* what;
    const char* menu;
    void (*ready)(QMdiArea& area, QWidget& window, QWidget* takesKeys);  // scrolls the window as the user left it
    void (*act)(QWidget& window);                    // the click or the command
    QWidget* (*takesKeys)(QWidget& window);
    bool clicked;  // else a command from the keyboard, which brings the focus into view itself
    const char* typed;
    QString (*made)(const QWidget* control);  // what the key made: shows
    const char* shows;
};

frmAddBooking& newReservation(QWidget& window)
{
    return static_cast<frmAddBooking&>(window);
}
frmUpdateBooking& reservationUpdate(QWidget& window)
{
    return static_cast<frmUpdateBooking&>(window);
}
QTreeWidgetItem* secondRow(QWidget& window)
{
    return reservationUpdate(window).lvBookings->findItems(QStringLiteral("B-2"), Qt::MatchExactly).value(0);
}
frmUpdateGroom& groomingUpdate(QWidget& window)
{
    return static_cast<frmUpdateGroom&>(window);
}
void clearByAltC(QAbstractButton* clear)
{
    const QSignalSpy cleared(clear, &QAbstractButton::clicked);
    QTest::keyClick(clear->window()->windowHandle(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cleared.count() == 1; }, 5000));  // an animated click
}
// The key of the list's current row when the row is selected.
QString selectedRowKey(const QWidget* list)
{
    const QTreeWidgetItem* row = static_cast<const QTreeWidget*>(list)->currentItem();
    return row && row->isSelected() ? row->text(0) : QString();
}
void scrollToTheBottom(QMdiArea& area, QWidget&, QWidget*)
{
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
}
// The control that takes the keys holds the focus, the area wheeled away from it.
void focusHeldOutOfView(QMdiArea& area, QWidget& window, QWidget* takesKeys)
{
    takesKeys->setFocus();
    scrollToTheBottom(area, window, takesKeys);
}

const TypedCase kTypedCases[] = {
    // Clear, in view at the bottom, moves the focus to the client at the top.
    {"Clear clicked at the bottom of a new reservation", "mnuFileAddBooking", scrollToTheBottom,
     [](QWidget& w) {
         screen_clicks::clickThroughWindow(newReservation(w).cmdCancel, newReservation(w).cmdCancel->rect().center());
     },
     [](QWidget& w) -> QWidget* { return newReservation(w).editor()->cboBox[0]; }, true, "S",
     [](const QWidget* c) { return static_cast<const QComboBox*>(c)->currentText(); }, "Smith, Jane"},
    // Copying a row moves the focus to the pet's name below the list, out of view,
    // its text selected.
    {"a reservation row clicked", "mnuUtilsUpdateBooking",
     [](QMdiArea& area, QWidget& w, QWidget*) {  // a main window too short to show the boxes below the list
         QWidget* main = area.window();
         main->showNormal();
         const int petName = reservationUpdate(w).editor()->txtBox[2]->mapTo(area.viewport(), QPoint(0, 0)).y();
         main->resize(main->width(), main->height() - area.viewport()->height() + petName);
         scrollHome(&area);
     },
     [](QWidget& w) {
         const QRect row = reservationUpdate(w).lvBookings->visualItemRect(secondRow(w));
         screen_clicks::clickThroughWindow(reservationUpdate(w).lvBookings->viewport(),
                                           {row.left() + 10, row.center().y()});
     },
     [](QWidget& w) -> QWidget* { return reservationUpdate(w).editor()->txtBox[2]; }, true, "x",
     [](const QWidget* c) { return static_cast<const QLineEdit*>(c)->text(); }, "x"},
    // Clear gives the focus to the list, which held it already.
    {"Alt+C with the list out of view", "mnuUtilsUpdateBooking", focusHeldOutOfView,
     [](QWidget& w) { clearByAltC(reservationUpdate(w).cmdCancel); },
     [](QWidget& w) -> QWidget* { return reservationUpdate(w).lvBookings; }, false, " ", selectedRowKey, "B-"},
    {"Alt+C with the grooming list out of view", "mnuManageUpdaterGrooming", focusHeldOutOfView,
     [](QWidget& w) { clearByAltC(groomingUpdate(w).cmdClear); },
     [](QWidget& w) -> QWidget* { return groomingUpdate(w).lvGrooms; }, false, " ", selectedRowKey, "G-"},
};

class TypingOnASmallScreen : public MainWindowOnASmallScreen {};

TEST_F(TypingOnASmallScreen, AKeyTypedAfterAClickOrACommandLandsInAControlInView)
{
    database.execute("INSERT INTO tblBookings (BookingID, Client, CustID, PetName, ArriveDate, DepartDate, Departed, "
                     "DayCare) VALUES ('B-2', 'Smith, Jane', 'C-1', 'Rex', datetime('now', 'localtime', '-1 day'), "
                     "datetime('now', 'localtime', '+3 days'), 'NO', 'NO')");
    database.execute("INSERT INTO tblGrooming (GroomID, Customer, CustID, DateIn) VALUES ('G-1', 'Smith, Jane', "
                     "'C-1', datetime('now', 'localtime', 'start of day'))");
    for (const TypedCase& c : kTypedCases) {
        SCOPED_TRACE(c.what);
        QMdiSubWindow* front = runMenuCommand(c.menu);
        ASSERT_NE(front, nullptr);
        QWidget& window = *front->widget();
        QWidget* control = c.takesKeys(window);
        c.ready(*area, window, control);
        ASSERT_FALSE(typingInView(control, area->viewport()));
        const int across = area->horizontalScrollBar()->value();
        const int down = area->verticalScrollBar()->value();

        c.act(window);

        ASSERT_EQ(QApplication::focusWidget(), control);
        if (c.clicked) {  // what was clicked stays under the pointer
            EXPECT_EQ(area->horizontalScrollBar()->value(), across);
            EXPECT_EQ(area->verticalScrollBar()->value(), down);
        } else {
            EXPECT_TRUE(typingInView(control, area->viewport()));
        }

        for (const char key : std::string_view(c.typed))
            QTest::keyClick(main->windowHandle(), key);

        EXPECT_TRUE(c.made(control).contains(QString::fromLatin1(c.shows))) << c.made(control).toStdString();
        EXPECT_TRUE(typingInView(control, area->viewport()));
        closeAll();
    }
}

// Scrolls the area so that where the control takes keys does not show: to a
// corner of the range away from it.
void scrollOutOfView(QMdiArea& area, const QWidget* control)
{
    for (QScrollBar* across = area.horizontalScrollBar(); const int x : {across->minimum(), across->maximum()}) {
        for (QScrollBar* down = area.verticalScrollBar(); const int y : {down->minimum(), down->maximum()}) {
            across->setValue(x);
            down->setValue(y);
            if (!typingInView(control, area.viewport()))
                return;
        }
    }
}

// A key, or an input method's text, for the focused control while it does not
// show, and whether it changes the control: its text, caret, current row or
// check state.
struct KeyKind {
    const char* what;
    const char* menu;
    QWidget* (*control)(QWidget& window);
    void (*type)(QWindow* window, QWidget* control);
    bool changes;
    int pages;  // that the area turns of itself, as Qt's own paging
    QWidget* (*movesTo)(QWidget& window) = nullptr;  // where the key moves the focus; else it stays
};

QWidget* petName(QWidget& w)
{
    return newReservation(w).editor()->txtBox[2];
}
void click(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window, key, modifiers);
}

QWidget* clientBox(QWidget& w)
{
    return newReservation(w).editor()->cboBox[0];
}

// Opens the box's list by the key: the box shows and the list opens at it. Down
// and Return then pick another client.
template <Qt::Key key, Qt::KeyboardModifier modifier = Qt::NoModifier>
void pickFromItsList(QWindow* window, QWidget* control)
{
    auto* box = static_cast<QComboBox*>(control);
    const QWidget* viewport = box->window()->findChild<QMdiArea*>()->viewport();
    const QString before = box->currentText();

    click(window, key, modifier);

    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(inView(box, viewport));
    const QRect boxPlace(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QRect listPlace = list->geometry();
    EXPECT_TRUE(listPlace.top() <= boxPlace.bottom() + 1 && listPlace.bottom() + 1 >= boxPlace.top())
        << "list at " << listPlace.top() << ".." << listPlace.bottom() << ", box at " << boxPlace.top() << ".."
        << boxPlace.bottom();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_NE(box->currentText(), before);
}

QWidget* emptyClientBox(QWidget& w)
{
    QComboBox* box = newReservation(w).editor()->cboBox[0];
    box->clear();
    return box;
}

// Day Care Only of a client's record: NO chosen, and YES beside it.
QWidget* dayCareNo(QWidget& w)
{
    QRadioButton* no = static_cast<frmEditCustomer&>(w).editor()->optBox[0];
    no->setChecked(true);
    return no;
}
QWidget* dayCareYes(QWidget& w)
{
    return static_cast<frmEditCustomer&>(w).editor()->optBox[1];
}
// The behaviour check boxes of a new reservation: Will bite, then Hyper.
QWidget* willBite(QWidget& w)
{
    return newReservation(w).editor()->chkBox[2];
}
QWidget* hyper(QWidget& w)
{
    return newReservation(w).editor()->chkBox[3];
}

// The notes box of a reservation update with three lines alike, the caret on
// the first or the last.
template <QTextCursor::MoveOperation caret>
QWidget* notesOfLikeLines(QWidget& w)
{
    QTextEdit* notes = reservationUpdate(w).editor()->rtBox[2];
    notes->setPlainText(QStringLiteral("ab\nab\nab"));
    notes->moveCursor(caret);
    return notes;
}

const KeyKind kKeyKinds[] = {
    {"a letter", "mnuFileAddBooking", petName, [](QWindow* w, QWidget*) { click(w, Qt::Key_X); }, true, 0},
    {"AltGr+Q, an at sign", "mnuFileAddBooking", petName,
     [](QWindow* w, QWidget*) {
         QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Q, QStringLiteral("@"), Qt::GroupSwitchModifier);
     },
     true, 0},
    {"an input method's e with circumflex", "mnuFileAddBooking", petName,
     [](QWindow*, QWidget* control) {
         QInputMethodEvent composed;
         composed.setCommitString(QStringLiteral("\u00ea"));
         QApplication::sendEvent(control, &composed);
         QCoreApplication::processEvents();
     },
     true, 0},
    {"a paste", "mnuFileAddBooking", petName,
     [](QWindow* w, QWidget*) {
         QGuiApplication::clipboard()->setText(QStringLiteral("Rex"));
         QTest::keySequence(w, QKeySequence::Paste);
     },
     true, 0},
    {"Backspace", "mnuFileAddBooking", petName,
     [](QWindow* w, QWidget* control) {
         static_cast<QLineEdit*>(control)->setText(QStringLiteral("Rex"));
         click(w, Qt::Key_Backspace);
     },
     true, 0},
    {"Space on a check box", "mnuFileAddBooking",
     [](QWidget& w) -> QWidget* { return newReservation(w).editor()->chkBox[0]; },
     [](QWindow* w, QWidget*) { click(w, Qt::Key_Space); }, true, 0},
    {"End in a list that reaches below the view", "mnuUtilsUpdateBooking",
     [](QWidget& w) -> QWidget* {  // in a main window shorter than the list
         QWidget* list = reservationUpdate(w).lvBookings;
         auto* main = static_cast<frmMain*>(w.window());
         main->showNormal();
         main->resize(main->width(), main->height() - main->mdiArea()->viewport()->height() + list->height() / 2);
         return list;
     },
     [](QWindow* w, QWidget*) { click(w, Qt::Key_End); }, true, 0},
    {"PageDown in a one-line box below the view", "mnuFileAddBooking",
     [](QWidget& w) -> QWidget* { return newReservation(w).editor()->txtBox[6]; },
     [](QWindow* w, QWidget*) { click(w, Qt::Key_PageDown); }, false, 1},
    {"a letter on a button", "mnuFileAddBooking",
     [](QWidget& w) -> QWidget* { return newReservation(w).cmdSave; },
     [](QWindow* w, QWidget*) { click(w, Qt::Key_X); }, false, 0},
    {"F4 on a drop-down box", "mnuFileAddBooking", clientBox, pickFromItsList<Qt::Key_F4>, true, 0},
    {"Alt+Down on a drop-down box", "mnuFileAddBooking", clientBox, pickFromItsList<Qt::Key_Down, Qt::AltModifier>,
     true, 0},
    {"Space on a drop-down box", "mnuFileAddBooking", clientBox, pickFromItsList<Qt::Key_Space>, true, 0},
    {"Up between like lines of a notes box", "mnuUtilsUpdateBooking", notesOfLikeLines<QTextCursor::End>,
     [](QWindow* w, QWidget*) { click(w, Qt::Key_Up); }, true, 0},
    {"Down between like lines of a notes box", "mnuUtilsUpdateBooking", notesOfLikeLines<QTextCursor::Start>,
     [](QWindow* w, QWidget*) { click(w, Qt::Key_Down); }, true, 0},
    {"F4 on an empty drop-down box", "mnuFileAddBooking", emptyClientBox, [](QWindow* w, QWidget*) { click(w, Qt::Key_F4); },
     false, 0},
    {"Alt+Down on an empty drop-down box", "mnuFileAddBooking", emptyClientBox,
     [](QWindow* w, QWidget*) { click(w, Qt::Key_Down, Qt::AltModifier); }, false, 0},
    // Qt moves the focus between buttons with the Tab reason, though no Tab was pressed.
    {"Right between the two options of Day Care Only", "mnuManageClients", dayCareNo,
     [](QWindow* w, QWidget*) { click(w, Qt::Key_Right); }, true, 0, dayCareYes},
    {"Down on a check box", "mnuFileAddBooking", willBite, [](QWindow* w, QWidget*) { click(w, Qt::Key_Down); },
     true, 0, hyper},
    {"Right on a command button", "mnuFileAddBooking",
     [](QWidget& w) -> QWidget* { return newReservation(w).cmdSave; },
     [](QWindow* w, QWidget*) { click(w, Qt::Key_Right); }, true, 0,
     [](QWidget& w) -> QWidget* { return newReservation(w).cmdCancel; }},
};

TEST_F(TypingOnASmallScreen, AKeyThatChangesTheControlLeavesWhatItChangedInViewAndOtherKeysMoveNothingOfOurs)
{
    database.execute("INSERT INTO tblClients (CustID, FullName, LName, FName) VALUES ('C-2', 'Baker, Bob', 'Baker', "
                     "'Bob')");
    for (int i = 2; i <= 40; ++i) {  // a list that reaches below the view
        database.execute("INSERT INTO tblBookings (BookingID, Client, CustID, PetName, ArriveDate, DepartDate, "
                         "Departed) VALUES (?, 'Smith, Jane', 'C-1', 'Rex', datetime('now', 'localtime', '-1 day'), "
                         "datetime('now', 'localtime', '+3 days'), 'NO')",
                         {QStringLiteral("B-%1").arg(i, 2, 10, QLatin1Char('0')).toStdString()});
    }
    const QSize maximized = main->size();
    for (const KeyKind& c : kKeyKinds) {
        SCOPED_TRACE(c.what);
        QMdiSubWindow* front = runMenuCommand(c.menu);
        ASSERT_NE(front, nullptr);
        QWidget* control = c.control(*front->widget());
        QWidget* focus = c.movesTo ? c.movesTo(*front->widget()) : control;
        control->setFocus();
        QCoreApplication::processEvents();  // the area lays out its scroll bars for the window
        scrollOutOfView(*area, focus);
        ASSERT_FALSE(typingInView(focus, area->viewport()));
        QScrollBar* across = area->horizontalScrollBar();
        QScrollBar* down = area->verticalScrollBar();
        const int acrossBefore = across->value();
        const int downBefore = down->value();

        c.type(main->windowHandle(), control);

        ASSERT_EQ(QApplication::focusWidget(), focus);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        if (const auto* option = qobject_cast<QRadioButton*>(focus); option && c.movesTo) {
            EXPECT_TRUE(option->isChecked());  // the arrow chose it
        }
        if (c.changes) {
            EXPECT_TRUE(typingInView(focus, area->viewport()));
        } else {
            EXPECT_EQ(across->value(), acrossBefore);
            EXPECT_EQ(down->value(),
                      std::clamp(downBefore + c.pages * down->pageStep(), down->minimum(), down->maximum()));
        }
        closeAll();
        main->showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->size() == maximized; }));
    }
}

class AddReservationOnASmallScreen : public MainWindowOnASmallScreen {};

TEST_F(AddReservationOnASmallScreen, SaveClickedWithNoClientBringsTheClientBoxIntoViewWithTheFocus)
{
    auto* window = openByMenu<frmAddBooking>("mnuFileAddBooking");
    ASSERT_NE(window, nullptr);
    QComboBox* client = window->editor()->cboBox[0];
    const QPoint at = screen_clicks::showTopHalf(area, window->cmdSave);
    ASSERT_FALSE(inView(client, area->viewport()));
    boxes.answerDefault();

    screen_clicks::clickThroughWindow(window->cmdSave, at);

    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, "Select a Client from the drop-down list! ");
    EXPECT_EQ(QApplication::focusWidget(), client);
    EXPECT_TRUE(inView(client, area->viewport()));
    closeAll();
}

// The wheel over a box scrolls the area unless the box holds the focus.
struct WheelCase {
    const char* what;
    QWidget* (*box)(const frmAddBooking&);
    QString (*value)(const QWidget*);
};
const WheelCase kWheelCases[] = {
    {"Dog / Cat", [](const frmAddBooking& w) -> QWidget* { return w.editor()->cboBox[3]; },
     [](const QWidget* box) { return static_cast<const QComboBox*>(box)->currentText(); }},
    {"Arrival Date", [](const frmAddBooking& w) -> QWidget* { return w.editor()->datBox[0]; },
     [](const QWidget* box) { return static_cast<const QDateEdit*>(box)->date().toString(Qt::ISODate); }},
};

TEST_F(AddReservationOnASmallScreen, TheWheelOverABoxWithoutTheFocusScrollsTheAreaAndChangesNothing)
{
    for (const WheelCase& c : kWheelCases) {
        SCOPED_TRACE(c.what);
        auto* window = openByMenu<frmAddBooking>("mnuFileAddBooking");
        ASSERT_NE(window, nullptr);
        QWidget* box = c.box(*window);
        QLineEdit* petName = window->editor()->txtBox[2];
        petName->setFocus();
        // The box at the top of the view, with the rest of the window below.
        scrollHome(area);
        area->verticalScrollBar()->setValue(box->mapTo(area->viewport(), QPoint(0, 0)).y() - 10);
        const int down = area->verticalScrollBar()->value();
        ASSERT_LT(down, area->verticalScrollBar()->maximum());
        ASSERT_TRUE(inView(box, area->viewport()));
        const QString before = c.value(box);

        screen_clicks::turnWheelThroughWindow(box, box->rect().center(), 1);

        EXPECT_EQ(c.value(box), before);
        EXPECT_EQ(QApplication::focusWidget(), petName);
        EXPECT_GT(area->verticalScrollBar()->value(), down);
        closeAll();
    }
}

TEST_F(AddReservationOnASmallScreen, TheWheelStepsTheBoxThatHoldsTheFocus)
{
    for (const WheelCase& c : kWheelCases) {
        SCOPED_TRACE(c.what);
        auto* window = openByMenu<frmAddBooking>("mnuFileAddBooking");
        ASSERT_NE(window, nullptr);
        QWidget* box = c.box(*window);
        box->setFocus();
        const int down = area->verticalScrollBar()->value();
        const QString before = c.value(box);

        screen_clicks::turnWheelThroughWindow(box, box->rect().center(), 1);

        EXPECT_NE(c.value(box), before);
        EXPECT_EQ(area->verticalScrollBar()->value(), down);
        closeAll();
    }
}

TEST_F(AddReservationOnASmallScreen, AClickOnTheShownHalfOfAControlPressesIt)
{
    struct Case {
        const char* what;
        QAbstractButton* (*control)(const frmAddBooking&);
        bool asks;  // the press asks for the client first
    };
    const Case cases[] = {
        {"Save", [](const frmAddBooking& w) -> QAbstractButton* { return w.cmdSave; }, true},
        {"Shy - Timid", [](const frmAddBooking& w) -> QAbstractButton* { return w.editor()->chkBox[4]; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* window = openByMenu<frmAddBooking>("mnuFileAddBooking");
        ASSERT_NE(window, nullptr);
        QAbstractButton* control = c.control(*window);
        window->editor()->cboBox[0]->setFocus();  // the client, at the top
        const QPoint at = screen_clicks::showTopHalf(area, control);
        ASSERT_TRUE(area->viewport()->rect().contains(control->mapTo(area->viewport(), at)));
        ASSERT_FALSE(inView(control, area->viewport()));
        const QSignalSpy clicks(control, &QAbstractButton::clicked);
        if (c.asks)
            boxes.answerDefault();

        screen_clicks::clickThroughWindow(control, at);

        EXPECT_EQ(clicks.count(), 1);
        EXPECT_EQ(control->isChecked(), control->isCheckable());
        closeAll();
    }
}

class ReportPreviewOnASmallScreen : public MainWindowOnASmallScreen {
protected:
    static QMdiSubWindow* occupancyPreview()
    {
        const reports::Report* report = reports::Report::find(reports::ReportId::rptOccupancy);
        return report ? report->preview() : nullptr;
    }
};

// The middle of a child window's close button, in the frame's coordinates.
QPoint closeButtonCentre(QMdiSubWindow* frame)
{
    QStyleOptionTitleBar title;
    title.initFrom(frame);
    title.subControls = QStyle::SC_All;
    title.titleBarFlags = frame->windowFlags();
    title.titleBarState = frame->windowState();
    title.rect = QRect(0, 0, frame->width(), frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, frame));
    return frame->style()->subControlRect(QStyle::CC_TitleBar, &title, QStyle::SC_TitleBarCloseButton, frame).center();
}

TEST_F(ReportPreviewOnASmallScreen, AClickOnTheCloseButtonOfAPreviewBehindAWindowClosesIt)
{
    runMenuCommand("mnuReportsCurrentOccupancy");
    const QPointer<QMdiSubWindow> preview = occupancyPreview();
    ASSERT_NE(preview, nullptr);
    QMdiSubWindow* front = runMenuCommand("mnuUtilsUpdateBooking");
    ASSERT_NE(front, preview);
    ASSERT_GT(preview->height(), area->viewport()->height());
    // The preview's title bar shows above the window in front, its close button
    // scrolled into view at the top right of the area.
    const QPoint at = closeButtonCentre(preview);
    area->verticalScrollBar()->setValue(0);
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() +
                                          preview->mapTo(area->viewport(), at).x() - area->viewport()->width() + 20);
    ASSERT_EQ(main->childAt(preview->mapTo(main.get(), at)), preview.data());

    screen_clicks::clickThroughWindow(preview, at);
    settle();

    EXPECT_TRUE(preview.isNull());
    closeAll();
}

TEST_F(ReportPreviewOnASmallScreen, CtrlF4ClosesTheChildWindowInFrontAPreviewAsWell)
{
    QPointer<QMdiSubWindow> window = runMenuCommand("mnuUtilsUpdateBooking");
    runMenuCommand("mnuReportsCurrentOccupancy");
    QPointer<QMdiSubWindow> preview = occupancyPreview();
    ASSERT_NE(preview, nullptr);
    for (const QPointer<QMdiSubWindow>* inFront : {&preview, &window}) {
        ASSERT_EQ(area->activeSubWindow(), inFront->data());

        QTest::keyClick(main->windowHandle(), Qt::Key_F4, Qt::ControlModifier);
        settle();

        EXPECT_TRUE(inFront->isNull());
    }
}

// The room the area can scroll to outside its windows, one axis: none when the
// bar's range is a single place, or is exactly from the windows' corner to where
// their far end meets the viewport's.
std::string roomOnAxis(const char* axis, const QScrollBar* bar, int windowsFrom, int windowsTo, int length)
{
    const int from = windowsFrom + bar->value();  // where the area would stand at the windows' corner
    const int to = windowsTo + bar->value() - length;
    if (bar->minimum() == bar->maximum() || (bar->minimum() == from && bar->maximum() == to))
        return {};
    return std::string(axis) + " scrolls over [" + std::to_string(bar->minimum()) + ".." +
           std::to_string(bar->maximum()) + "], its windows over [" + std::to_string(from) + ".." +
           std::to_string(to) + "]; ";
}

// Empty when the area has no room outside its windows, else what there is.
std::string roomLeft(QMdiArea* area)
{
    QCoreApplication::processEvents();
    const QWidget* viewport = area->viewport();
    const QRect windows = viewport->childrenRect();
    if (windows.isNull()) {
        const bool bar = area->horizontalScrollBar()->maximum() > area->horizontalScrollBar()->minimum() ||
                         area->verticalScrollBar()->maximum() > area->verticalScrollBar()->minimum();
        return bar ? "a scroll bar on an empty area" : "";
    }
    return roomOnAxis("across", area->horizontalScrollBar(), windows.left(), windows.right() + 1, viewport->width()) +
           roomOnAxis("down", area->verticalScrollBar(), windows.top(), windows.bottom() + 1, viewport->height());
}

// Empty when the area, where it stands, shows no room outside its windows on an
// axis it scrolls, else the room it shows.
std::string roomShown(QMdiArea* area)
{
    QCoreApplication::processEvents();
    const QWidget* viewport = area->viewport();
    const QRect windows = viewport->childrenRect();
    const auto scrolls = [](const QScrollBar* bar) { return bar->maximum() > bar->minimum(); };
    std::string shown;
    if (scrolls(area->horizontalScrollBar()) && (windows.left() > 0 || windows.right() + 1 < viewport->width()))
        shown += "room beside the windows at " + std::to_string(windows.left()) + "; ";
    if (scrolls(area->verticalScrollBar()) && (windows.top() > 0 || windows.bottom() + 1 < viewport->height()))
        shown += "room above or below the windows at " + std::to_string(windows.top()) + "; ";
    return shown;
}

// Whichever way the question after a new client's save is answered, the
// datasheet's preview opens as every window does, its title bar in view; the
// area scrolls only in a main window too short to show the start of its pages,
// and never past the preview's frame.
TEST_F(ReportPreviewOnASmallScreen, APreviewOpenedByTheQuestionAfterASaveShowsItsTitleBar)
{
    struct Case {
        const char* what;
        msgbox::Answer another;
        int viewHeight;  // the area's, when shorter than the maximized main window's
    };
    const Case cases[] = {
        {"No", msgbox::vbNo, 0},
        {"Yes", msgbox::vbYes, 0},
        {"No, in a main window that shows no more than the preview's title bar", msgbox::vbNo, 60},
    };
    const QSize maximized = main->size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.viewHeight > 0) {
            main->showNormal();
            main->resize(main->width(), main->height() - area->viewport()->height() + c.viewHeight);
        }
        auto* window = openByMenu<frmAddCustomer>("mnuFileAddCustomer");
        ASSERT_NE(window, nullptr);
        const char* const typed[8] = {"Baker", "Bob", "2 Oak Road", "", "Springfield", "MS", "AB1 2CD", "555-0102"};
        for (int i = 0; i < 8; ++i)
            window->editor()->txtBox[i]->setText(QString::fromLatin1(typed[i]));
        window->editor()->optBox[0]->setChecked(true);
        boxes.clear();
        boxes.answer(c.another);
        // The question's box holds the activation until the main window takes it
        // back, when the preview shows already: its first focus comes then.
        QWidget question;
        question.show();
        question.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&question));

        window->cmdSave->click();
        question.close();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        QCoreApplication::processEvents();

        ASSERT_EQ(boxes.shown().size(), 1U) << boxes.last().prompt;
        const reports::Report* datasheet = reports::Report::find(reports::ReportId::rptClient);
        QMdiSubWindow* preview = datasheet ? datasheet->preview() : nullptr;
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(area->activeSubWindow(), preview);
        ASSERT_GT(preview->height(), area->viewport()->height());  // the main window is smaller than it
        const QPoint frameTop = preview->mapTo(area->viewport(), QPoint(0, 0));
        EXPECT_GE(frameTop.x(), 0);
        EXPECT_GE(frameTop.y(), 0);
        EXPECT_EQ(area->horizontalScrollBar()->value(), area->horizontalScrollBar()->minimum());
        if (c.viewHeight == 0) {
            EXPECT_EQ(area->verticalScrollBar()->value(), area->verticalScrollBar()->minimum());
        }
        closeAll();
        main->showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->size() == maximized; }));
    }
}

// Empty when the area has no room outside its windows and, on each axis it
// scrolls, the windows that are not minimized start where it starts: icons
// lined up at the left leave no strip beside the windows above them.
std::string roomBeforeTheOpenWindows(QMdiArea* area)
{
    std::string room = roomLeft(area);
    QRect windows;
    for (const QMdiSubWindow* window : area->subWindowList()) {
        if (!window->isHidden() && !window->isMinimized())
            windows |= window->geometry();
    }
    const auto before = [&room](const char* axis, const QScrollBar* bar, int from) {
        if (bar->maximum() > bar->minimum() && from + bar->value() > bar->minimum())
            room += std::string(axis) + " room before the windows: " +
                    std::to_string(from + bar->value() - bar->minimum()) + "; ";
    };
    before("across", area->horizontalScrollBar(), windows.left());
    before("down", area->verticalScrollBar(), windows.top());
    return room;
}

class AreaOnASmallScreen : public MainWindowOnASmallScreen {
protected:
    void SetUp() override
    {
        MainWindowOnASmallScreen::SetUp();
        // A record for every menu command's probe: a balance due, an arrival
        // today in day care, a grooming today, a vendor, an invoice and a payment.
        database.execute("UPDATE tblClients SET BalDue = 10");
        database.execute("INSERT INTO tblBookings (BookingID, Client, CustID, PetName, ArriveDate, DepartDate, "
                         "Departed, DayCare) VALUES ('B-2', 'Smith, Jane', 'C-1', 'Rex', "
                         "datetime('now', 'localtime', 'start of day'), datetime('now', 'localtime', '+3 days'), "
                         "'NO', 'YES')");
        database.execute("INSERT INTO tblGrooming (GroomID, Customer, CustID, DateIn) VALUES ('G-1', 'Smith, Jane', "
                         "'C-1', datetime('now', 'localtime', 'start of day'))");
        database.execute("INSERT INTO tblVendor (VendorID, Vendor) VALUES ('VS-1', 'Acme')");
        database.execute("INSERT INTO tblInvoices (InvoiceID, ClientID, Client) VALUES ('V-1', 'C-1', 'Smith, Jane')");
        database.execute("INSERT INTO tblreceipts (ReceiptID, CustID, Client) VALUES ('P-1', 'C-1', 'Smith, Jane')");
    }
};

TEST_F(AreaOnASmallScreen, EveryWindowFromEveryMenuLeavesNoRoomOpenedOrAllClosed)
{
    using mainmenu::Action;
    for (const mainmenu::Menu& menu : mainmenu::menuBar()) {
        for (const mainmenu::Item& item : menu.items) {
            if (item.hidden ||
                (item.action != Action::OpenWindow && item.action != Action::OpenListReport &&
                 item.action != Action::OpenArrivals))
                continue;
            SCOPED_TRACE(item.caption);
            ASSERT_NE(runMenuCommand(item.name), nullptr);
            EXPECT_EQ(roomLeft(area), "");
        }
    }
    closeAll();
    EXPECT_EQ(roomLeft(area), "");
}

// Scrolls the area as the user's scroll bars would.
void scrollTo(QMdiArea& area, int across, int down)
{
    area.horizontalScrollBar()->setValue(across);
    area.verticalScrollBar()->setValue(down);
}

class WindowLifeOnASmallScreen : public AreaOnASmallScreen {
public:
    using AreaOnASmallScreen::runMenuCommand;
    QMainWindow& mainWindow() { return *main; }
    QMdiArea& mdiArea() { return *area; }

    // A new reservation, the focus in its client box, the area wheeled to the
    // bottom so that the box does not show.
    void reservationAlone()
    {
        behind = runMenuCommand("mnuFileAddBooking");
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        ASSERT_FALSE(inView(newReservation(*behind->widget()).editor()->cboBox[0], area->viewport()));
    }
    // The same behind another child window, dragged to the top of the view.
    void reservationBehindAnother()
    {
        reservationAlone();
        QMdiSubWindow* front = runMenuCommand("MnuFileAddVet");
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        front->move(front->x(), 0);
        ASSERT_FALSE(inView(newReservation(*behind->widget()).editor()->cboBox[0], area->viewport()));
    }
    // The same after a Tab in each window, the last one in the window in front:
    // no key is in hand any more when the window in front closes.
    void reservationBehindAnotherAfterTabs()
    {
        behind = runMenuCommand("mnuFileAddBooking");
        QTest::keyClick(main->windowHandle(), Qt::Key_Tab);
        QTest::keyClick(main->windowHandle(), Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), newReservation(*behind->widget()).editor()->cboBox[0]);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QMdiSubWindow* front = runMenuCommand("MnuFileAddVet");
        const int across = area->horizontalScrollBar()->value();  // its X in view
        QTest::keyClick(main->windowHandle(), Qt::Key_Tab);
        area->horizontalScrollBar()->setValue(across);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        front->move(front->x(), 0);
        ASSERT_FALSE(inView(newReservation(*behind->widget()).editor()->cboBox[0], area->viewport()));
    }
    // The client records behind a new vendor, the area wheeled down so that the
    // vendor window's top, which holds the focus, does not show.
    void clientsBehindAVendor()
    {
        behind = runMenuCommand("mnuManageClients");
        QMdiSubWindow* front = runMenuCommand("mnuFileAddVendor");
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        ASSERT_LT(front->widget()->focusWidget()->mapTo(area->viewport(), QPoint(0, 0)).y(), 0);
    }
    void activateAndWait(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QMdiSubWindow* behind = nullptr;  // the window the user comes back to, the scroll kept
};

// A moment in a window's life: what leads to it, then the moment. After it the
// area has no room outside its windows, and the area stands where the user left
// it unless the moment changes the windows it shows.
struct LifeCase {
    const char* what;
    void (*ready)(WindowLifeOnASmallScreen& life);  // the user's windows and scroll
    void (*happens)(WindowLifeOnASmallScreen& life);
    bool keepsTheScroll;
    std::string (*room)(QMdiArea* area);  // what is checked
};

void noWindows(WindowLifeOnASmallScreen&) {}

template <Qt::Key key>
void closedByCtrlAnd(WindowLifeOnASmallScreen& life)
{
    QTest::keyClick(life.mainWindow().windowHandle(), key, Qt::ControlModifier);
}

// The pointer comes to the close button over the window in front, as the user's
// does, though an earlier case left it on the same spot.
void closedByItsX(WindowLifeOnASmallScreen& life)
{
    QMdiSubWindow* front = life.mdiArea().activeSubWindow();
    QTest::mouseMove(front->window()->windowHandle(), front->mapTo(front->window(), front->rect().center()));
    screen_clicks::clickThroughWindow(front, closeButtonCentre(front));
}

const LifeCase kLifeCases[] = {
    {"minimized, another program's window active, restored",
     [](WindowLifeOnASmallScreen& life) { life.reservationAlone(); },
     [](WindowLifeOnASmallScreen& life) {
         QWidget elsewhere;
         const Qt::WindowStates state = life.mainWindow().windowState();
         life.mainWindow().showMinimized();
         elsewhere.show();
         life.activateAndWait(&elsewhere);
         life.mainWindow().setWindowState(state);
         life.mainWindow().show();
         life.activateAndWait(&life.mainWindow());
     },
     true, roomLeft},
    {"another child window activated and back",
     [](WindowLifeOnASmallScreen& life) {
         life.reservationBehindAnother();
         QMdiArea& area = life.mdiArea();
         area.setActiveSubWindow(life.behind);
         area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());  // its client box out of view
     },
     [](WindowLifeOnASmallScreen& life) {
         life.mdiArea().activateNextSubWindow();
         life.mdiArea().setActiveSubWindow(life.behind);
     },
     true, roomLeft},
    {"the window in front closed by Ctrl+F4",
     [](WindowLifeOnASmallScreen& life) { life.reservationBehindAnother(); }, closedByCtrlAnd<Qt::Key_F4>, true,
     roomLeft},
    {"the window in front closed by Ctrl+F4, its top scrolled out of view",
     [](WindowLifeOnASmallScreen& life) { life.clientsBehindAVendor(); }, closedByCtrlAnd<Qt::Key_F4>, true, roomLeft},
    {"the window in front closed by Ctrl+W, its top scrolled out of view",
     [](WindowLifeOnASmallScreen& life) { life.clientsBehindAVendor(); }, closedByCtrlAnd<Qt::Key_W>, true, roomLeft},
    {"the window in front closed by its X",
     [](WindowLifeOnASmallScreen& life) { life.reservationBehindAnother(); }, closedByItsX, true, roomLeft},
    {"the window in front closed by its X after a Tab",
     [](WindowLifeOnASmallScreen& life) { life.reservationBehindAnotherAfterTabs(); }, closedByItsX, true, roomLeft},
    {"a window opened while the area is scrolled",
     [](WindowLifeOnASmallScreen& life) {
         life.runMenuCommand("mnuFileAddVendor");
         QMdiArea& area = life.mdiArea();
         scrollTo(area, area.horizontalScrollBar()->maximum(), area.verticalScrollBar()->maximum());
         ASSERT_GT(area.verticalScrollBar()->value(), 0);
     },
     [](WindowLifeOnASmallScreen& life) { life.runMenuCommand("mnuFileAddCustomer"); }, false, roomLeft},
    {"the window in front closed by Ctrl+F4, dragged past the area's left edge and scrolled to",
     [](WindowLifeOnASmallScreen& life) {
         QMdiSubWindow* front = life.runMenuCommand("mnuFileAddCustomer");
         front->move(-100, 0);
         QMdiArea& area = life.mdiArea();
         scrollTo(area, area.horizontalScrollBar()->minimum(), 0);
         ASSERT_LT(area.horizontalScrollBar()->value(), 0);
     },
     closedByCtrlAnd<Qt::Key_F4>, false, roomLeft},
    {"the icons arranged once the top-left window of a cascade is minimized", noWindows,
     [](WindowLifeOnASmallScreen& life) {
         QMdiSubWindow* first = life.runMenuCommand("mnuFileAddCustomer");
         life.runMenuCommand("mnuFileAddVendor");
         life.runMenuCommand("MnuFileAddVet");
         first->showMinimized();
         QMdiArea& area = life.mdiArea();
         scrollTo(area, area.horizontalScrollBar()->maximum(), area.verticalScrollBar()->maximum());
         life.runMenuCommand("mnuWindowArrangeIcons");
     },
     false, roomBeforeTheOpenWindows},
    {"the icons arranged at the left below a window wider than the area", noWindows,
     [](WindowLifeOnASmallScreen& life) {
         QMdiSubWindow* first = life.runMenuCommand("mnuFileAddCustomer");
         life.runMenuCommand("mnuUtilsUpdateBooking");
         first->showMinimized();
         life.runMenuCommand("mnuWindowArrangeIcons");
     },
     false, roomBeforeTheOpenWindows},
    {"the focus given at the top of a window cascaded below the closed first one", noWindows,
     [](WindowLifeOnASmallScreen& life) {
         QMdiSubWindow* first = life.runMenuCommand("mnuFileAddCustomer");
         QMdiSubWindow* left = life.runMenuCommand("mnuUtilsUpdateBooking");
         first->close();
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         ASSERT_GT(left->y(), 0);
         QMdiArea& area = life.mdiArea();
         scrollTo(area, area.horizontalScrollBar()->maximum(), area.verticalScrollBar()->maximum());
         QWidget* top = left->widget()->nextInFocusChain();
         while (!(top->focusPolicy() & Qt::TabFocus) || !top->isVisible())
             top = top->nextInFocusChain();
         ASSERT_LT(top->mapTo(&area, QPoint()).y(), 0);
         kit::setFocusInView(top, Qt::ShortcutFocusReason);
     },
     false, roomShown},
};

TEST_F(WindowLifeOnASmallScreen, NothingScrollsTheWindowsTheUserLeftAndTheAreaKeepsNoRoomOutsideThem)
{
    for (const LifeCase& c : kLifeCases) {
        SCOPED_TRACE(c.what);
        behind = nullptr;
        c.ready(*this);
        const int across = area->horizontalScrollBar()->value();
        const int down = area->verticalScrollBar()->value();

        c.happens(*this);
        settle();
        QCoreApplication::processEvents();

        if (c.keepsTheScroll) {
            EXPECT_EQ(area->activeSubWindow(), behind);
            EXPECT_EQ(area->horizontalScrollBar()->value(), across);
            EXPECT_EQ(area->verticalScrollBar()->value(), down);
        }
        EXPECT_EQ(c.room(area), "");
        closeAll();
    }
}

}  // namespace
