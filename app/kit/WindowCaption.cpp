/*
 * Builds the shared caption from the application title and the build's major and minor versions,
 * and loads the icon that sits beside the running program; setWindowIdentity applies both.
 */
#include "WindowCaption.h"

#include "platform/msgbox/msgbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

namespace kit {

QString captionPrefix()
{
    // ownText follows the minor version directly, with no separator added.
    return QStringLiteral("%1  -  %2.%3")
        .arg(QString::fromLatin1(msgbox::kApplicationTitle))
        .arg(WOOFINCH_VERSION_MAJOR)
        .arg(WOOFINCH_VERSION_MINOR);
}

QString windowCaption(const QString& ownText)
{
    return captionPrefix() + ownText;
}

QIcon applicationIcon()
{
    // Resolved from the program's folder, not from the working directory.
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath("images/marshfen.ico");
    // QIcon of a missing file is not null, so test the file first.
    return QFile::exists(file) ? QIcon(file) : QIcon();
}

void setWindowIdentity(QWidget* window, const QString& ownText)
{
    window->setWindowTitle(windowCaption(ownText));
    window->setWindowIcon(applicationIcon());
}

}  // namespace kit
