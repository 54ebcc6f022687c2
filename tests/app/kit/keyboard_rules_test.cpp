// The keyboard in every child window: a date picker is one tab stop, and the
// window's access keys win over the main window's menus.

#include "app/kit/ChildWindow.h"
#include "app/kit/ChildWindows.h"
#include "app/kit/WindowLook.h"
#include "tests/app/kit/Presses.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A box, a date picker and a box, in that tab order, and an Update button.
class DateWindow : public kit::ChildWindow {
public:
    // The controls are created in this order, which Qt takes as the default tab order: before,
    // picker, after, then the Update button with Alt+U as its access key.
    DateWindow() : kit::ChildWindow(QStringLiteral(".2   Dates"))
    {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* control : {static_cast<QWidget*>(before = new QLineEdit(this)),
                                 static_cast<QWidget*>(picker = new QDateEdit(QDate(2015, 12, 10), this)),
                                 static_cast<QWidget*>(after = new QLineEdit(this)),
                                 static_cast<QWidget*>(cmdUpdate = kit::commandButton(QStringLiteral("&Update"), this))})
            layout->addWidget(control);
        picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    QLineEdit* before;
    QDateEdit* picker;
    QLineEdit* after;
    QPushButton* cmdUpdate;
};

// Hosts child windows in an MDI area inside a main window whose menu bar has a Utilities menu on
// Alt+U. That is the same key as the child window's Update button, so the two compete for it.
class KeyboardRulesTest : public testing::Test {
protected:
    void SetUp() override
    {
        utilities = main.menuBar()->addMenu(QStringLiteral("&Utilities"));
        utilities->addAction(QStringLiteral("Profile"));
        // setCentralWidget hands the area to main, which then deletes it, so the raw new in the
        // member initializer needs no delete.
        main.setCentralWidget(area);
        main.resize(800, 600);
        main.show();
        main.activateWindow();
        // Key presses go to the active window, so each test waits until the main window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }
    void TearDown() override
    {
        // A menu opened by a test's Alt+U would otherwise stay up as a popup into the next test.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    // This is declared after area, so it is built with the area pointer already set.
    kit::ChildWindows windows{area};
    QMenu* utilities = nullptr;
};

TEST_F(KeyboardRulesTest, TabLeavesADatePickerInOnePressAndTypingThenLeavesTheDateAlone)
{
    DateWindow* window = windows.show<DateWindow>();
    struct Case {
        Qt::KeyboardModifiers modifiers;
        // A pointer to member names the box the Tab should land in, so one loop covers both Tab
        // and Shift+Tab.
        QLineEdit* DateWindow::*lands;
    };
    for (const Case& tab : {Case{Qt::NoModifier, &DateWindow::after}, Case{Qt::ShiftModifier, &DateWindow::before}}) {
        SCOPED_TRACE(int(tab.modifiers));
        window->picker->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, tab.modifiers);
        ASSERT_EQ(QApplication::focusWidget(), window->*tab.lands);
        // Text that could fill the picker's sections must go into the box instead, leaving the
        // date at 2015-12-10.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10:30"));
        EXPECT_EQ(window->picker->date(), QDate(2015, 12, 10));
        EXPECT_EQ((window->*tab.lands)->text(), "10:30");
        (window->*tab.lands)->clear();
    }
}

TEST_F(KeyboardRulesTest, ArrowsAndTypingStillWorkWithinThePicker)
{
    DateWindow* window = windows.show<DateWindow>();
    window->picker->setFocus();
    // With the year section current, Up moves the year from 2015 to 2016.
    window->picker->setCurrentSection(QDateTimeEdit::YearSection);
    QTest::keyClick(window->picker, Qt::Key_Up);
    EXPECT_EQ(window->picker->date(), QDate(2016, 12, 10));
    window->picker->setSelectedSection(QDateTimeEdit::DaySection);
    // Two digits typed into the selected day section set the day from 10 to 25.
    QTest::keyClicks(window->picker, QStringLiteral("25"));
    EXPECT_EQ(window->picker->date(), QDate(2016, 12, 25));
}

TEST_F(KeyboardRulesTest, TheWindowInFrontsAccessKeyWinsAndTheMenuKeepsItOtherwise)
{
    DateWindow* window = windows.show<DateWindow>();
    QSignalSpy updates(window->cmdUpdate, &QPushButton::clicked);
    window->after->setFocus();
    // With the focus in the child window, Alt+U must click its Update button rather than open the
    // Utilities menu.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return updates.count() == 1; }, 10000));  // an animated click
    presses::settle();  // the click's animation over: a second press would have come
    EXPECT_EQ(updates.count(), 1);
    // No menu opened alongside the click.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Once the child window is closed and deleted, the same Alt+U reaches the menu bar; main takes
    // the key if nothing has the focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &main, Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == utilities; }, 10000));
}

}  // namespace
