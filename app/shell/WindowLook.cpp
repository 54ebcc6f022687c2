/*
 * Small helpers that set a window's fonts and its background and text colours through its
 * QPalette.
 */
#include "app/shell/WindowLook.h"

#include <QPalette>
#include <QWidget>

namespace kit {

QFont windowFont(const QString& family, qreal points, bool bold)
{
    QFont font;
    // Qt falls back to the second family when the first is not installed.
    font.setFamilies({family, QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void paintBackground(QWidget* window, const QColor& colour)
{
    // Without auto-fill the Window colour in the palette is not painted behind the controls.
    window->setAutoFillBackground(true);
    QPalette painted = window->palette();
    painted.setColor(QPalette::Window, colour);
    window->setPalette(painted);
}

void paintText(QWidget* control, const QColor& colour)
{
    // Option buttons draw their text in WindowText, frames their title in Text.
    QPalette painted = control->palette();
    // Setting all three roles colours the text of each kind of control with one call.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        painted.setColor(role, colour);
    control->setPalette(painted);
}

}  // namespace kit
