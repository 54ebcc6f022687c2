#include "ReadFailure.h"

#include "Hourglass.h"

#include <QString>
#include <QWidget>

namespace kit {

std::string readFailureCause(const kennel::Woofinch* library)
{
    if (!library)
        return "The library object is missing.";
    if (const auto& failure = library->lastReadFailure())
        return failure->description();
    return "The library gave no records.";
}

namespace {

// what: the box's first line, what failed and what follows from it.
void showFailureBox(const QString& what, const std::string& cause)
{
    windowMsgBox(what + QStringLiteral("\r\n\r\n") +
                     QString::fromStdString(cause),
                 msgbox::vbExclamation);
}

}  // namespace

void showReadFailure(const std::string& cause)
{
    showFailureBox(QStringLiteral("The records could not be read, so nothing was opened."), cause);
}

void readAtLoad(const LibraryObject& library, const std::function<bool()>& read)
{
    // The engine may wait for another program's lock: that is time the user waits too.
    const Hourglass busy;
    bool gotRecords = false;
    try {
        gotRecords = read();
    } catch (const ReadFailure&) {
        throw;
    } catch (const std::exception& error) {
        throw ReadFailure(error.what());
    }
    if (!gotRecords)
        throw ReadFailure(readFailureCause(library.get()));
}

bool readAtReload(QWidget& window, const LibraryObject& library, const std::function<bool()>& read)
{
    try {
        readAtLoad(library, read);
        return true;
    } catch (const ReadFailure& failure) {
        // Only a save or a delete that was stored reads again: say so, or the user
        // would not know whether it was kept.
        showFailureBox(QStringLiteral("The change was stored, but the records could not be read again, "
                                      "so the window closes."),
                       failure.what());
        window.close();
        return false;
    }
}

bool openReadable(const std::function<void()>& opening)
{
    try {
        opening();
        return true;
    } catch (const ReadFailure& failure) {
        showReadFailure(failure.what());
        return false;
    }
}

}  // namespace kit
