#pragma once
// How windows dress themselves: named fonts, background and text colours.

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace kit {

// A font by family and points; Arial's metric twin stands in where Arial itself
// is not installed.
QFont windowFont(const QString& family, qreal points, bool bold = false);

// The window's background colour, filled in behind its controls.
void paintBackground(QWidget* window, const QColor& colour = Qt::white);

// The colour of a control's own text (a label's, an option button's, a frame's title).
void paintText(QWidget* control, const QColor& colour);

}  // namespace kit
