#include "app/shell/ChildWindow.h"

#include "app/shell/WindowCaption.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

namespace kit {

ChildWindow::ChildWindow(const QString& ownText, QWidget* parent) : QWidget(parent)
{
    setWindowIdentity(this, ownText);
}

bool ChildWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The frame's own close runs ours first and is already closing, so this
    // call only matters when the window closed itself.
    if (event->type() == QEvent::Close && event->isAccepted()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frame->close();
    }
    return handled;
}

}  // namespace kit
