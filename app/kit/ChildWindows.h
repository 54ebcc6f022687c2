#pragma once
// The main window's child windows, one instance each. A menu command shows a
// window with one call:
//
//     windows_.show<frmAddCustomer>();
//
// When the window is open it comes to the front as it stands (nothing reloads);
// otherwise it is created, which is its load, in a fixed-size frame of the MDI
// area that is deleted when it closes. Either way the child windows cascade.
// The area shows scroll bars when a window reaches past it; it scrolls with the
// wheel and to the control that the keyboard moves the focus to (ScrollRules.h).
// When the window in front closes, the one that was in front before it comes
// forward; Ctrl+F4 closes the child window in front (KeyboardRules.h).
//
// A child window shows another the same way, through the windows of its own area:
//
//     kit::showWindow<frmPayment>(this);

#include "ChildWindow.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <map>
#include <type_traits>
#include <typeindex>
#include <utility>

class QMdiArea;

namespace kit {

class ChildWindows {
public:
    explicit ChildWindows(QMdiArea* area);
    ~ChildWindows();
    ChildWindows(const ChildWindows&) = delete;
    ChildWindows& operator=(const ChildWindows&) = delete;

    // The child windows of the area that shows the window; null when none does.
    static ChildWindows* of(const QWidget* window);

    // Shows the one instance of W, creating it with args when it is not open.
    template <class W, class... Args>
    W* show(Args&&... args)
    {
        static_assert(std::is_base_of_v<ChildWindow, W>);
        W* window = find<W>();
        if (!window) {
            window = new W(std::forward<Args>(args)...);
            adopt(typeid(W), window);
        }
        present(frameOf(window));
        return window;
    }

    // The open instance of W, or nullptr.
    template <class W>
    W* find() const
    {
        QMdiSubWindow* frame = openFrame(typeid(W));
        return frame ? static_cast<W*>(frame->widget()) : nullptr;
    }

private:
    QMdiSubWindow* openFrame(std::type_index type) const;
    void adopt(std::type_index type, ChildWindow* window);
    void present(QMdiSubWindow* frame);
    static QMdiSubWindow* frameOf(QWidget* window);

    QMdiArea* area_;
    std::map<std::type_index, QPointer<QMdiSubWindow>> frames_;
};

// Shows the one instance of W among the child windows beside from, loading it
// when it is not open; null when from is not shown in a main window's area.
template <class W>
W* showWindow(const QWidget* from)
{
    ChildWindows* windows = ChildWindows::of(from);
    return windows ? windows->show<W>() : nullptr;
}

}  // namespace kit
