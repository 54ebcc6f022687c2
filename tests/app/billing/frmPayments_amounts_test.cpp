// The payments the window stores: only amounts that reach the library as
// themselves, so that what is stored, printed and owed is what the window showed.

#include "app/kit/ExactAmount.h"
#include "app/reports/DataReport.h"
#include "app/reports/Report.h"
#include "tests/app/billing/PaymentTesting.h"
#include "tests/app/reports/ReportTesting.h"

#include <QLineEdit>
#include <QPushButton>

using payment_testing::PaymentTest;

namespace {

constexpr int kCash = 2;

class PaymentAmountsTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        open();
    }
    std::string jane(const char* column)
    {
        return database.scalar(std::string("SELECT ") + column + " FROM tblClients WHERE CustID = 'C-1'");
    }
    // The payment history of Jane as printed.
    QString historyWords()
    {
        reports::DataReport::instance().run(reports::Command::cmdPaymentHistory, QStringLiteral("C-1"));
        const QString path = QString::fromStdString((database.folder() / "history.pdf").string());
        reports::renderToPdf(reports::Report::named(reports::ReportId::rptPaymentHistory), path);
        return report_testing::pdfWords(path);
    }
};

}  // namespace

TEST_F(PaymentAmountsTest, APaymentThatWouldNotCrossIsRefusedAndNothingIsStored)
{
    struct Case {
        const char* typed;
        const char* subject;
    };
    const Case cases[] = {
        {"123456.78", "Payment Amount"},
        {"-99999.995", "Payment Amount"},  // -100000.00 at the cents it shows
        {"1e20", "Payment Amount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes.clear();
        boxes.answerDefault();

        pay(QStringLiteral("C-1"), QString::fromLatin1(c.typed), kCash);

        ASSERT_EQ(boxes.shown().size(), 1U);
        EXPECT_EQ(boxes.last().prompt, kit::tooLargeMessage(QString::fromLatin1(c.subject)).toStdString());
        EXPECT_EQ(boxes.last().style, static_cast<unsigned>(msgbox::vbCritical));
        EXPECT_EQ(window->focusWidget(), window->txtBox);
        EXPECT_EQ(database.count("tblreceipts"), 0);
        EXPECT_EQ(jane("BalDue"), "40");
        EXPECT_EQ(jane("TotalPaid"), "10");
    }
}

TEST_F(PaymentAmountsTest, TheLargestPaymentIsStoredPrintedAndOwedExactly)
{
    boxes.answer(msgbox::vbYes).answer(msgbox::vbNo);  // print the receipt; no other payment

    pay(QStringLiteral("C-1"), QStringLiteral("99999.994"), kCash);

    ASSERT_EQ(boxes.shown().size(), 2U) << boxes.last().prompt;
    EXPECT_EQ(database.scalar("SELECT Payment FROM tblreceipts WHERE ReceiptID = 'P-1'"), "99999.99");
    EXPECT_EQ(database.scalar("SELECT BalDue FROM tblreceipts WHERE ReceiptID = 'P-1'"), "-99959.99");
    EXPECT_EQ(jane("BalDue"), "-99959.99");
    EXPECT_EQ(jane("TotalPaid"), "100009.99");
    const QString receipt = previewWords(reports::ReportId::rptReceipt);
    EXPECT_TRUE(receipt.contains(QLatin1String("99999.99"))) << receipt.toStdString();
    const QString history = historyWords();
    EXPECT_TRUE(history.contains(QLatin1String("99999.99"))) << history.toStdString();
    EXPECT_TRUE(history.contains(QLatin1String("Total Payment Amount 99999.99"))) << history.toStdString();
}

TEST_F(PaymentAmountsTest, ABalanceBeyondTheAmountRangeTakesAPaymentAndTheReceiptShowsTheBalanceLeft)
{
    // A balance can grow past what a window may store, through invoices saved
    // without the existing balance, or receipts deleted and given back.
    database.execute("UPDATE tblClients SET BalDue = 107000 WHERE CustID = 'C-1'");
    window->close();
    settle();
    open();

    // The payment itself still crosses exactly or is refused.
    boxes.answerDefault();
    pay(QStringLiteral("C-1"), QStringLiteral("123456.78"), kCash);
    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, kit::tooLargeMessage(QStringLiteral("Payment Amount")).toStdString());
    EXPECT_EQ(database.count("tblreceipts"), 0);

    boxes.clear();
    boxes.answer(msgbox::vbYes).answer(msgbox::vbNo);  // print the receipt; no other payment
    pay(QStringLiteral("C-1"), QStringLiteral("10.00"), kCash);

    ASSERT_EQ(boxes.shown().size(), 2U) << boxes.last().prompt;
    EXPECT_EQ(database.count("tblreceipts"), 1);
    EXPECT_EQ(database.scalar("SELECT BalDue FROM tblreceipts WHERE ReceiptID = 'P-1'"), "106990");
    EXPECT_EQ(jane("BalDue"), "106990");
    const QString receipt = previewWords(reports::ReportId::rptReceipt);
    EXPECT_TRUE(receipt.contains(QLatin1String("106990.00"))) << receipt.toStdString();
}
