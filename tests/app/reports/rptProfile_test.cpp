// The boarding profile sheet of one booking, read back from its PDF.

#include "app/reports/DataReport.h"
#include "app/reports/Report.h"
#include "tests/app/reports/ReportTesting.h"

using namespace reports;
using report_testing::ReportTest;

namespace {

class ProfileSheetTest : public ReportTest {
protected:
    // Runs the profile query for one booking key, then renders the named profile report from it.
    QString renderSheet(const QString& key)
    {
        DataReport::instance().run(Command::cmdProfile, key);
        const QString path = outputFile(QStringLiteral("profile.pdf"));
        renderToPdf(Report::named(ReportId::rptProfile), path);
        return path;
    }
};

}  // namespace

TEST_F(ProfileSheetTest, PrintsThePetTheClientTheDatesAndTheFlags)
{
    // Behaviour and vaccination columns hold YES or NO text, which the sheet prints as it is next
    // to each label.
    database.execute(
        "INSERT INTO tblBookings (BookingID, Client, PetName, Breed, Sex, Age, DogCat, Vet, "
        "Medication, Feed, Notes, RunCage, BookedBy, ArriveDate, DepartDate, AgvAnimals, AgvPeople, "
        "Bites, Hyper, Shy, Attention, Friendly, Seperate, XtraText1, Rabies, Parvo, Distemper, "
        "Heartworm, Fecal, Bordetella) VALUES ('B-7', 'Jane Smith', 'Rex', 'Beagle', 'Male', 4, "
        "'Dog / Medium', 'Dr. Lee', 'Half a pill at breakfast', 'Two cups of kibble', "
        "'Afraid of thunder', 'R-3', 'Ann', '2026-03-05 00:00:00', '2026-03-12 00:00:00', 'YES', "
        "'NO', 'NO', 'YES', 'NO', 'YES', 'YES', 'NO', 'YES', 'YES', 'YES', 'YES', 'NO', 'YES', 'NO')");

    const QString path = renderSheet(QStringLiteral("B-7"));
    const QString text = report_testing::pdfWords(path);
    // Arrive and depart dates print in the C locale's short date, "5 Mar 2026", with no time.
    for (const char* expected :
         {"Happy Tails Kennel", "Boarding Profile Data Sheet", "Pet's Name Rex", "Client: Jane Smith",
          "Breed Beagle", "Gender Male", "Age: 4", "Type / Size Dog / Medium", "Veterinarian Dr. Lee",
          "Arrive Date 5 Mar 2026", "Depart Date 12 Mar 2026", "Personality and Behavior",
          "Aggressive with other animals YES", "Aggressive with people NO", "Will bite - Use caution NO",
          "Requires Separate Run/Cage NO", "Vaccinations Current YES", "Heartworm NO", "Dewormed YES",
          "Bordetella NO", "Half a pill at breakfast", "Two cups of kibble", "Afraid of thunder",
          "Run / Cage: R-3", "Booked By: Ann", "www.woofinch.example", "Woofinch"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    }
}

TEST_F(ProfileSheetTest, AKeyWithNoBookingGivesTheFrameAlone)
{
    // The company name and the title still print for an unknown key, but the pet's fields do not.
    const QString text = report_testing::pdfWords(renderSheet(QStringLiteral("B-404")));
    EXPECT_TRUE(text.contains(QLatin1String("Happy Tails Kennel")));
    EXPECT_TRUE(text.contains(QLatin1String("Boarding Profile Data Sheet")));
    EXPECT_FALSE(text.contains(QLatin1String("Pet's Name")));
}
