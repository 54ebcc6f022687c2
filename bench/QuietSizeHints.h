#pragma once
// The offscreen platform warns once for every top-level window whose layout
// gives it a minimum size that it cannot pass such hints on. The start-up
// benchmark's children each show one main window, hundreds of times a run:
// they drop that one message and keep every other.

#include <QString>
#include <QtGlobal>

namespace bench {

inline void dropSizeHintWarnings()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message != QLatin1String("This plugin does not support propagateSizeHints()"))
            previous(type, context, message);
    });
}

}  // namespace bench
