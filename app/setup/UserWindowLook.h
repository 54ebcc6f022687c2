#pragma once
// The look that the login and user windows share: white, "Arial" 9.75, dark blue
// bold headings and a bordered title across the top (buttons: kit::commandButton).

#include <QString>
#include <QtGlobal>

class QLabel;
class QPushButton;
class QWidget;

namespace setup {

// White background and the window's font.
void paintUserWindow(QWidget* window);

// A dark blue bold "Arial" heading, with a single border when bordered.
QLabel* headingLabel(const QString& text, QWidget* window, bool bordered, qreal points = 9.75);

// The title across the top: single border, centred, "Arial Black" 12 bold, dark blue.
QLabel* titleLabel(const QString& text, QWidget* window);

// A label in the window's font, bold, that wraps its text.
QLabel* guidanceLabel(const QString& text, QWidget* window);

}  // namespace setup
