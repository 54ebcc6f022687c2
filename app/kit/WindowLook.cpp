/*
 * Helpers that windows call while they build themselves: fonts with fallback families, palette
 * changes for background and text, command buttons sized from twips, an evenly spread row of
 * buttons, bordered labels, and the MDI area behind a window's frame. Enter on a button is taken
 * by a PressOnEnter filter that the button owns.
 */
#include "WindowLook.h"

#include "CommandButton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPushButton>

namespace kit {
namespace {

// An event filter on one button, parented to that button, so it is deleted along with it.
class PressOnEnter : public QObject {
public:
    explicit PressOnEnter(QPushButton* button) : QObject(button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Every Return or Enter press is consumed, so holding the key presses the button only
        // once, and the key reaches neither the button's own key handling nor its parents.
        if (!key->isAutoRepeat())
            static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

}  // namespace

QFont windowFont(const QString& family, qreal points, bool bold)
{
    QFont font;
    font.setPointSizeF(points);
    if (family == QLatin1String("Arial Black")) {
        // A heavy face: where Arial Black is missing, the heaviest of the faces
        // installed with the program, never a regular one.
        font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        font.setWeight(QFont::Black);
        return font;
    }
    font.setFamilies({family, QStringLiteral("Liberation Sans")});
    font.setBold(bold);
    return font;
}

void paintBackground(QWidget* window, const QColor& colour)
{
    // Without auto-fill, the Window colour is set but is not painted behind the controls.
    window->setAutoFillBackground(true);
    QPalette painted = window->palette();
    painted.setColor(QPalette::Window, colour);
    window->setPalette(painted);
}

void paintText(QWidget* control, const QColor& colour)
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

void pressOnEnter(QPushButton* button)
{
    // Not a default button of a dialog either: Enter in a box never reaches it.
    button->setAutoDefault(false);
    // The button owns the filter, so nothing needs to keep this pointer.
    new PressOnEnter(button);
}

QPushButton* commandButton(const QString& text, QWidget* parent, std::optional<TwipsSize> size)
{
    auto* command = new CommandButton(text, parent);
    command->setFont(windowFont(QStringLiteral("Arial Black"), 12, true));
    // A size of 1335 by 495 twips becomes 89 by 33 pixels: (1335 + 7) / 15 and (495 + 7) / 15,
    // each rounded down.
    if (size)
        command->setFixedSize(twipsToPixels(size->width), twipsToPixels(size->height));
    return command;
}

QHBoxLayout* commandRow(std::initializer_list<QPushButton*> commands)
{
    auto* row = new QHBoxLayout;
    for (QPushButton* command : commands) {
        // Stretches go only between buttons, so a single button gets none and sits at the left.
        if (row->count() > 0)
            row->addStretch();
        row->addWidget(command);
    }
    return row;
}

QLabel* borderedLabel(const QString& text, int widthTwips, int heightTwips, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    return label;
}

QMdiArea* mdiAreaOf(const QWidget* window)
{
    // A child window's parent is its QMdiSubWindow frame; any other parent gives null.
    const auto* frame = qobject_cast<const QMdiSubWindow*>(window->parentWidget());
    return frame ? frame->mdiArea() : nullptr;
}

}  // namespace kit
