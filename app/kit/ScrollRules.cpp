#include "ScrollRules.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace kit {
namespace {

// The room shown around a control scrolled into view, as QScrollArea shows it.
constexpr int kContext = 50;

// Set on a window once the focus has come into it: its opening is over. Qt shows a
// window again on a restore, and may give the focus before the window's first
// show event, so the first focus, not a show, marks the opening.
constexpr char kOpened[] = "kitScrollOpened";

// How much of a control a scroll brings into view.
enum class Reach {
    Whole,       // the whole control: the keyboard moved the focus to it
    KeyPoint,    // only where its key point does not show: the whole control where
                 // the view has room for it, else its key point
    FromCorner,  // the window's top-left corner with the key point where the view
                 // has room for both, else the key point (a long one only where
                 // its start does not show): the window opens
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
// list, the caret of a box, else the whole control (a check box, a button);
// never outside the control.
QRect keyPoint(const QWidget* control)
{
    QRect point;
    if (const auto* list = qobject_cast<const QAbstractItemView*>(control))
        point = list->visualRect(list->currentIndex()).translated(list->viewport()->pos());
    else if (const auto* notes = qobject_cast<const QTextEdit*>(control))
        point = notes->cursorRect().translated(notes->viewport()->pos());
    else if (control->testAttribute(Qt::WA_InputMethodEnabled))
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
        if (corner.fitsIn(length))
            return scrollBy(corner.from, corner.to, length);
        // A key point longer than the view, a whole control such as a report's
        // pages, shows where its start does.
        if (!point.fitsIn(length) && point.from >= 0 && point.from < length)
            return 0;
        return scrollBy(point.from, point.to, length);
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
    const QRect partPlace = part->geometry();
    // A child window that opens keeps its frame's top and left edge, its title
    // bar, in view.
    const bool keepsEdge = reach == Reach::FromCorner && qobject_cast<const QMdiSubWindow*>(part);
    const auto move = [&](Span controlAxis, Span pointAxis, Span partAxis, int length) {
        const int by = moveFor(reach, controlAxis, pointAxis, partAxis.from, length);
        return keptWithin(keepsEdge ? std::min(by, partAxis.from) : by, partAxis, length);
    };
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    across->setValue(across->value() + move({place.left(), place.right() + 1}, {point.left(), point.right() + 1},
                                            {partPlace.left(), partPlace.right() + 1}, viewport->width()));
    down->setValue(down->value() + move({place.top(), place.bottom() + 1}, {point.top(), point.bottom() + 1},
                                        {partPlace.top(), partPlace.bottom() + 1}, viewport->height()));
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

// The keys by which a drop-down box opens its list: F4 and Alt+Down, and Space or
// Select where it takes no typing. The list opens where its box shows; an empty
// box has none to open.
bool opensItsList(const QWidget* control, const QKeyEvent* key)
{
    const auto* box = qobject_cast<const QComboBox*>(control);
    if (!box || box->count() == 0)
        return false;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_F4:
        return modifiers == Qt::NoModifier;
    case Qt::Key_Down:
        return (modifiers & Qt::AltModifier) != 0;
    case Qt::Key_Space:
    case Qt::Key_Select:
        return !box->isEditable();
    default:
        return false;
    }
}

// What a key can change in a control: its text and caret (the caret's place in
// its line and in the whole text, as lines may be alike), its current row or
// item, its check state.
struct ControlLook {
    QString text;
    int caret = 0;
    int anchor = 0;
    int caretInText = 0;
    QPersistentModelIndex current;
    bool currentSelected = false;
    int item = -1;
    bool checked = false;
    bool operator==(const ControlLook&) const = default;
};

ControlLook lookOf(const QWidget* control)
{
    ControlLook look;
    look.text = control->inputMethodQuery(Qt::ImSurroundingText).toString();
    look.caret = control->inputMethodQuery(Qt::ImCursorPosition).toInt();
    look.anchor = control->inputMethodQuery(Qt::ImAnchorPosition).toInt();
    if (const auto* list = qobject_cast<const QAbstractItemView*>(control)) {
        look.current = list->currentIndex();
        look.currentSelected = list->selectionModel() && list->selectionModel()->isSelected(look.current);
    } else if (const auto* notes = qobject_cast<const QTextEdit*>(control)) {
        look.caretInText = notes->textCursor().position();
    } else if (const auto* choice = qobject_cast<const QComboBox*>(control)) {
        look.item = choice->currentIndex();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        look.checked = button->isChecked();
    }
    return look;
}

class ScrollRules : public QObject {
public:
    using QObject::QObject;

    void forgetClick() { clickedWindow_ = nullptr; }

    // Gives the control the focus, which comes into view whether or not it held
    // the focus already and whether or not its window is active.
    void giveFocus(QWidget* control, Qt::FocusReason reason)
    {
        {
            const QScopedValueRollback giving(givingFocus_, true);
            control->setFocus(reason);
        }
        if (control->isVisible())
            bringFocusIntoView(control);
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
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            noteClick(widget);
            return false;
        case QEvent::FocusOut:
            focusLeft_ = widget;
            return false;
        case QEvent::FocusIn:
            focusCame(widget, static_cast<QFocusEvent*>(event)->reason());
            return false;
        case QEvent::ShortcutOverride:
            noteKeyInHand(widget);
            return false;
        case QEvent::KeyPress:
            forgetClick();
            noteKeyInHand(widget);
            showBoxOfList(widget, static_cast<QKeyEvent*>(event));
            watchTyping(widget);
            return false;
        case QEvent::KeyRelease:
            keyWindow_ = nullptr;
            watchTyping(widget);
            return false;
        case QEvent::InputMethod:
            watchTyping(widget);
            return false;
        case QEvent::Wheel:
            return passWheelOn(widget, event);
        default:
            return false;
        }
    }

