#include "CommandButton.h"

#include "ChildWindow.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include <set>

namespace kit {
namespace {

std::set<const QWidget*>& runningWindows()
{
    static std::set<const QWidget*> windows;
    return windows;
}

// The window's command runs for as long as this lives. The window may close and
// go meanwhile; only its address is kept.
class RunningCommand {
public:
    explicit RunningCommand(const QWidget* window) : window_(window) { runningWindows().insert(window); }
    ~RunningCommand() { runningWindows().erase(window_); }
    RunningCommand(const RunningCommand&) = delete;
    RunningCommand& operator=(const RunningCommand&) = delete;

private:
    const QWidget* window_;
};

bool isPress(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

}  // namespace

CommandButton::CommandButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setAutoDefault(false);
}

bool CommandButton::event(QEvent* event)
{
    // An access key clicks when its animation timer ends, so timers count as presses.
    const bool mayClick = isPress(event->type()) || event->type() == QEvent::Timer;
    if (!mayClick)
        return QPushButton::event(event);

    const QWidget* window = commandWindow(this);
    if (commandRunning(window)) {
        if (isPress(event->type())) {
            event->accept();
            return true;
        }
        // An access-key click begun before: it ends without a click.
        const QSignalBlocker noClick(this);
        return QPushButton::event(event);
    }
    const RunningCommand command(window);
    return QPushButton::event(event);
}

void CommandButton::keyPressEvent(QKeyEvent* key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
        QPushButton::keyPressEvent(key);
        return;
    }
    if (!key->isAutoRepeat())
        click();
    key->accept();
}

QWidget* commandWindow(const QWidget* control)
{
    QWidget* widget = const_cast<QWidget*>(control);
    while (widget && !widget->isWindow() && !qobject_cast<ChildWindow*>(widget) && widget->parentWidget())
        widget = widget->parentWidget();
    return widget;
}

bool commandRunning(const QWidget* window)
{
    return runningWindows().count(window) != 0;
}

}  // namespace kit
