// The card gateway's page: which addresses open, and the command line that starts.

#include "app/billing/CardGateway.h"
#include "app/billing/frmPayments.h"
#include "platform/registry/registry.h"
#include "tests/app/billing/PaymentTesting.h"
#include "tests/app/shell/StartupTesting.h"
#include "tests/platform/ScopedEnvironment.h"

#include <QPushButton>

#include <fstream>

namespace {

// Per the table, only an https address with a host opens, in any letter case and with a query
// allowed. A blank, a quote, a second address, a bare scheme, http or another scheme refuses it.
TEST(CardGatewayAddress, OnlyOneSecureWebAddressOpens)
{
    struct Case {
        const char* address;
        bool opens;
    };
    const Case cases[] = {
        {"https://gateway.example/pay", true},
        {"HTTPS://gateway.example/", true},
        {"https://gateway.example/pay?shop=7", true},
        {"http://gateway.example/pay", false},
        {"", false},
        {"gateway.example/pay", false},
        {"https://", false},
        {"https:///pay", false},
        {"https://gateway.example/a b", false},
        {"https://a.example/ https://b.example/", false},
        {"https://gateway.example/\"x\"", false},
        {"ftp://gateway.example/", false},
        {"file:///etc/passwd", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(billing::isGatewayAddress(QString::fromLatin1(c.address)), c.opens) << c.address;
}

class CardGatewayTest : public payment_testing::PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        writeBrowser("opened");
    }
    // Every file the fixture writes lives in the test database's folder, the settings file and the
    // recording browser included.
    std::filesystem::path path(const std::string& name) const { return database.folder() / name; }
    // The registry's command for web pages: a recording program and an option of its own.
    void writeBrowser(const std::string& output)
    {
        // Registers the recording program under the web-page command with an option of its own, so
        // the test can check that the option comes before the address.
        startup_testing::writeRecordingProgram(path("browser"), path(output));
        ASSERT_TRUE(registry::writeString(registry::HKEY_CLASSES_ROOT, "htmlfile\\shell\\open\\command", "",
                                          path("browser").string() + " --new-window"));
    }
    void setGateway(const std::string& address)
    {
        // Truncates the settings file on each call, so only the last address set is read.
        std::ofstream(path("woofinch.conf")) << "gateway_page = " << address << "\n";
    }

    testing_support::TempFolder config;
    ScopedEnvironment configFolder{"XDG_CONFIG_HOME", config.path().string()};
};

TEST_F(CardGatewayTest, ASecureAddressStartsTheRegisteredCommandWithItAndAnHttpOneNothing)
{
    open();
    setGateway("http://gateway.example/pay");
    // With an http address the click must start nothing; had it started the first browser, the
    // file "opened" would exist.
    window->cmdCreditCard->click();

    // Started later than the first would have been, so its record comes after.
    writeBrowser("opened-secure");
    setGateway("https://gateway.example/pay");
    window->cmdCreditCard->click();

    // The recording lists the registered option and then the address, one per line.
    EXPECT_EQ(startup_testing::recordedArguments(path("opened-secure")), "--new-window\nhttps://gateway.example/pay\n");
    EXPECT_FALSE(std::filesystem::exists(path("opened")));
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
