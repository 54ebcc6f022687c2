#include "app/shell/HomePage.h"

#include "app/shell/modGlobal.h"
#include "platform/settings.h"
#include "platform/shell/shell.h"

namespace {

QString makerHomePageAddress()
{
    QString site =
        QString::fromStdString(settings::value(installationFolder().toStdString(), settings::kHomePage));
    if (!site.endsWith(QLatin1Char('/')))
        site += QLatin1Char('/');
    return site + QLatin1String("index.html");
}

}  // namespace

void visitMakerHomePage()
{
    const QString command = ReadRegistryString(QStringLiteral("htmlfile\\shell\\open\\command"), QString(),
                                               true, false, true, false, false, false, false, false);
    shell::startCommandLine((command + QLatin1Char(' ') + makerHomePageAddress()).toStdString(),
                            shell::WindowStyle::Normal);
}
