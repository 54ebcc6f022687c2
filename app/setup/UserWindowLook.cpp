#include "app/setup/UserWindowLook.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace setup {
namespace {

const QColor kDarkBlue(0, 0, 192);

// Arial's metric twin stands in where Arial itself is not installed.
QFont windowFont(const QString& family, qreal points, bool bold)
{
    QFont font;
    font.setFamilies({family, QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont arial(qreal points, bool bold)
{
    return windowFont(QStringLiteral("Arial"), points, bold);
}

QFont arialBlack()
{
    return windowFont(QStringLiteral("Arial Black"), 12, true);
}

void paintText(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace

void paintUserWindow(QWidget* window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setFont(arial(9.75, false));
}

QLabel* headingLabel(const QString& text, QWidget* window, bool bordered, qreal points)
{
    auto* label = new QLabel(text, window);
    label->setTextFormat(Qt::PlainText);
    label->setFont(arial(points, true));
    paintText(label, kDarkBlue);
    if (bordered)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

QLabel* titleLabel(const QString& text, QWidget* window)
{
    auto* label = new QLabel(text, window);
    label->setTextFormat(Qt::PlainText);
    label->setFont(arialBlack());
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    paintText(label, kDarkBlue);
    return label;
}

QPushButton* commandButton(const QString& text, QWidget* window)
{
    auto* button = new QPushButton(text, window);
    button->setFont(arialBlack());
    return button;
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
