#include "app/boarding/WindowLook.h"

#include "app/shell/Twips.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPushButton>

namespace boarding {

using kit::twipsToPixels;

QFont namedFont(const char* family, double points, bool bold)
{
    QFont chosen(QString::fromLatin1(family));
    chosen.setPointSizeF(points);
    chosen.setBold(bold);
    return chosen;
}

void paintBackground(QWidget* window, const QColor& colour)
{
    window->setAutoFillBackground(true);
    QPalette painted = window->palette();
    painted.setColor(QPalette::Window, colour);
    window->setPalette(painted);
}

QPushButton* commandButton(const QString& text, int widthTwips, int heightTwips, QWidget* parent)
{
    auto* command = new QPushButton(text, parent);
    command->setFont(namedFont("Arial Black", 12, true));
    command->setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    command->setAutoDefault(false);
    return command;
}

QLabel* borderedLabel(const QString& text, int widthTwips, int heightTwips, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    return label;
}

void setCaptionColour(QWidget* control, const QColor& colour)
{
    // Option buttons draw their text in WindowText, frames their title in Text.
    QPalette painted = control->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        painted.setColor(role, colour);
    control->setPalette(painted);
}

QColor captionColour(const QWidget* control)
{
    return control->palette().color(QPalette::WindowText);
}

QMdiArea* mdiAreaOf(const QWidget* window)
{
    const auto* frame = qobject_cast<const QMdiSubWindow*>(window->parentWidget());
    return frame ? frame->mdiArea() : nullptr;
}

}  // namespace boarding
