#include "ScrollRules.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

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

// The window a user sees a control in: its child window in the main window's
// area, else its own top-level window. A drop-down list or calendar belongs to
// the window of its box.
const QWidget* windowOf(const QWidget* control)
{
    for (const QWidget* up = control; up; up = up->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(up) || (up->isWindow() && up->windowType() != Qt::Popup))
            return up;
    }
    return nullptr;
}

// The box that steps a value with the wheel, for the box itself or the text
// field inside it.
QWidget* valueBoxOf(QWidget* widget)
{
    for (QWidget* box : {widget, widget->parentWidget()}) {
        if (qobject_cast<QComboBox*>(box) || qobject_cast<QAbstractSpinBox*>(box))
            return box;
    }
    return nullptr;
}

bool holdsFocus(const QWidget* box)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == box || box->isAncestorOf(focus));
}

class ScrollRules : public QObject {
public:
    using QObject::QObject;

    void forgetClick() { clickedWindow_ = nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Polish:
            keepWheelFocusOff(widget);
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            noteClick(widget);
            return false;
        case QEvent::FocusIn:
            if (movedByKeyboardOrCode(widget, *static_cast<QFocusEvent*>(event)))
                scrollIntoView(widget);
            return false;
        case QEvent::Wheel:
            return passWheelOn(widget, event);
        default:
            return false;
        }
    }

    void customEvent(QEvent* event) override
    {
        if (event->type() == clickDone())
            forgetClick();
    }

private:
    static QEvent::Type clickDone()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    // The click is handled until the event loop next runs: after the handling
    // ends, or once a message box waits for the user, whose answer may well send
    // the focus to a box to fix.
    void noteClick(const QWidget* widget)
    {
        clickedWindow_ = windowOf(widget);
        QCoreApplication::removePostedEvents(this, clickDone());
        QCoreApplication::postEvent(this, new QEvent(clickDone()));
    }

    bool movedByKeyboardOrCode(const QWidget* control, const QFocusEvent& focus) const
    {
        switch (focus.reason()) {
        case Qt::MouseFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
            return false;
        default:
            return QApplication::mouseButtons() == Qt::NoButton &&
                   !(clickedWindow_ && clickedWindow_ == windowOf(control));
        }
    }

    // The wheel over a box would otherwise give it the focus before any filter
    // sees the event.
    static void keepWheelFocusOff(QWidget* widget)
    {
        if (valueBoxOf(widget) == widget && widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
    }

    // Ignored and taken, the event goes on to the box's parents as an unhandled
    // wheel does, up to the area that scrolls.
    static bool passWheelOn(QWidget* widget, QEvent* wheel)
    {
        const QWidget* box = valueBoxOf(widget);
        if (!box || holdsFocus(box))
            return false;
        wheel->ignore();
        return true;
    }

    QPointer<const QWidget> clickedWindow_;
};

QPointer<ScrollRules>& installed()
{
    static QPointer<ScrollRules> rules;  // goes with the application
    return rules;
}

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

void installScrollRules()
{
    if (installed() || !qApp)
        return;
    installed() = new ScrollRules(qApp);
    qApp->installEventFilter(installed());
}

void noteMessageBox()
{
    if (installed())
        installed()->forgetClick();
}

}  // namespace kit
