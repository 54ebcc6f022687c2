/*
 * Keeps at most one override-cursor level for the hourglass. The guard records at construction
 * whether the hourglass showed, and on destruction it either shows it again or clears every level.
 */
#include "Hourglass.h"

#include "ScrollRules.h"

#include <QApplication>
#include <QCursor>

namespace kit {

bool hourglassShowing()
{
    return QApplication::overrideCursor() != nullptr;
}

void showDefaultPointer()
{
    // Pops every override level, including levels pushed elsewhere.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void showHourglass()
{
    // One level at most: the pointer is a state, not a stack.
    if (!hourglassShowing())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

Hourglass::Hourglass() : wasShowing_(hourglassShowing())
{
    showHourglass();
}

Hourglass::~Hourglass()
{
    if (wasShowing_)
        showHourglass();
    else
        showDefaultPointer();
}

msgbox::Answer windowMsgBox(const QString& prompt, unsigned style, const QString& title)
{
    // The pointer is reset before the box shows, so the user answers it with the default pointer.
    showDefaultPointer();
    noteMessageBox();
    return msgbox::MsgBox(prompt.toStdString(), style, title.toStdString());
}

}  // namespace kit
