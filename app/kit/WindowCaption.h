#pragma once
// The caption and icon that the program's child and dialog windows share:
// "Woofinch  -  8.0" followed by the window's own text (".2   Add New Customer"),
// and the icon images/marshfen.ico of the installation folder.

#include <QIcon>
#include <QString>

class QWidget;

namespace kit {

// The application title, "  -  ", the major version, "." and the minor version.
QString captionPrefix();

// The whole caption of a window whose own text is ownText.
QString windowCaption(const QString& ownText);

// The icon file of the installation folder (the folder of the running program);
// a null icon when the file is missing or unreadable.
QIcon applicationIcon();

// Gives the window its caption and the application icon.
void setWindowIdentity(QWidget* window, const QString& ownText);

}  // namespace kit
