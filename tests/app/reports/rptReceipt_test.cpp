// The payment receipt of one payment, read back from its PDF.

#include "app/reports/DataReport.h"
#include "app/reports/Report.h"
#include "tests/app/reports/ReportTesting.h"

using namespace reports;
using report_testing::ReportTest;

namespace {

class ReceiptTest : public ReportTest {
protected:
    // The business block of the receipt reads its address from tblConfig.
    void SetUp() override
    {
        ReportTest::SetUp();
        database.execute("INSERT INTO tblConfig (Company, Add1, Add2, City, State, Zip) VALUES (?, ?, ?, ?, ?, ?)",
                         {"Happy Tails Kennel", "1 Kennel Road", "Unit 2", "Springfield", "IL", "62701"});
    }
    // Every receipt belongs to the same client and is dated 5 March 2026 at 14:30. Only the key,
    // the amounts and the payment type vary.
    void addReceipt(const char* key, double payment, double balance, const char* payType)
    {
        database.execute("INSERT INTO tblreceipts (ReceiptID, CustID, Client, Add1, Add2, City, State, Zip, Payment, "
                         "BalDue, PayType, PayDate) VALUES (?, 'C-1', 'Smith, Jane', '12 Elm St', 'Apt 4', 'Dayton', "
                         "'OH', '45402', ?, ?, ?, '2026-03-05 14:30:00')",
                         {key, payment, balance, payType});
    }
    // Runs the receipt query for the key, renders the named receipt report, and returns the words
    // of its PDF.
    QString receiptWords(const QString& key)
    {
        DataReport::instance().run(Command::cmdReceipt, key);
        const QString path = outputFile(QStringLiteral("receipt.pdf"));
        renderToPdf(Report::named(ReportId::rptReceipt), path);
        return report_testing::pdfWords(path);
    }
};

}  // namespace

TEST_F(ReceiptTest, PrintsTheReceiptTheClientTheAmountsAndTheBusiness)
{
    addReceipt("P-7", 40, 0, "Cash");

    const QString text = receiptWords(QStringLiteral("P-7"));
    // The pay date prints as "3/5/2026", a month/day/year date with its time left out.
    for (const char* expected :
         {"Happy Tails Kennel", "Payment Receipt", "Receipt No.: P-7 3/5/2026", "Account No.: C-1 Paid By Cash",
          "Smith, Jane Payment Amount 40.00", "12 Elm St Balance Due 0.00", "Apt 4", "Dayton, OH 45402",
          "Received By", "1 Kennel Road", "Unit 2", "Springfield, IL 62701", "www.woofinch.example", "Woofinch"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    }
    // The company name appears twice, in the title and in the business block.
    EXPECT_EQ(text.count(QLatin1String("Happy Tails Kennel")), 2) << "the title and the business block";
}

TEST_F(ReceiptTest, ANegativeAmountPrintsInParentheses)
{
    // A balance of -10 must print as "(10.00)", while the positive payment keeps its plain form.
    addReceipt("P-8", 50, -10, "Check");

    const QString text = receiptWords(QStringLiteral("P-8"));
    EXPECT_TRUE(text.contains(QLatin1String("Balance Due (10.00)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Payment Amount 50.00"))) << text.toStdString();
}
