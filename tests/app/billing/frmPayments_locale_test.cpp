// The payment window in a locale that writes amounts with a decimal comma
// (billing_locale_tests in tests/app/billing/CMakeLists.txt is built with it).

#include "tests/app/billing/PaymentTesting.h"

#include <QLineEdit>

using payment_testing::LookAtEachBox;
using payment_testing::PaymentTest;

TEST_F(PaymentTest, TheAmountIsReadAndShownAtItsCentsInTheLocale)
{
    open();
    boxes.answer(msgbox::vbNo).answer(msgbox::vbYes);  // no receipt; another payment
    QStringList amountShown;  // at each box
    {
        const LookAtEachBox look([&] { amountShown << window->txtBox->text(); });

        pay(QStringLiteral("C-1"), QStringLiteral("0,005"), 2);  // cash
    }

    ASSERT_EQ(amountShown.size(), 2);
    EXPECT_EQ(amountShown.first().toStdString(), "0,01");
    EXPECT_EQ(database.scalar("SELECT Payment FROM tblreceipts WHERE ReceiptID = 'P-1'"), "0.01");
    EXPECT_EQ(database.scalar("SELECT BalDue FROM tblClients WHERE CustID = 'C-1'"), "39.99");
}
