/*
 * Builds the look shared by the login and user windows. Each label helper creates a label owned by
 * the window, shows its text as plain text so no markup is interpreted, and takes an Arial face
 * through kit::windowFont and dark blue through kit::paintText.
 */
#include "app/setup/UserWindowLook.h"

#include "app/kit/WindowLook.h"

#include <QColor>
#include <QFont>
#include <QLabel>

namespace setup {
namespace {

// Blue at 192 of 255, darker than full blue.
const QColor kDarkBlue(0, 0, 192);

QFont arial(qreal points, bool bold)
{
    return kit::windowFont(QStringLiteral("Arial"), points, bold);
}

}  // namespace

void paintUserWindow(QWidget* window)
{
    kit::paintBackground(window);
    window->setFont(arial(9.75, false));
}

QLabel* headingLabel(const QString& text, QWidget* window, bool bordered, qreal points)
{
    auto* label = new QLabel(text, window);
    label->setTextFormat(Qt::PlainText);
    label->setFont(arial(points, true));
    kit::paintText(label, kDarkBlue);
    // Only bordered headings get a frame; titleLabel always draws one.
    if (bordered)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

QLabel* titleLabel(const QString& text, QWidget* window)
{
    auto* label = new QLabel(text, window);
    label->setTextFormat(Qt::PlainText);
    label->setFont(kit::windowFont(QStringLiteral("Arial Black"), 12, true));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    kit::paintText(label, kDarkBlue);
    return label;
}

QLabel* guidanceLabel(const QString& text, QWidget* window)
{
    auto* label = new QLabel(text, window);
    label->setTextFormat(Qt::PlainText);
    label->setFont(arial(9.75, true));
    label->setWordWrap(true);
    return label;
}

}  // namespace setup
