#pragma once
// The base of every child window of the main window. A window says what it is in
// its constructor's first line:
//
//     frmAddCustomer::frmAddCustomer(QWidget* parent)
//         : kit::ChildWindow(".2   Add New Customer", parent)
//
// The constructor is the window's load: ChildWindows (ChildWindows.h) creates the
// window afresh each time it is opened after being closed. Closing the window,
// from its own code (close()) or from the frame's close box, closes the frame too;
// a closeEvent override that ignores the event keeps both open.
//
// A load whose records cannot be read throws kit::ReadFailure: no window is made,
// and the opening says why (ReadFailure.h).
//
// A window that has no icon, an empty caption or no minimise button says so:
//
//     frmAddKennels::frmAddKennels(QWidget* parent)
//         : kit::ChildWindow(QString(), parent, {kit::WindowOption::NoIcon, kit::WindowOption::EmptyCaption})
//
// Its access keys win over the main window's menus, and its date pickers are one
// tab stop each (KeyboardRules.h).
//
// Boxes: QLineEdit::setMaxLength holds for text set from code as well as for typed
// text, so a five-character time box given "10:30 AM" keeps "10:30".

#include <QFlags>
#include <QIcon>
#include <QWidget>

namespace kit {

// What a window goes without, where its design asks for it.
enum class WindowOption {
    NoIcon = 0x1,        // no icon at all, not even the program's
    EmptyCaption = 0x2,  // an empty caption instead of "Woofinch  -  8.0" and the own text
    NoMinimise = 0x4,    // the frame has no minimise button
};
Q_DECLARE_FLAGS(WindowOptions, WindowOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(WindowOptions)

// An icon that shows nothing: a frame shown with it draws no icon, where a null
// icon would make it fall back to the program's.
QIcon blankIcon();

class ChildWindow : public QWidget {
    Q_OBJECT
public:
    // ownText: the window's own caption text, which begins with ".2" and three blanks.
    explicit ChildWindow(const QString& ownText, QWidget* parent = nullptr, WindowOptions options = {});

    WindowOptions options() const { return options_; }

protected:
    bool event(QEvent* event) override;

private:
    WindowOptions options_;
};

}  // namespace kit
