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
// Boxes: QLineEdit::setMaxLength holds for text set from code as well as for typed
// text, so a five-character time box given "10:30 AM" keeps "10:30".

#include <QWidget>

namespace kit {

class ChildWindow : public QWidget {
    Q_OBJECT
public:
    // ownText: the window's own caption text, which begins with ".2" and three blanks.
    explicit ChildWindow(const QString& ownText, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

}  // namespace kit
