// The client datasheet of one client, read back from its PDF.

#include "app/reports/DataReport.h"
#include "app/reports/Report.h"
#include "app/reports/ReportPages.h"
#include "tests/app/reports/ReportTesting.h"

#include <QDate>
#include <QLocale>

using namespace reports;
using report_testing::ReportTest;

namespace {

// Runs the client query for one key and renders the client report to a PDF in the test's folder.
class DatasheetTest : public ReportTest {
protected:
    QString renderSheet(const QString& key)
    {
        // The data command must run before rendering, because the report prints the recordset that
        // this run leaves behind.
        DataReport::instance().run(Command::cmdCust, key);
        const QString path = outputFile(QStringLiteral("datasheet.pdf"));
        renderToPdf(Report::named(ReportId::rptClient), path);
        return path;
    }
};

}  // namespace

TEST_F(DatasheetTest, PrintsTheWholeClientOnOnePage)
{
    // Fills every field the sheet shows, including an add date with a time, which prints as a long
    // date only.
    database.execute(
        "INSERT INTO tblClients (CustID, LName, FName, FullName, Add1, Add2, City, State, Zip, HPhone, OPhone, "
        "Email, Notes, XtraText1, Vet, AddDate) VALUES ('C-7', 'Smith', 'Anna', 'Smith, Anna', '1 Elm Street', "
        "'Flat 2', 'Springfield', 'MS', 'AB1 2CD', '555-0101', '555-0102', 'anna@example.com', "
        "'Two dogs, both shy', 'YES', 'Dr Ames', '2026-03-05 10:15:00')");

    const QString path = renderSheet(QStringLiteral("C-7"));
    const QString text = report_testing::pdfWords(path);
    for (const char* expected :
         {"Happy Tails Kennel", "Client Datasheet", "Account No.: C-7", "Home Telephone 555-0101",
          "Other Telephone 555-0102", "Date Added March 5, 2026", "Day Care Only YES", "Last Name Smith",
          "First Name Anna", "Address 1 Elm Street", "Address Flat 2", "City Springfield", "State/Prov MS AB1 2CD",
          "Email Address anna@example.com", "Notes:", "Two dogs, both shy", "www.woofinch.example", "Woofinch"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    }
    // The sheet also prints today's date in the system locale's short format.
    EXPECT_TRUE(text.contains(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)))
        << text.toStdString();
    // Pages are read back from the named report's own instance after rendering.
    EXPECT_EQ(Report::named(ReportId::rptClient).pages()->pageCount(), 1);
}

TEST_F(DatasheetTest, AKeyWithNoClientGivesTheFrameAlone)
{
    // An unknown key still renders the title frame, but no labelled client fields.
    const QString text = report_testing::pdfWords(renderSheet(QStringLiteral("C-404")));
    EXPECT_TRUE(text.contains(QLatin1String("Client Datasheet")));
    EXPECT_FALSE(text.contains(QLatin1String("Account No.:")));
}
