/*
 * Keeps one MDI frame per child window type. adopt wraps a window in a fixed-size frame that
 * deletes itself on close and records it under the window's type. openFrame finds that frame
 * again, and present shows it, activates it and cascades all frames.
 */
#include "app/shell/ChildWindows.h"

#include <QMdiArea>

namespace kit {

QMdiSubWindow* ChildWindows::openFrame(std::type_index type) const
{
    const auto found = frames_.find(type);
    // An entry whose frame has already been deleted counts as not open.
    if (found == frames_.end() || !found->second)
        return nullptr;
    // A closed frame is hidden until its deferred deletion; it is not open any more.
    return found->second->isHidden() ? nullptr : found->second.data();
}

void ChildWindows::adopt(std::type_index type, ChildWindow* window)
{
    // The window is fixed at its size hint first, so adjustSize fits the frame around it, and the
    // frame is then fixed at that size too.
    window->setFixedSize(window->sizeHint());
    QMdiSubWindow* frame = area_->addSubWindow(
        window, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->adjustSize();
    frame->setFixedSize(frame->size());
    frames_[type] = frame;
}

void ChildWindows::present(QMdiSubWindow* frame)
{
    frame->show();
    area_->setActiveSubWindow(frame);
    area_->cascadeSubWindows();
}

QMdiSubWindow* ChildWindows::frameOf(QWidget* window)
{
    return static_cast<QMdiSubWindow*>(window->parentWidget());
}

}  // namespace kit
