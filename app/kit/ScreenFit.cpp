#include "ScreenFit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMdiArea>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace kit {
namespace {

// The room shown around a control scrolled into view, as QScrollArea shows it.
constexpr int kContext = 50;

// How far to scroll so that [from, to) lies within [0, length): nothing when it
// does; otherwise the least move, its start first when it is longer than the view.
int scrollBy(int from, int to, int length)
{
    if (from >= 0 && to <= length)
        return 0;
    if (from < 0)
        return from - kContext;
    return std::min(to - length + kContext, from - kContext);
}

// The areas that scroll whole controls or windows by the pixel; item views and
// text boxes scroll their own rows and lines.
bool scrollsControls(const QAbstractScrollArea* area)
{
    return qobject_cast<const QScrollArea*>(area) || qobject_cast<const QMdiArea*>(area);
}

// The whole control with some room around it, not only its caret as
// QScrollArea::ensureWidgetVisible would show.
void showIn(QAbstractScrollArea* area, const QWidget* control)
{
    const QRect place(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    across->setValue(across->value() + scrollBy(place.left(), place.left() + place.width(), area->viewport()->width()));
    down->setValue(down->value() + scrollBy(place.top(), place.top() + place.height(), area->viewport()->height()));
}

// From the innermost area out, up to the control's window: a dialog over the main
// window leaves the main window's area where it is.
void scrollIntoView(QWidget* control)
{
    for (QWidget* inner = control; !inner->isWindow() && inner->parentWidget(); inner = inner->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(inner->parentWidget());
        if (area && inner == area->viewport() && scrollsControls(area))
            showIn(area, control);
    }
}

}  // namespace

QSize roomOnScreen(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // A title bar and borders of a usual window manager.
    constexpr int frameWidth = 16;
    constexpr int frameHeight = 48;
    return screen->availableGeometry().size() - QSize(frameWidth, frameHeight);
}

void fitInRoom(QWidget* window, QBoxLayout* layout, QWidget* content, QSize room)
{
    const QSize wanted = layout->totalSizeHint();
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) {
        layout->setSizeConstraint(QLayout::SetFixedSize);
        return;
    }
    auto* scroller = new QScrollArea(window);
    scroller->setFrameShape(QFrame::NoFrame);
    // A click on its scroll bars leaves the focus in the box being typed in, as the
    // main window's area does, instead of taking it where nothing shows it.
    scroller->setFocusPolicy(Qt::NoFocus);
    // The layout hands back the item that held content; the scroller has its own.
    const std::unique_ptr<QLayoutItem> replaced(layout->replaceWidget(content, scroller));
    scroller->setWidget(content);
    scroller->setWidgetResizable(true);
    window->setFixedSize(wanted.boundedTo(room));
    keepFocusInView();
}

void keepFocusInView()
{
    static QPointer<QObject> keeper;  // goes with the application
    if (keeper || !qApp)
        return;
    keeper = new QObject(qApp);
    QObject::connect(qApp, &QApplication::focusChanged, keeper, [](QWidget*, QWidget* now) {
        if (now)
            scrollIntoView(now);
    });
}

}  // namespace kit
