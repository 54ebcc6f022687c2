// The invoice sheet of one invoice, read back from its PDF.

#include "app/reports/DataReport.h"
#include "app/reports/Report.h"
#include "tests/app/reports/ReportTesting.h"

#include <QDate>
#include <QLocale>

using namespace reports;
using report_testing::ReportTest;

namespace {

class InvoiceSheetTest : public ReportTest {
protected:
    // The business block at the foot of the invoice reads the company address from tblConfig.
    void SetUp() override
    {
        ReportTest::SetUp();
        database.execute("INSERT INTO tblConfig (Company, Add1, Add2, City, State, Zip) VALUES "
                         "('Happy Tails Kennel', '12 Kennel Lane', 'Unit 3', 'Springfield', 'IL', '62701')");
    }

    QString renderSheet(const QString& key)
    {
        // The invoice query must run for the key before the named report renders its recordset.
        DataReport::instance().run(Command::cmdInvoice, key);
        const QString path = outputFile(QStringLiteral("invoice.pdf"));
        renderToPdf(Report::named(ReportId::rptInvoice), path);
        return path;
    }
};

}  // namespace

TEST_F(InvoiceSheetTest, PrintsTheClientEveryChargeAndTheBusiness)
{
    // The stored totals agree with the charges: 40 + 5.5 + 12.25 - 5 + 7.75 - 5 = 55.5, then 55.5
    // + 3.89 - 12.5 = 46.89, and 46.89 - 50 = -3.11. The sheet prints the stored values as they
    // are.
    database.execute(
        "INSERT INTO tblInvoices (InvoiceID, ClientID, Client, Add1, Add2, City, State, Zip, PetName, "
        "OtherCharges, BoardFee, Days, TotalBoard, Feed, Vet, Training, Accessory, Other, SubTotal, Tax, "
        "PastDue, InvTotal, AmtPaid, BalDue) VALUES ('V-7', 'C-1', 'Smith, Anna', '1 Elm St', 'Flat 2', "
        "'Chatham', 'IL', '62629', 'Rex', 'Bath and nail trim', 20, 2, 40, 5.5, 12.25, -5, 7.75, -5, "
        "55.5, 3.89, -12.5, 46.89, 50, -3.11)");

    const QString path = renderSheet(QStringLiteral("V-7"));
    const QString words = report_testing::pdfWords(path);
    // The invoice date is today's date in the system's short format, not a stored column.
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    for (const QString& expected : {
             QStringLiteral("Happy Tails Kennel"), QStringLiteral("INVOICE"),
             QStringLiteral("Invoice No: V-7 Invoice Date ") + today, QStringLiteral("Account No: C-1"),
             QStringLiteral("CHARGES"), QStringLiteral("Smith, Anna Daily Fee 20.00"),
             QStringLiteral("1 Elm St Days 2\n"), QStringLiteral("Flat 2"), QStringLiteral("Total Board 40.00"),
             QStringLiteral("Chatham"), QStringLiteral("IL 62629 Special Feed 5.50"),
             QStringLiteral("Vet. Charges 12.25"), QStringLiteral("Pet Name: Rex"),
             QStringLiteral("Training Fee -5.00"), QStringLiteral("* Other Charges: Bath and nail trim"),
             QStringLiteral("Accessorories 7.75"), QStringLiteral("*Other Charges (5.00)"),
             QStringLiteral("Sub Total 55.50"), QStringLiteral("Tax 3.89"), QStringLiteral("Acct. Balance (12.50)"),
             QStringLiteral("INVOICE TOTAL 46.89"), QStringLiteral("Amount Paid 50.00"),
             QStringLiteral("Balance Due (3.11)"), QStringLiteral("12 Kennel Lane"), QStringLiteral("Unit 3"),
             QStringLiteral("Springfield, IL 62701"), QStringLiteral("Woofinch")}) {
        EXPECT_TRUE(words.contains(expected)) << expected.toStdString() << "\n" << words.toStdString();
    }
    // The company name appears once in the title and once in the business block, and nowhere else.
    EXPECT_EQ(words.count(QLatin1String("Happy Tails Kennel")), 2);  // the title and the business block
}

TEST_F(InvoiceSheetTest, AKeyWithNoInvoiceGivesTheFrameAlone)
{
    // Without a matching invoice, the title still prints but the charges section does not.
    const QString words = report_testing::pdfWords(renderSheet(QStringLiteral("V-404")));
    EXPECT_TRUE(words.contains(QLatin1String("INVOICE")));
    EXPECT_FALSE(words.contains(QLatin1String("CHARGES")));
}
