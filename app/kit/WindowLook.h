#pragma once
// How windows dress themselves: named fonts, background and text colours, the
// "Arial Black" 12 bold command buttons, bordered labels, and the MDI area that
// shows a window.
//
//     cmdSave = kit::commandButton(QStringLiteral("&Save"), this, kit::TwipsSize{1335, 495});
//     cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this);  // its natural size
//     lblTitle = kit::borderedLabel(QStringLiteral("Runs"), 2400, 375, this);

#include "Twips.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <initializer_list>
#include <optional>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QMdiArea;
class QPushButton;
class QWidget;

namespace kit {

// A font by family and points; Arial's metric twin stands in where Arial itself
// is not installed. "Arial Black" is always heavy: where it is missing, Liberation
// Sans (or DejaVu Sans) in bold stands in.
QFont windowFont(const QString& family, qreal points, bool bold = false);

// The window's background colour, filled in behind its controls.
void paintBackground(QWidget* window, const QColor& colour = Qt::white);

// The colour of a control's own text (a label's, an option button's, a frame's title).
void paintText(QWidget* control, const QColor& colour);

// The colour of a control's caption (an option button's text, a frame's title),
// as paintText set it.
QColor captionColour(const QWidget* control);

// Enter (Return or the keypad's Enter) on the focused button presses it, as Space
// does. No other control's Enter presses it, in a dialog either.
void pressOnEnter(QPushButton* button);

// A command button in "Arial Black" 12 bold, of the given size or its natural
// one, that presses on Enter as pressOnEnter says and runs its command once per
// press (CommandButton.h).
QPushButton* commandButton(const QString& text, QWidget* parent, std::optional<TwipsSize> size = std::nullopt);

// The window's commands in one row, left to right, the space between them shared
// out evenly: the first at the left edge, the last at the right.
QHBoxLayout* commandRow(std::initializer_list<QPushButton*> commands);

// A label with a single border, centred text, the given size in twips.
QLabel* borderedLabel(const QString& text, int widthTwips, int heightTwips, QWidget* parent);

// The main window's area that shows the window's frame; null when it has none.
QMdiArea* mdiAreaOf(const QWidget* window);

}  // namespace kit
