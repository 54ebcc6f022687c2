// The child-window arrangements that QMdiArea lacks: both tilings and the icons.

#include "app/kit/MdiArrange.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sets up a 900 by 600 MDI area. The checks compute their rectangles from its viewport size, so
// frames and scroll bars do not change what is expected.
class MdiArrangeTest : public testing::Test {
protected:
    void SetUp() override
    {
        area.resize(900, 600);
        area.show();
    }

    // Opens count resizable windows, in this order.
    std::vector<QMdiSubWindow*> open(int count)
    {
        std::vector<QMdiSubWindow*> windows;
        for (int i = 0; i < count; ++i) {
            // Each window starts at 200 by 150, so tiling visibly resizes it.
            QMdiSubWindow* window = area.addSubWindow(new QWidget);
            window->resize(200, 150);
            window->show();
            windows.push_back(window);
        }
        return windows;
    }

    // This is the space tiling divides, read after the area is shown.
    QSize space() const { return area.viewport()->size(); }

    QMdiArea area;
};

}  // namespace

TEST_F(MdiArrangeTest, TilingVerticallyPutsTheWindowsSideBySide)
{
    const auto windows = open(3);
    kit::tileVertically(&area);
    const int w = space().width();
    const int h = space().height();
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, w / 3, h));
    // Edges come from integer division of the width, and each window spans to the next edge, so
    // the last absorbs the rounding. A width of 899 gives edges 0, 299, 599 and widths 299, 300,
    // 300.
    EXPECT_EQ(windows[1]->geometry(), QRect(w / 3, 0, 2 * w / 3 - w / 3, h));
    EXPECT_EQ(windows[2]->geometry(), QRect(2 * w / 3, 0, w - 2 * w / 3, h));
}

TEST_F(MdiArrangeTest, TilingHorizontallyPutsTheWindowsOneAboveTheOther)
{
    const auto windows = open(2);
    kit::tileHorizontally(&area);
    const int w = space().width();
    const int h = space().height();
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, w, h / 2));
    EXPECT_EQ(windows[1]->geometry(), QRect(0, h / 2, w, h - h / 2));
}

TEST_F(MdiArrangeTest, FiveWindowsTileAsAGridWhoseLastLineTakesTheOneLeftOver)
{
    const auto windows = open(5);
    kit::tileVertically(&area);
    const int w = space().width();
    const int h = space().height();
    // Two columns: two windows in the first, three in the last.
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, w / 2, h / 2));
    EXPECT_EQ(windows[1]->geometry(), QRect(0, h / 2, w / 2, h - h / 2));
    // The second column's three windows split the height in thirds: with a height of 600 their
    // tops are 0, 200 and 400.
    EXPECT_EQ(windows[2]->geometry(), QRect(w / 2, 0, w - w / 2, h / 3));
    EXPECT_EQ(windows[4]->geometry(), QRect(w / 2, 2 * h / 3, w - w / 2, h - 2 * h / 3));

    // Tiling the same five horizontally turns the grid: two windows in the top row and three in
    // the bottom.
    kit::tileHorizontally(&area);
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, w / 2, h / 2));
    EXPECT_EQ(windows[1]->geometry(), QRect(w / 2, 0, w - w / 2, h / 2));
    EXPECT_EQ(windows[2]->geometry(), QRect(0, h / 2, w / 3, h - h / 2));
}

TEST_F(MdiArrangeTest, TilingLeavesMinimizedWindowsAndAFixedSizeKeepsItsSize)
{
    const auto windows = open(3);
    // A minimized window stays where it is and takes no share, so the two others tile in halves.
    windows[1]->showMinimized();
    const QRect minimized = windows[1]->geometry();
    windows[2]->setFixedSize(250, 120);
    kit::tileVertically(&area);
    EXPECT_EQ(windows[1]->geometry(), minimized);
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, space().width() / 2, space().height()));
    // The fixed-size window moves to its slot but keeps its 250 by 120.
    EXPECT_EQ(windows[2]->geometry(), QRect(space().width() / 2, 0, 250, 120));
}

TEST_F(MdiArrangeTest, ArrangeIconsLinesUpTheMinimizedWindowsAlongTheBottom)
{
    const auto windows = open(3);
    windows[0]->showMinimized();
    windows[2]->showMinimized();
    // The icons are moved to scattered places first, so the arrangement has to move them.
    windows[0]->move(300, 40);
    windows[2]->move(120, 200);
    const QRect open = windows[1]->geometry();

    kit::arrangeIcons(&area);
    const int bottom = space().height();
    // Icons line up from the left along the bottom edge in window order, the second starting where
    // the first ends; the open window is not moved.
    EXPECT_EQ(windows[0]->pos(), QPoint(0, bottom - windows[0]->height()));
    EXPECT_EQ(windows[2]->pos(), QPoint(windows[0]->width(), bottom - windows[2]->height()));
    EXPECT_EQ(windows[1]->geometry(), open);
}
