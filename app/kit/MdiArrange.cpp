#include "MdiArrange.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

// The open child windows in the order they were opened, minimized ones or the others.
QList<QMdiSubWindow*> openWindows(const QMdiArea* area, bool minimized)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isHidden() && window->isMinimized() == minimized)
            windows.append(window);
    }
    return windows;
}

// Scrolls the area back to where its windows stood unscrolled, the one place its
// scroll range always holds.
void goHome(QMdiArea* area)
{
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
}

// Sends an area home when the last window leaves its viewport.
class EmptyAreaHome : public QObject {
public:
    explicit EmptyAreaHome(QMdiArea* area) : QObject(area), area_(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildRemoved && watched == area_->viewport() &&
            area_->viewport()->childrenRect().isNull()) {
            // With no window the range is the unscrolled place alone; set here as
            // well, it does not wait for the area to count it again.
            goHome(area_);
            area_->horizontalScrollBar()->setRange(0, 0);
            area_->verticalScrollBar()->setRange(0, 0);
        }
        return false;
    }

private:
    QMdiArea* area_;
};

// The area is cut into lines (columns side by side, or rows) of tiles. With n
// windows each line holds the whole square root of n tiles, and the last lines
// one more each where n is not a multiple of it: 2 and 3 windows make one tile
// per line, 4 a square, 5 two lines of two and a last line of three.
void tile(QMdiArea* area, bool sideBySide)
{
    const QList<QMdiSubWindow*> windows = openWindows(area, false);
    const int count = static_cast<int>(windows.size());
    if (count == 0)
        return;
    const int perLine = static_cast<int>(std::sqrt(static_cast<double>(count)));
    const int lines = count / perLine;
    const int longerLines = count - lines * perLine;
    goHome(area);
    const QSize space = area->viewport()->size();
    const int across = sideBySide ? space.width() : space.height();
    const int along = sideBySide ? space.height() : space.width();

    int next = 0;
    for (int line = 0; line < lines; ++line) {
        const int tiles = perLine + (line >= lines - longerLines ? 1 : 0);
        const int lineStart = line * across / lines;
        const int lineEnd = (line + 1) * across / lines;
        for (int place = 0; place < tiles; ++place) {
            const int tileStart = place * along / tiles;
            const int tileEnd = (place + 1) * along / tiles;
            const QRect cell = sideBySide
                                   ? QRect(lineStart, tileStart, lineEnd - lineStart, tileEnd - tileStart)
                                   : QRect(tileStart, lineStart, tileEnd - tileStart, lineEnd - lineStart);
            QMdiSubWindow* window = windows[next++];
            if (window->isMaximized())
                window->showNormal();
            // A fixed-size window keeps its size and only moves to its tile.
            window->setGeometry(cell);
        }
    }
}

// Moves the windows that are not minimized back by the room before them, on
// each axis where they reach past the viewport and so could be scrolled to that
// room: minimizing the top-left window of a cascade leaves it. The icons, lined
// up from the corner, take no part in it.
void closeUpToCorner(QMdiArea* area)
{
    const QList<QMdiSubWindow*> windows = openWindows(area, false);
    QRect reach;
    for (const QMdiSubWindow* window : windows)
        reach |= window->geometry();
    const QSize space = area->viewport()->size();
    const QPoint room(reach.right() >= space.width() ? std::max(reach.left(), 0) : 0,
                      reach.bottom() >= space.height() ? std::max(reach.top(), 0) : 0);
    if (room.isNull())
        return;
    for (QMdiSubWindow* window : windows)
        window->move(window->pos() - room);
}

}  // namespace

void cascade(QMdiArea* area)
{
    goHome(area);
    area->cascadeSubWindows();
}

void tileVertically(QMdiArea* area)
{
    tile(area, true);
}

void tileHorizontally(QMdiArea* area)
{
    tile(area, false);
}

void arrangeIcons(QMdiArea* area)
{
    goHome(area);
    const QSize space = area->viewport()->size();
    int left = 0;
    int bottom = space.height();
    int rowHeight = 0;
    for (QMdiSubWindow* window : openWindows(area, true)) {
        const QSize size = window->size();
        if (left > 0 && left + size.width() > space.width()) {
            left = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        window->move(left, bottom - size.height());
        left += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
    closeUpToCorner(area);
}

void keepEmptyAreaUnscrolled(QMdiArea* area)
{
    area->viewport()->installEventFilter(new EmptyAreaHome(area));
}

}  // namespace kit