    void customEvent(QEvent* event) override
    {
        if (event->type() == typeOf(Later::ClickHandled))
            forgetClick();
        else if (event->type() == typeOf(Later::TypingActed))
            typingActed();
        else if (event->type() == typeOf(Later::KeyHandled))
            keyWindow_ = nullptr;
    }

private:
    // What the rules do once the event loop runs again, the event being handled.
    enum class Later { ClickHandled, TypingActed, KeyHandled };

    static QEvent::Type typeOf(Later what)
    {
        static const QEvent::Type types[] = {static_cast<QEvent::Type>(QEvent::registerEventType()),
                                             static_cast<QEvent::Type>(QEvent::registerEventType()),
                                             static_cast<QEvent::Type>(QEvent::registerEventType())};
        return types[static_cast<int>(what)];
    }

    void postOnce(Later what)
    {
        QCoreApplication::removePostedEvents(this, typeOf(what));
        QCoreApplication::postEvent(this, new QEvent(typeOf(what)));
    }

    // The click is handled until the event loop next runs: after the handling
    // ends, or once a message box waits for the user, whose answer may well send
    // the focus to a box to fix.
    void noteClick(QWidget* widget)
    {
        clickedWindow_ = windowOf(widget);
        postOnce(Later::ClickHandled);
    }

    // A key is being handled, in the window it went to, until it is released or
    // the event loop next runs; an access key's focus comes while its shortcut
    // override is handled. A key goes to the focus first, then up its parents
    // and out of its window: the window is the first receiver's.
    void noteKeyInHand(QWidget* receiver)
    {
        if (!keyWindow_) {
            QWidget* focus = QApplication::focusWidget();
            keyWindow_ = windowOf(focus ? focus : receiver);
        }
        postOnce(Later::KeyHandled);
    }

    // The keyboard's moves bring the focus into view: a focus that comes while a
    // key is handled, in the window the key went to, from a control that still
    // shows. A focus that comes with the mouse, back from the menu bar, a menu or
    // a drop-down list, back to a window that is activated or restored, or that
    // Qt moves on by itself from a control that hides (its window closing, to
    // the frame and then to the window behind) scrolls nothing, unless it is the
    // first focus of a window that has just opened and was not clicked.
    void focusCame(QWidget* control, Qt::FocusReason reason)
    {
        if (givingFocus_)
            return;  // giveFocus brings it into view itself
        if (reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason) {
            endOpening(control);
            return;
        }
        const bool keyMovedIt =
            keyWindow_ && keyWindow_ == windowOf(control) && focusLeft_ && focusLeft_->isVisible();
        if (keyMovedIt || isOpening(control))
            bringFocusIntoView(control);
    }

    // Unless a click is being handled, the control comes into view, from its
    // window's corner when the window has just opened. Either way the window's
    // opening is over.
    void bringFocusIntoView(QWidget* control)
    {
        const bool opening = isOpening(control);
        endOpening(control);
        if (QApplication::mouseButtons() != Qt::NoButton || (clickedWindow_ && clickedWindow_ == windowOf(control)))
            return;
        scrollIntoView(control, opening ? Reach::FromCorner : Reach::Whole);
    }

    // A key that opens the focused box's list shows the box first, so that the
    // list opens at it and what is picked there is seen.
    static void showBoxOfList(QWidget* control, const QKeyEvent* key)
    {
        if (control == QApplication::focusWidget() && opensItsList(control, key))
            scrollIntoView(control, Reach::Whole);
    }

    // A key or an input method's text for the focused control: how the control
    // looks before it acts, to be compared once it has.
    void watchTyping(QWidget* control)
    {
        if (control != QApplication::focusWidget())
            return;  // passed on to a parent, or to a drop-down list's rows
        if (typedInto_ != control) {
            typedInto_ = control;
            lookBefore_ = lookOf(control);
        }
        postOnce(Later::TypingActed);
    }

    // What the typing changed in the control that still holds the focus shows;
    // typing that changed nothing there moves nothing.
    void typingActed()
    {
        QWidget* control = typedInto_;
        typedInto_ = nullptr;
        if (control && control == QApplication::focusWidget() && lookOf(control) != lookBefore_)
            scrollIntoView(control, Reach::KeyPoint);
    }

    // Whether the focus coming to the control is the first in its window.
    static bool isOpening(QWidget* control)
    {
        const QWidget* window = windowOf(control);
        return window && window != control && !window->property(kOpened).toBool();
    }

    static void endOpening(QWidget* control)
    {
        if (isOpening(control))
            windowOf(control)->setProperty(kOpened, true);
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
    QPointer<const QWidget> keyWindow_;  // the window of the key being handled, while it is
    QPointer<const QWidget> focusLeft_;  // the control the focus last left
    bool givingFocus_ = false;
    QPointer<QWidget> typedInto_;
    ControlLook lookBefore_;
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
    if (installed())
        installed()->giveFocus(control, reason);
    else
        control->setFocus(reason);
}

}  // namespace kit
