// On a small screen the control that takes the focus is scrolled into view: in
// the first-run profile window, which scrolls its entries, and in a reservation
// update window that reaches past the main window's area.

#include "app/boarding/BookingEditor.h"
#include "app/boarding/frmUpdateBooking.h"
#include "app/setup/frmNewConfig.h"
#include "app/shell/frmMain.h"
#include "app/shell/modGlobal.h"
#include "tests/app/kit/WindowTesting.h"
#include "tests/app/setup/ProfileTesting.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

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
    scroller->horizontalScrollBar()->setValue(0);
    scroller->verticalScrollBar()->setValue(0);
}

struct Move {
    const char* how;
    Qt::Key key;
};
const Move kMoves[] = {{"Enter", Qt::Key_Return}, {"Tab", Qt::Key_Tab}};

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
        QLineEdit* largeDog = window.editor()->txtBox[10];
        QLineEdit* cat = window.editor()->txtBox[11];  // right of the dog fees, past the view
        largeDog->setFocus();
        scrollHome(scroller);
        ASSERT_FALSE(inView(cat, scroller->viewport()));

        QTest::keyClick(largeDog, move.key);

        ASSERT_EQ(QApplication::focusWidget(), cat);
        EXPECT_TRUE(inView(cat, scroller->viewport()));
    }
}

class UpdateReservationOnASmallScreen : public testing::Test {
protected:
    void SetUp() override
    {
        setInstallationFolder(QString::fromStdString(database.folder().string()));
        window_testing::addOneOpenReservation(database);
        main = std::make_unique<frmMain>();
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    void TearDown() override
    {
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        objWoofinch.reset();
        setInstallationFolder({});
    }

    testing_support::TempDatabase database;
    testing_support::ScriptedMsgBox boxes;
    std::unique_ptr<frmMain> main;
};

TEST_F(UpdateReservationOnASmallScreen, EnterOrTabIntoTheNotesOutOfSightScrollsTheAreaToThem)
{
    for (const Move& move : kMoves) {
        SCOPED_TRACE(move.how);
        // The menu's probes read through the program's library object, which the
        // window opened before replaced with its own.
        objWoofinch = std::make_unique<kennel::Woofinch>(database.folder());
        main->findChild<QAction*>(QStringLiteral("mnuUtilsUpdateBooking"))->trigger();
        QMdiArea* area = main->mdiArea();
        ASSERT_NE(area->currentSubWindow(), nullptr);
        auto* window = qobject_cast<frmUpdateBooking*>(area->currentSubWindow()->widget());
        ASSERT_NE(window, nullptr);
        QLineEdit* bookedBy = window->editor()->txtBox[6];
        QTextEdit* notes = window->editor()->rtBox[2];
        bookedBy->setFocus();
        scrollHome(area);
        ASSERT_FALSE(inView(notes, area->viewport()));

        QTest::keyClick(bookedBy, move.key);

        ASSERT_EQ(QApplication::focusWidget(), notes);
        EXPECT_TRUE(inView(notes, area->viewport()));
        area->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
