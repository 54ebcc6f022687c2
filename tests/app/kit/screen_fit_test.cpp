// A top-level window that does not fit on its screen scrolls its content instead
// of cutting it off; one that fits keeps its fixed size. A click on a control
// that shows only in part presses it; scrolling towards a control never goes the
// wrong way.

#include "app/kit/ScreenFit.h"
#include "app/kit/ScrollRules.h"
#include "tests/app/kit/ScreenClicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QScrollArea>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Builds content of at least 900 by 700 with farButton near its far corner (850, 650), stacked
// over a Save button in a vertical layout; every widget has the window as an ancestor, which owns
// and deletes them.
struct Window {
    QWidget window;
    QWidget* content = new QWidget(&window);
    QPushButton* farButton = new QPushButton(QStringLiteral("Far"), content);
    QPushButton* command = new QPushButton(QStringLiteral("Save"), &window);
    QVBoxLayout* layout = new QVBoxLayout(&window);

    Window()
    {
        content->setMinimumSize(900, 700);
        farButton->move(850, 650);
        layout->addWidget(content);
        layout->addWidget(command);
    }
    // When content sits in a scroll area's viewport, the viewport's parent is the scroll area;
    // when content still sits directly in the window, this reaches the window's parent, null here,
    // so the cast yields null.
    QScrollArea* scroller() const
    {
        return qobject_cast<QScrollArea*>(content->parentWidget() ? content->parentWidget()->parentWidget() : nullptr);
    }
};

TEST(ScreenFit, AWindowTooLargeForItsRoomScrollsItsContentAndKeepsItsCommandsInView)
{
    Window w;
    // The room of 600 by 400 is smaller than the content's 900 by 700, so the content cannot show
    // whole.
    kit::fitInRoom(&w.window, w.layout, w.content, QSize(600, 400));
    w.window.show();

    EXPECT_LE(w.window.width(), 600);
    EXPECT_LE(w.window.height(), 400);
    QScrollArea* scroller = w.scroller();
    ASSERT_NE(scroller, nullptr);
    // The command button must lie wholly inside the window, outside the scrolled part.
    EXPECT_TRUE(w.window.rect().contains(w.command->geometry()));
    scroller->ensureWidgetVisible(w.farButton);
    // The far button's rectangle in the viewport's coordinates, to check that at least part of it
    // shows.
    const QRect shown(w.farButton->mapTo(scroller->viewport(), QPoint(0, 0)), w.farButton->size());
    EXPECT_TRUE(scroller->viewport()->rect().intersects(shown));
}

TEST(ScreenFit, AClickOnTheScrollBarsLeavesTheFocusInTheBox)
{
    Window w;
    auto* box = new QLineEdit(w.content);
    kit::fitInRoom(&w.window, w.layout, w.content, QSize(600, 400));
    w.window.show();
    w.window.activateWindow();
    // QApplication::focusWidget reports only the active window's focus, so the window must be
    // active before the focus is set.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    box->setFocus();

    // A click in the middle of each bar presses its groove or handle, not the content.
    for (QScrollBar* bar : {w.scroller()->horizontalScrollBar(), w.scroller()->verticalScrollBar()})
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rect().center());

    EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST(ScreenFit, AWindowThatFitsKeepsItsFixedSizeWithoutScrollBars)
{
    Window w;
    // A room larger than the content on both axes leaves the layout unchanged.
    kit::fitInRoom(&w.window, w.layout, w.content, QSize(2000, 1500));
    w.window.show();

    EXPECT_EQ(w.scroller(), nullptr);
    EXPECT_GE(w.window.width(), 900);
    EXPECT_GE(w.window.height(), 700);
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(w.window.minimumSize(), w.window.maximumSize());
}

TEST(ScreenFit, AClickOnTheShownHalfOfAControlInTheScrolledContentPressesIt)
{
    struct Case {
        const char* what;
        QAbstractButton* (*make)(QWidget* content);
    };
    const Case cases[] = {
        {"a button",
         [](QWidget* content) -> QAbstractButton* { return new QPushButton(QStringLiteral("Save"), content); }},
        {"a check box",
         [](QWidget* content) -> QAbstractButton* { return new QCheckBox(QStringLiteral("Shy - Timid"), content); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        auto* box = new QLineEdit(w.content);  // top left, the other end from the control
        QAbstractButton* control = c.make(w.content);
        // At a y of 640 in content 700 high, the control lies below a 400 pixel view scrolled
        // home.
        control->move(400, 640);
        kit::fitInRoom(&w.window, w.layout, w.content, QSize(600, 400));
        w.window.show();
        w.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
        box->setFocus();
        // The returned point is in the control's coordinates; the two assertions check that this
        // point shows while the whole control does not.
        const QPoint at = screen_clicks::showTopHalf(w.scroller(), control);
        ASSERT_TRUE(w.scroller()->viewport()->rect().contains(control->mapTo(w.scroller()->viewport(), at)));
        ASSERT_FALSE(w.scroller()->viewport()->rect().contains(
            QRect(control->mapTo(w.scroller()->viewport(), QPoint(0, 0)), control->size())));
        const QSignalSpy clicks(control, &QAbstractButton::clicked);

        screen_clicks::clickThroughWindow(control, at);

        EXPECT_EQ(clicks.count(), 1);
    }
}

// The move of a view of 400 pixels that shows the span whole, with 50 pixels of
// room where the view has them.
TEST(ScrollRules, ScrollByMovesTowardsTheSpanAndNoFurtherThanItNeeds)
{
    struct Case {
        int from, to, move;
        const char* what;
    };
    // Worked case: the span 200..500 must end 50 pixels above the view's end at 400, so the move
    // is 500 + 50 - 400 = 150; the span 100..600 is longer than the view, so its start goes to 50,
    // a move of 50.
    const Case cases[] = {
        {0, 400, 0, "fills the view"},
        {30, 410, 10, "fits, its top within the room: the least move down"},
        {200, 500, 150, "below the edge: down, with room under it"},
        {450, 480, 130, "past the view: down, with room under it"},
        {-10, 370, -10, "fits, its end within the room: the least move up"},
        {-80, 100, -130, "above the edge: up, with room over it"},
        {100, 600, 50, "longer than the view: its start, with room over it"},
        {30, 600, 0, "longer than the view, its start in the room: stays"},
        {-300, 300, -350, "longer than the view, its start above: up to it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The third argument is the view's length of 400.
        EXPECT_EQ(kit::scrollBy(c.from, c.to, 400), c.move);
    }
}

}  // namespace
