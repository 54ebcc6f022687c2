#pragma once
// A menu bar as text, to tell that two windows offer the same menus: each
// menu's caption, then its entries indented, "-" for a separator and
// "(hidden)" after an entry that is not shown.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

namespace bench {

inline QString menuOutline(const QMenuBar& bar)
{
    QString outline;
    for (const QAction* menu : bar.actions()) {
        outline += menu->text() + '\n';
        for (const QAction* entry : menu->menu()->actions())
            outline += QStringLiteral("    ") + (entry->isSeparator() ? QStringLiteral("-") : entry->text()) +
                       (entry->isVisible() ? QString() : QStringLiteral(" (hidden)")) + '\n';
    }
    return outline;
}

}  // namespace bench
