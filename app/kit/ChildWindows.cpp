#include "ChildWindows.h"

#include "MdiArrange.h"
#include "WindowLook.h"
#include "WindowRules.h"

#include <QMdiArea>

namespace kit {
namespace {

// The child windows of each main window's area, for windows that show others.
std::map<const QMdiArea*, ChildWindows*>& byArea()
{
    static std::map<const QMdiArea*, ChildWindows*> registry;
    return registry;
}

}  // namespace

ChildWindows::ChildWindows(QMdiArea* area) : area_(area)
{
    // A window of fixed size that reaches past the area, on a small or scaled
    // screen, stays reachable.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    keepEmptyAreaUnscrolled(area);
    // When the window in front closes, the one in front before it comes forward.
    area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // F10 reaches the menu bar before any child window is open.
    installWindowRules();
    byArea()[area] = this;
}

ChildWindows::~ChildWindows()
{
    if (const auto found = byArea().find(area_); found != byArea().end() && found->second == this)
        byArea().erase(found);
}

ChildWindows* ChildWindows::of(const QWidget* window)
{
    const auto found = byArea().find(mdiAreaOf(window));
    return found == byArea().end() ? nullptr : found->second;
}

QMdiSubWindow* ChildWindows::openFrame(std::type_index type) const
{
    const auto found = frames_.find(type);
    if (found == frames_.end() || !found->second)
        return nullptr;
    // A closed frame is hidden until its deferred deletion; it is not open any more.
    return found->second->isHidden() ? nullptr : found->second.data();
}

void ChildWindows::adopt(std::type_index type, ChildWindow* window)
{
    window->setFixedSize(window->sizeHint());
    Qt::WindowFlags flags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (!window->options().testFlag(WindowOption::NoMinimise))
        flags |= Qt::WindowMinimizeButtonHint;
    QMdiSubWindow* frame = area_->addSubWindow(window, flags);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // A frame without an icon of its own shows the program's.
    if (window->options().testFlag(WindowOption::NoIcon))
        frame->setWindowIcon(blankIcon());
    frame->adjustSize();
    frame->setFixedSize(frame->size());
    frames_[type] = frame;
}

void ChildWindows::present(QMdiSubWindow* frame)
{
    frame->show();
    area_->setActiveSubWindow(frame);
    cascade(area_);
}

QMdiSubWindow* ChildWindows::frameOf(QWidget* window)
{
    return static_cast<QMdiSubWindow*>(window->parentWidget());
}

}  // namespace kit
