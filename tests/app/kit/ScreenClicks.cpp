#include "tests/app/kit/ScreenClicks.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace screen_clicks {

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

}  // namespace screen_clicks
