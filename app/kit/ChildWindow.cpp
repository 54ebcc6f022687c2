#include "ChildWindow.h"

#include "WindowCaption.h"
#include "WindowRules.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPixmap>

namespace kit {

QIcon blankIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

ChildWindow::ChildWindow(const QString& ownText, QWidget* parent, WindowOptions options)
    : QWidget(parent), options_(options)
{
    setWindowTitle(options.testFlag(WindowOption::EmptyCaption) ? QString() : windowCaption(ownText));
    setWindowIcon(options.testFlag(WindowOption::NoIcon) ? blankIcon() : applicationIcon());
    installWindowRules();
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
