// A top-level window that does not fit on its screen scrolls its content instead
// of cutting it off; one that fits keeps its fixed size.

#include "app/kit/ScreenFit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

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
    QScrollArea* scroller() const
    {
        return qobject_cast<QScrollArea*>(content->parentWidget() ? content->parentWidget()->parentWidget() : nullptr);
    }
};

TEST(ScreenFit, AWindowTooLargeForItsRoomScrollsItsContentAndKeepsItsCommandsInView)
{
    Window w;
    kit::fitInRoom(&w.window, w.layout, w.content, QSize(600, 400));
    w.window.show();

    EXPECT_LE(w.window.width(), 600);
    EXPECT_LE(w.window.height(), 400);
    QScrollArea* scroller = w.scroller();
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(w.window.rect().contains(w.command->geometry()));
    scroller->ensureWidgetVisible(w.farButton);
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    box->setFocus();

    for (QScrollBar* bar : {w.scroller()->horizontalScrollBar(), w.scroller()->verticalScrollBar()})
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rect().center());

    EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST(ScreenFit, AWindowThatFitsKeepsItsFixedSizeWithoutScrollBars)
{
    Window w;
    kit::fitInRoom(&w.window, w.layout, w.content, QSize(2000, 1500));
    w.window.show();

    EXPECT_EQ(w.scroller(), nullptr);
    EXPECT_GE(w.window.width(), 900);
    EXPECT_GE(w.window.height(), 700);
    EXPECT_EQ(w.window.minimumSize(), w.window.maximumSize());
}

}  // namespace
