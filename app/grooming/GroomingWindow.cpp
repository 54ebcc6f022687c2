/*
 * Helpers for the add and update grooming windows: the header label, a wrapper that turns a failed
 * Save into an error box, and the pause that follows the library call.
 */
#include "app/grooming/GroomingWindow.h"

#include "app/kit/Hourglass.h"
#include "app/kit/RuntimeError.h"
#include "app/kit/WindowLook.h"
#include "app/shell/modGlobal.h"

#include <QCoreApplication>
#include <QLabel>

namespace grooming {

QLabel* headerLabel(QWidget* window)
{
    auto* header = new QLabel(window);
    header->setAlignment(Qt::AlignCenter);
    header->setFont(kit::windowFont("Arial Black", 14.25, true));
    return header;
}

void trapSaveErrors(const std::function<void()>& steps)
{
    try {
        steps();
    } catch (const std::exception&) {
        const ErrorDescription error = currentError();
        kit::windowMsgBox(QStringLiteral("Error: %1  Description: %2")
                              .arg(QString::number(error.number), QString::fromStdString(error.description)),
                          msgbox::vbOKOnly);
    }
}

void waitAfterSave()
{
    QCoreApplication::processEvents();
    Wait(0);
    kit::showDefaultPointer();
}

}  // namespace grooming
