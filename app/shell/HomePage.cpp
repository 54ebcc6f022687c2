/*
 * Builds the home page address from the installation's home page setting, adding a "/" only when
 * one is missing, then "index.html", and opens it.
 */
#include "app/shell/HomePage.h"

#include "app/shell/modGlobal.h"
#include "platform/settings.h"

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
    OpenWebPage(makerHomePageAddress());
}
