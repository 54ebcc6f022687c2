#include "ScreenFit.h"

#include "WindowRules.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include <memory>

namespace kit {

QSize roomOnScreen(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // A title bar and borders of a usual window manager.
    constexpr int frameWidth = 16;
    constexpr int frameHeight = 48;
    return screen->availableGeometry().size() - QSize(frameWidth, frameHeight);
}

void fitInRoom(QWidget* window, QBoxLayout* layout, QWidget* content, QSize room)
{
    const QSize wanted = layout->totalSizeHint();
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) {
        layout->setSizeConstraint(QLayout::SetFixedSize);
        return;
    }
    auto* scroller = new QScrollArea(window);
    scroller->setFrameShape(QFrame::NoFrame);
    // A click on its scroll bars leaves the focus in the box being typed in, as the
    // main window's area does, instead of taking it where nothing shows it.
    scroller->setFocusPolicy(Qt::NoFocus);
    // The layout hands back the item that held content; the scroller has its own.
    const std::unique_ptr<QLayoutItem> replaced(layout->replaceWidget(content, scroller));
    scroller->setWidget(content);
    scroller->setWidgetResizable(true);
    window->setFixedSize(wanted.boundedTo(room));
    installWindowRules();
}

}  // namespace kit
