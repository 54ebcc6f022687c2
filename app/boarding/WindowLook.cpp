/*
 * Small helpers that build or query controls for the reservation list windows, converting twip
 * sizes to pixels.
 */
#include "app/boarding/WindowLook.h"

#include "app/shell/Twips.h"
#include "app/shell/WindowLook.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPushButton>

namespace boarding {

using kit::twipsToPixels;

QPushButton* commandButton(const QString& text, int widthTwips, int heightTwips, QWidget* parent)
{
    auto* command = new QPushButton(text, parent);
    command->setFont(kit::windowFont("Arial Black", 12, true));
    // A fixed size keeps layouts from stretching or shrinking the button.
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

QColor captionColour(const QWidget* control)
{
    // Reads the palette's WindowText role, where a caption's colour is kept.
    return control->palette().color(QPalette::WindowText);
}

QMdiArea* mdiAreaOf(const QWidget* window)
{
    // A window shown in an MDI area has its QMdiSubWindow frame as parent; any other parent, or
    // none, gives null.
    const auto* frame = qobject_cast<const QMdiSubWindow*>(window->parentWidget());
    return frame ? frame->mdiArea() : nullptr;
}

}  // namespace boarding
