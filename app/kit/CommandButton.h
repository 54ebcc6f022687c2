#pragma once
// A window's command button, which runs its command once per press. While one of
// a window's commands runs, to its end (its questions, waits and printing
// included, whose event processing delivers clicks, Enter and access keys that
// came meanwhile), presses of that window's command buttons do nothing: they are
// dropped, not kept for afterwards. kit::commandButton (WindowLook.h) makes every
// command button one of these, so each window's Save, Update and Delete are
// guarded with nothing more to do.
//
// Only presses by the user count: a command's own code may still click a button.

#include <QPushButton>

namespace kit {

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    // Enter on the focused button presses it, as Space does; no other control's
    // Enter does, in a dialog either.
    CommandButton(const QString& text, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* key) override;
};

// The window whose commands a control belongs to: the nearest child window or
// top-level window that holds it.
QWidget* commandWindow(const QWidget* control);

// Whether one of the window's commands runs.
bool commandRunning(const QWidget* window);

}  // namespace kit
