// The invoice window in a locale that writes amounts with a decimal comma
// (billing_locale_tests in tests/app/billing/CMakeLists.txt is built with it).

#include "app/shell/modGlobal.h"
#include "tests/app/billing/InvoiceTesting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using invoice_testing::InvoiceWindowTest;
using invoice_testing::kAnna;

// Anna's fee of 20 and balance of 100 show with the comma. The typed 20,005 is read through the
// comma and shown as 20,01. Two days then give 40,02, and tax at 0.07 gives 2,80.
TEST_F(InvoiceWindowTest, AmountsAndTheZeroTotalFollowTheLocale)
{
    open();
    take(kAnna);
    EXPECT_EQ(window->txtBox[7]->text(), QStringLiteral("20,00"));
    EXPECT_EQ(window->txtBox[14]->text(), QStringLiteral("100,00"));
    type(7, QStringLiteral("20,005"));
    type(8, QStringLiteral("2"));

    window->cmdSubTotal->click();

    // Sub Total fills the amount boxes left empty with the locale's zero.
    for (const int box : {9, 10, 11, 12, 13, 15})
        EXPECT_EQ(window->txtBox[box]->text(), QStringLiteral("0,00")) << box;
    EXPECT_EQ(window->txtBox[7]->text(), QStringLiteral("20,01"));
    EXPECT_EQ(window->lblData[0]->text(), QStringLiteral("40,02"));
    EXPECT_EQ(window->lblData[1]->text(), QStringLiteral("2,80"));

    // A zero total written the locale's way is still refused. The prompt keeps its dot, while the
    // label keeps the locale's form.
    window->lblData[2]->setText(QStringLiteral("0,00"));
    boxes.answerDefault();
    window->cmdSave->click();

    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, "Invoice Total = $0.00 ");
    EXPECT_EQ(window->lblData[2]->text(), QStringLiteral("0,00"));
    EXPECT_EQ(database.count("tblInvoices"), 0);
}
