#include "app/billing/CardGateway.h"

#include "app/shell/modGlobal.h"
#include "platform/settings.h"

#include <QUrl>

#include <algorithm>

namespace billing {

bool isGatewayAddress(const QString& address)
{
    // A blank would split the command line into more arguments than the one address.
    if (std::any_of(address.begin(), address.end(), [](QChar c) { return c.isSpace(); }))
        return false;
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

void openCardGateway()
{
    const QString address =
        QString::fromStdString(settings::value(installationPath(), settings::kGatewayPage));
    if (isGatewayAddress(address))
        OpenWebPage(address);
}

}  // namespace billing
