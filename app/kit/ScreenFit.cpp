#include "ScreenFit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFocusEvent>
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

// Brings the control that takes the focus into view, unless a click moved it
// there or a press is under way: a press that activates a window moves the focus
// to that window's own box, and a scroll then would take the pressed control
// from under the pointer before the release. A focus that comes back from a
// menu or list has not moved.
class FocusKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType() &&
            movedByKeyboard(*static_cast<QFocusEvent*>(event)))
            scrollIntoView(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static bool movedByKeyboard(const QFocusEvent& focus)
    {
        return focus.reason() != Qt::MouseFocusReason && focus.reason() != Qt::PopupFocusReason &&
               QApplication::mouseButtons() == Qt::NoButton;
    }
};

}  // namespace

int scrollBy(int from, int to, int length)
{
    if (from >= 0 && to <= length)
        return 0;
    // Longer than the view: its start, never moving away from the rest of it.
    if (to - from > length)
        return from < 0 ? from - kContext : std::max(from - kContext, 0);
    const int room = to - from + kContext <= length ? kContext : 0;
    return from < 0 ? from - room : to - length + room;
}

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
    static QPointer<FocusKeeper> keeper;  // goes with the application
    if (keeper || !qApp)
        return;
    keeper = new FocusKeeper(qApp);
    qApp->installEventFilter(keeper);
}

}  // namespace kit
