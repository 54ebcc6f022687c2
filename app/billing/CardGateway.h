#pragma once
// The card-processing gateway's page, opened in the system's browser from the
// payment window. Its address is the deployment setting "gateway_page"; nothing
// about the client, the amount or a card goes with it.

#include <QString>

namespace billing {

// Whether the text is one secure web address: https, a host, no blanks.
bool isGatewayAddress(const QString& address);

// Opens the gateway's page with the registry's command for web pages. An
// address that is not one secure web address opens nothing; failures are silent.
void openCardGateway();

}  // namespace billing
