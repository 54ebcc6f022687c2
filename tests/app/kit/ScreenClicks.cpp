#include "tests/app/kit/ScreenClicks.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace screen_clicks {
namespace {

class MarkSpontaneous : public QObject {
public:
    explicit MarkSpontaneous(QEvent* event) : event_(event) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event == event_)
            QSpontaneKeyEvent::setSpontaneous(event);
        return false;
    }

private:
    QEvent* event_;
};

}  // namespace

QPoint showTopHalf(QAbstractScrollArea* area, const QWidget* control)
{
    constexpr int kLeft = 8;  // on a check box's square as on a button's face
    const QPoint place = control->mapTo(area->viewport(), QPoint(0, 0));
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    across->setValue(across->value() + place.x() - kLeft);
    down->setValue(down->value() + place.y() + control->height() / 2 - area->viewport()->height());
    return {std::min(kLeft, control->width() / 2), control->height() / 4};
}

void clickThroughWindow(const QWidget* control, QPoint at)
{
    QWindow* window = control->window()->windowHandle();
    const QPoint place = control->mapTo(control->window(), at);
    QTest::mousePress(window, Qt::LeftButton, {}, place);
    QTest::mouseRelease(window, Qt::LeftButton, {}, place);
}

void turnWheelThroughWindow(const QWidget* control, QPoint at, int notches)
{
    QWindow* window = control->window()->windowHandle();
    const QPointF place = control->mapTo(control->window(), at);
    const QPoint angle(0, -QWheelEvent::DefaultDeltasPerStep * notches);
    QWheelEvent wheel(place, window->mapToGlobal(place), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // As from the window system: a spontaneous event goes on to the parents of
    // the widget under the pointer. sendEvent clears the mark, so it is set as
    // the window receives the event.
    MarkSpontaneous mark(&wheel);
    window->installEventFilter(&mark);
    QCoreApplication::sendEvent(window, &wheel);
}

}  // namespace screen_clicks
