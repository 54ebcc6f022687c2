#include "KeyboardRules.h"

#include "ChildWindow.h"
#include "CommandButton.h"
#include "ScrollRules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

namespace kit {
namespace {

// The child window whose commands the focused control belongs to; none inside a
// dialog or box of its own, whose access keys are its own.
ChildWindow* childWindowOf(QObject* object)
{
    return qobject_cast<ChildWindow*>(commandWindow(qobject_cast<QWidget*>(object)));
}

// The one visible, enabled control of the window with that access key; none when
// there is none or more than one (Qt then takes turns among them as it does).
QWidget* accessKeyControl(const ChildWindow* window, const QKeySequence& key)
{
    QWidget* found = nullptr;
    const auto take = [&](QWidget* control, const QString& text) {
        if (!control->isVisible() || !control->isEnabled() || QKeySequence::mnemonic(text) != key)
            return true;
        if (found)
            return false;
        found = control;
        return true;
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!take(button, button->text()))
            return nullptr;
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() && !take(label, label->text()))
            return nullptr;
    }
    return found;
}

void press(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        setFocusInView(label->buddy(), Qt::ShortcutFocusReason);
        return;
    }
    if (qobject_cast<CommandButton*>(control) && commandRunning(commandWindow(control)))
        return;
    static_cast<QAbstractButton*>(control)->animateClick();
}

QDateTimeEdit* datePickerOf(QObject* object)
{
    if (auto* picker = qobject_cast<QDateTimeEdit*>(object))
        return picker;
    return qobject_cast<QDateTimeEdit*>(object->parent());
}

class KeyboardRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::AltModifier)
            return accessKey(watched, key);
        // X11's key scheme leaves Ctrl+F4 out of the standard Close keys.
        if (key->matches(QKeySequence::Close) || (modifiers == Qt::ControlModifier && key->key() == Qt::Key_F4))
            return closeFrontWindow(watched, key);
        if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_F10 && modifiers == Qt::NoModifier)
            return menuBarKey(watched);
        if (event->type() == QEvent::KeyPress && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
            return leaveDatePicker(watched, key);
        return false;
    }

private:
    // The override keeps the key from the shortcuts (the menus among them), so
    // the key itself arrives next, and presses the window's control.
    static bool accessKey(QObject* watched, QKeyEvent* key)
    {
        const ChildWindow* window = childWindowOf(watched);
        if (!window || key->key() == Qt::Key_Alt)
            return false;
        QWidget* control = accessKeyControl(window, QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key->key()))));
        if (!control)
            return false;
        key->accept();
        if (key->type() == QEvent::KeyPress && !key->isAutoRepeat())
            press(control);
        return true;
    }

    // Each child window's frame binds the key to its own close; with two windows
    // open the bindings clash and none runs. The override keeps the key from them.
    static bool closeFrontWindow(QObject* watched, QKeyEvent* key)
    {
        const auto* widget = qobject_cast<QWidget*>(watched);
        const auto* main = widget ? qobject_cast<QMainWindow*>(widget->window()) : nullptr;
        auto* area = main ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
        if (!area || !area->activeSubWindow())
            return false;
        key->accept();
        if (key->type() == QEvent::KeyPress)
            area->closeActiveSubWindow();
        return true;
    }

    // Qt gives the menu bar's keyboard navigation to Alt alone, so the menu bar is
    // handed the press and release of Alt alone. A key event of Alt reports the
    // modifiers as they are after it: the press comes without Alt.
    static bool menuBarKey(QObject* watched)
    {
        const auto* widget = qobject_cast<QWidget*>(watched);
        auto* main = widget ? qobject_cast<QMainWindow*>(widget->window()) : nullptr;
        const auto* bar = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
        if (!bar || !bar->isVisible())
            return false;
        QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(main, &press);
        QCoreApplication::sendEvent(main, &release);
        return true;
    }

    // The picker's own Tab walks its sections; its parent's Tab moves along the
    // window's tab order, from the picker.
    static bool leaveDatePicker(QObject* watched, QKeyEvent* key)
    {
        QDateTimeEdit* picker = datePickerOf(watched);
        if (!picker || !picker->parentWidget())
            return false;
        QKeyEvent tab(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(picker->parentWidget(), &tab);
        return true;
    }
};

}  // namespace

void installKeyboardRules()
{
    static KeyboardRules* rules = nullptr;
    if (rules || !qApp)
        return;
    rules = new KeyboardRules(qApp);
    qApp->installEventFilter(rules);
}

}  // namespace kit
