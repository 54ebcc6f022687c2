#include "ScrollRules.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace kit {
namespace {

// The room shown around a control scrolled into view, as QScrollArea shows it.
constexpr int kContext = 50;

// Set on a window from the moment it shows until the focus first comes into it.
constexpr char kOpening[] = "kitScrollOpening";

// How much of a control a scroll brings into view.
enum class Reach {
    Whole,       // the whole control: the keyboard moved the focus to it
    KeyPoint,    // only where its key point does not show: the whole control where
                 // the view has room for it, else its key point
    FromCorner,  // the window's top-left corner with the key point where the view
                 // has room for both, else the key point: the window opens
};

// One axis of a place, in a view's coordinates.
struct Span {
    int from;
    int to;
    [[nodiscard]] bool fitsIn(int length) const { return to - from <= length; }
};

// The areas that scroll whole controls or windows by the pixel; item views and
// text boxes scroll their own rows and lines.
bool scrollsControls(const QAbstractScrollArea* area)
{
    return qobject_cast<const QScrollArea*>(area) || qobject_cast<const QMdiArea*>(area);
}

// Where a key works in the control, in its own coordinates: the current row of a
// list, the caret of a box; never outside the control.
QRect keyPoint(const QWidget* control)
{
    QRect point;
    if (const auto* list = qobject_cast<const QAbstractItemView*>(control))
        point = list->visualRect(list->currentIndex()).translated(list->viewport()->pos());
    else if (const auto* notes = qobject_cast<const QTextEdit*>(control))
        point = notes->cursorRect().translated(notes->viewport()->pos());
    else
        point = control->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    point = point.intersected(control->rect());
    return point.isEmpty() ? control->rect() : point;
}

// How far one axis of a view of length pixels scrolls.
int moveFor(Reach reach, Span control, Span point, int windowStart, int length)
{
    switch (reach) {
    case Reach::Whole:
        return scrollBy(control.from, control.to, length);
    case Reach::KeyPoint: {
        const int toPoint = scrollBy(point.from, point.to, length);
        return toPoint != 0 && control.fitsIn(length) ? scrollBy(control.from, control.to, length) : toPoint;
    }
    case Reach::FromCorner: {
        const Span corner{std::min(windowStart, point.from), point.to};
        return corner.fitsIn(length) ? scrollBy(corner.from, corner.to, length) : scrollBy(point.from, point.to, length);
    }
    }
    return 0;
}

// A move of a view of length pixels cut at the part's edges: the room shown
// around a control ends where its part ends, so that a scroll never shows what
// lies before or after the part (an MDI area keeps room there that no window
// fills).
int keptWithin(int move, Span part, int length)
{
    return move < 0 ? std::max(move, std::min(part.from, 0)) : std::min(move, std::max(part.to - length, 0));
}

// Scrolls the area so that the control shows as reach asks; part is what holds
// the control in the area's viewport: a child window, or the entries of a window.
void showIn(QAbstractScrollArea* area, const QWidget* part, const QWidget* control, Reach reach)
{
    const QWidget* viewport = area->viewport();
    const QRect place(control->mapTo(viewport, QPoint(0, 0)), control->size());
    const QRect point = keyPoint(control).translated(place.topLeft());
    const QRect window = part->geometry();
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    across->setValue(across->value() +
                     keptWithin(moveFor(reach, {place.left(), place.right() + 1}, {point.left(), point.right() + 1},
                                        window.left(), viewport->width()),
                                {window.left(), window.right() + 1}, viewport->width()));
    down->setValue(down->value() +
                   keptWithin(moveFor(reach, {place.top(), place.bottom() + 1}, {point.top(), point.bottom() + 1},
                                      window.top(), viewport->height()),
                              {window.top(), window.bottom() + 1}, viewport->height()));
}

// From the innermost area out, up to the control's window: a dialog over the main
// window leaves the main window's area where it is.
void scrollIntoView(QWidget* control, Reach reach)
{
    for (QWidget* part = control; !part->isWindow() && part->parentWidget(); part = part->parentWidget()) {
        const QWidget* viewport = part->parentWidget();
        auto* area = qobject_cast<QAbstractScrollArea*>(viewport->parentWidget());
        if (area && viewport == area->viewport() && scrollsControls(area))
            showIn(area, part, control, reach);
    }
}

// The window a user sees a control in: its child window in the main window's
// area, else its own top-level window. A drop-down list or calendar belongs to
// the window of its box.
QWidget* windowOf(QWidget* control)
{
    for (QWidget* up = control; up; up = up->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(up) || (up->isWindow() && up->windowType() != Qt::Popup))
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

// A key that the focused control takes and acts on: a character, a move of its
// caret or row, a deletion, Enter, an edit by the clipboard or undo. A modifier
// alone, Escape, Tab, a shortcut or an access key is not one.
bool workedByControl(const QKeyEvent& key)
{
    for (const auto edit : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo}) {
        if (key.matches(edit))
            return true;
    }
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return (modifiers & ~Qt::ControlModifier) == Qt::NoModifier;
    default:
        return modifiers == Qt::NoModifier && !key.text().isEmpty() && key.text().front().isPrint();
    }
}

class ScrollRules : public QObject {
public:
    using QObject::QObject;

    void forgetClick() { clickedWindow_ = nullptr; }

    // The focus came to the control, or code gave it again to the control that
    // held it: unless a click is being handled, it comes into view, from its
    // window's corner when the window has just opened.
    void focusGiven(QWidget* control)
    {
        if (QApplication::mouseButtons() != Qt::NoButton || (clickedWindow_ && clickedWindow_ == windowOf(control)))
            return;
        scrollIntoView(control, openingEnds(control) ? Reach::FromCorner : Reach::Whole);
    }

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
        case QEvent::Show:
            if (widget == windowOf(widget))
                widget->setProperty(kOpening, true);
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            noteClick(widget);
            return false;
        case QEvent::FocusIn:
            focusCame(widget, static_cast<QFocusEvent*>(event)->reason());
            return false;
        case QEvent::KeyPress:
            keyComes(widget, *static_cast<QKeyEvent*>(event));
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
    void noteClick(QWidget* widget)
    {
        clickedWindow_ = windowOf(widget);
        QCoreApplication::removePostedEvents(this, clickDone());
        QCoreApplication::postEvent(this, new QEvent(clickDone()));
    }

    // A focus brought by the mouse, or back from the menu bar, a menu or a
    // drop-down list, scrolls nothing, but the window's opening is over.
    void focusCame(QWidget* control, Qt::FocusReason reason)
    {
        switch (reason) {
        case Qt::MouseFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
            openingEnds(control);
            return;
        default:
            focusGiven(control);
        }
    }

    // The control that is to take the key comes into view first, so that the
    // user sees what the key does. A key also means any click is over.
    void keyComes(QWidget* control, const QKeyEvent& key)
    {
        if (control != QApplication::focusWidget())
            return;  // passed on to a parent, or to a drop-down list's rows
        forgetClick();
        if (workedByControl(key))
            scrollIntoView(control, Reach::KeyPoint);
    }

    // The first focus in the control's window ends its opening; whether this was it.
    static bool openingEnds(QWidget* control)
    {
        QWidget* window = windowOf(control);
        if (!window || window == control || !window->property(kOpening).toBool())
            return false;
        window->setProperty(kOpening, QVariant());
        return true;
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

void setFocusInView(QWidget* control, Qt::FocusReason reason)
{
    const bool held = control->hasFocus();
    control->setFocus(reason);
    if (held && installed())  // no focus event brings it into view
        installed()->focusGiven(control);
}

}  // namespace kit
