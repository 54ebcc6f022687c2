#pragma once
// The look that the reservation list windows share: named fonts, a background
// colour, "Arial Black" 12 bold command buttons sized in twips, captions in colour.

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QMdiArea;
class QPushButton;
class QWidget;

namespace boarding {

// A command button in "Arial Black" 12 bold of the given size; Enter in another
// control does not press it.
QPushButton* commandButton(const QString& text, int widthTwips, int heightTwips, QWidget* parent);

// A label with a single border, centred text, the given size in twips.
QLabel* borderedLabel(const QString& text, int widthTwips, int heightTwips, QWidget* parent);

// The colour of a control's caption (an option button's text, a frame's title),
// as kit::paintText set it.
QColor captionColour(const QWidget* control);

// The main window's area that shows the window's frame; null when it has none.
QMdiArea* mdiAreaOf(const QWidget* window);

}  // namespace boarding
