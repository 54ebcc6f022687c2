// The grooming sheet of one appointment, read back from its PDF.

#include "app/reports/DataReport.h"
#include "app/reports/Report.h"
#include "tests/app/reports/ReportTesting.h"

#include <QProcess>

using namespace reports;
using report_testing::ReportTest;

namespace {

// A fixture that renders the grooming sheet of one appointment to a PDF and reads facts back from
// that file.
class GroomSheetTest : public ReportTest {
protected:
    // The groom command runs with the key before the sheet is rendered, so the PDF shows that
    // key's data; the returned path is the file to read back.
    QString renderSheet(const QString& key)
    {
        DataReport::instance().run(Command::cmdGroom, key);
        const QString path = outputFile(QStringLiteral("groom.pdf"));
        renderToPdf(Report::named(ReportId::rptGroom), path);
        return path;
    }

    // What pdfinfo says on a line, such as "Pages" or "Page size".
    static QString pdfInfo(const QString& path, const QString& name)
    {
        // Runs pdfinfo on the file and waits up to 30 seconds; if it cannot start or finish, its
        // output is empty and the lookup finds nothing.
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {path});
        info.waitForFinished(30000);
        // A line matches by its label followed by a colon, and the rest is returned trimmed; e.g.
        // "Pages:   1" gives "1".
        for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            if (line.startsWith(name + QLatin1Char(':')))
                return line.mid(name.size() + 1).trimmed();
        }
        // An empty string when no line carries the label.
        return {};
    }
};

}  // namespace

TEST_F(GroomSheetTest, PrintsTheClientTheFeesAndTheDetailsOnOnePage)
{
    // Oil and Teeth are both stored as -5, yet the sheet is expected to print Hot Oil as -5.00 and
    // Teeth as (5.00); 30 - 5 - 5 gives the sub total 20, and tax 7 brings it to 27.
    database.execute(
        "INSERT INTO tblGrooming (GroomID, Customer, Phone1, PetName, Breed, DateIn, TimeIn, GroomCode, RegBlade, "
        "StripBlade, Groomer, BrushBath, Oil, Teeth, SubTotal, Tax, GroomTotal, LegsScissors, LegsDemat, BodyOther, "
        "OtherBody, FeetOther, OtherFeet, Tail, Ears, Notes) VALUES ('G-7', 'Smith, Anna', '555-0101', 'Rex', "
        "'Poodle', '2026-03-05 00:00:00', '8:45 PM', 'C3', '10', '7F', 'Kim', 30, -5, -5, 20, 7, 27, 'YES', 'NO', "
        "'YES', 'Shave the belly', 'NO', '', 'Leave long', 'Pluck', 'Nervous with dryers')");

    const QString path = renderSheet(QStringLiteral("G-7"));
    EXPECT_EQ(pdfInfo(path, QStringLiteral("Pages")), QLatin1String("1"));
    // 612 by 792 points is 8.5 by 11 inches at 72 points to the inch.
    EXPECT_TRUE(pdfInfo(path, QStringLiteral("Page size")).startsWith(QLatin1String("612 x 792")));  // Letter
    const QString text = report_testing::pdfWords(path);
    for (const char* expected :
         {"Happy Tails Kennel", "Grooming Reservation and Profile", "Customer Smith, Anna", "Telephone 555-0101",
          "Pet Name Rex", "Breed Poodle", "Date In 03/05/2026", "Time In 8:45 PM", "Groom Code C3",
          "Reg Blade 10", "Strip Blade 7F", "Groomer: Kim", "Fees", "Brush Bath 30.00", "Hot Oil -5.00",
          "Teeth (5.00)", "Brush Only 0.00", "Sub Total 20.00", "Tax 7.00", "TOTAL 27.00", "Grooming Details",
          "Legs: Scissors YES", "Legs: De-Mat NO", "Body: Other YES", "Shave the belly", "Feet: Other NO",
          "Tail Leave long", "Ears Pluck", "Notes", "Nervous with dryers", "www.woofinch.example", "Woofinch"}) {
        // On failure the missing phrase and the whole extracted text are printed.
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    }
    // The business name again, under the signature line at the foot.
    EXPECT_EQ(text.count(QLatin1String("Happy Tails Kennel")), 2) << text.toStdString();
}

TEST_F(GroomSheetTest, AKeyWithNoAppointmentGivesTheFrameAlone)
{
    // No row is inserted for G-404, so only the fixed frame renders: the heading is there but no
    // field labels.
    const QString text = report_testing::pdfWords(renderSheet(QStringLiteral("G-404")));
    EXPECT_TRUE(text.contains(QLatin1String("Grooming Reservation and Profile")));
    EXPECT_FALSE(text.contains(QLatin1String("Pet Name")));
}
