// The eleven list reports over a small fixture, read back from their PDFs:
// heading, column headings, rows in the command's order, page numbers and the
// occupancy counts; the grooming list's notes wrapping inside their block.

#include "app/reports/DataReport.h"
#include "app/reports/Report.h"
#include "app/reports/ReportPages.h"
#include "tests/app/reports/DrawnText.h"
#include "tests/app/reports/ReportTesting.h"

#include <QDate>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>

using namespace reports;
using report_testing::nowAwayFromMidnight;
using report_testing::ReportTest;

namespace {

// Tests the list reports by seeding bookings, groomings, clients and vendors into the test
// database, running each report's command, rendering the named report to a PDF and reading back
// its words or word boxes. Every seeded date is a whole-day offset from the fixture's today, so
// the expected rows are built from the same offsets with the helpers general, arrivalRow and
// occupancyRow. The layout tests skip the PDF and read drawn text from the report's pages, placing
// each run between the vertical rules of the detail section. Rows must be seeded before render or
// drawnValues, because both run the report's command first.
QDate qDate(const ado::DateTime& when)
{
    return QDate(when.year(), when.month(), when.day());
}

// A date at midnight as a value without a format prints: the short date.
QString general(const ado::DateTime& when)
{
    // Uses the system locale, so the expected text follows the locale of the machine running the
    // tests.
    return QLocale::system().toString(qDate(when), QLocale::ShortFormat);
}

QString longDate()
{
    // The real current date in long form, as the "%D" header line and the occupancy count footers
    // print it.
    return QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat);
}

// One tblBookings row; book() binds the fields in this order and turns the day offsets into dates.
struct Booking {
    const char* id;
    const char* client;
    const char* dogCat;
    const char* breed;
    const char* sex;
    int age;
    const char* pet;
    int arriveDays;  // from today
    const char* arriveTime;
    // Days from today, like arriveDays; B-11 arrives at -3 and leaves at 1, so it spans today.
    int departDays;
    const char* departTime;
    // runCage and dayCare appear only in the occupancy rows; "YES" in dayCare puts a current
    // booking on the day care list.
    const char* runCage;
    const char* dayCare;
    // A booking marked "YES" here is left out of both occupancy lists even if it spans today, as
    // B-12 is.
    const char* departed;
};

// Two arriving today, four later, one boarding for days, one gone home.
constexpr Booking kBookings[] = {
    {"B-1", "Ann Lee", "Dog", "Beagle", "Male", 4, "Rex", 0, "9:00 AM", 3, "02:30 PM", "R-1", "NO", "NO"},
    {"B-2", "Bob Ray", "Cat", "Siamese", "Female", 2, "Tom", 0, "10:00 AM", 2, "11:00 AM", "C-4", "YES", "NO"},
    {"B-3", "Cy Dunn", "Dog", "Poodle", "Female", 7, "Max", 5, "8:30 AM", 9, "5:00 PM", "R-2", "NO", "NO"},
    {"B-4", "Di Moss", "Dog", "Boxer", "Male", 3, "Fido", 20, "7:00 AM", 25, "9:00 AM", "R-5", "NO", "NO"},
    {"B-5", "Ed Fox", "Dog", "Pug", "Male", 1, "Bo", 100, "6:00 PM", 104, "8:00 AM", "R-6", "NO", "NO"},
    {"B-6", "Flo Hart", "Dog", "Collie", "Female", 5, "Lass", 300, "1:00 PM", 310, "3:00 PM", "R-7", "NO", "NO"},
    {"B-11", "Al Kerr", "Dog", "Labrador", "Female", 6, "Daisy", -3, "8:00 AM", 1, "12:15 PM", "R-3", "YES", "NO"},
    {"B-12", "Gus Day", "Cat", "Persian", "Male", 9, "Kit", -5, "8:00 AM", 0, "4:00 PM", "C-1", "YES", "YES"},
};

// Adds to ReportTest the fixture's today and helpers that insert rows and build the expected text
// of report rows.
class ListReportsTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        // Midnight of the test's day; every seeded date is today plus whole days, so seeded dates
        // compare equal to date-only values.
        today = nowAwayFromMidnight().midnight();
    }

    void book(const Booking& b)
    {
        // Fourteen placeholders bound in column order; the two dates are today shifted by the
        // booking's offsets.
        database.execute(
            "INSERT INTO tblBookings (BookingID, Client, DogCat, Breed, Sex, Age, PetName, ArriveDate, "
            "ArriveTime, DepartDate, DepartTime, RunCage, DayCare, Departed) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {b.id, b.client, b.dogCat, b.breed, b.sex, b.age, b.pet, today.addDays(b.arriveDays),
             b.arriveTime, today.addDays(b.departDays), b.departTime, b.runCage, b.dayCare, b.departed});
    }

    void groom(const char* customer, const char* pet, const char* breed, const char* phone, int days,
               const char* time, const char* groomer, const QString& notes)
    {
        // GroomID comes from the per-test counter ("G-1", "G-2", ...), so repeated calls never
        // clash; the note is passed as a std::string.
        database.execute("INSERT INTO tblGrooming (GroomID, Customer, PetName, Breed, Phone1, DateIn, "
                         "TimeIn, Groomer, Notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         {"G-" + std::to_string(++groomings), customer, pet, breed, phone, today.addDays(days), time, groomer,
                          notes.toStdString()});
    }

    // Runs the report's command and writes its pages to a PDF named after it.
    QString render(ReportId id)
    {
        const ReportDefinition& report = definition(id);
        // The command must run first: it supplies the rows the named report then renders.
        DataReport::instance().run(report.command);
        // One file per report name, so each case in a loop writes its own PDF.
        const QString path = outputFile(QString::fromLatin1(report.name) + QStringLiteral(".pdf"));
        renderToPdf(Report::named(id), path);
        return path;
    }

    // The schedules' row of a booking; today's list leaves out the arrival date.
    QString arrivalRow(const Booking& b, bool withArrival) const
    {
        // The words are joined with single spaces to match the word text that pdfWords returns;
        // stored times such as "02:30 PM" stay as typed in schedule rows.
        QStringList words{b.id, b.client, b.dogCat, b.breed, b.sex, QString::number(b.age), b.pet};
        // Only the arrival schedules print the arrival date; for B-1 the row reads id, client,
        // type, breed, sex, 4, pet, today's short date, "9:00 AM", today+3, "02:30 PM".
        if (withArrival)
            words << general(today.addDays(b.arriveDays));
        words << b.arriveTime << general(today.addDays(b.departDays)) << b.departTime;
        return words.join(QLatin1Char(' '));
    }

    // Indexes into kBookings, listed in the order the report is expected to print them.
    QStringList arrivalRows(std::initializer_list<int> indexes, bool withArrival) const
    {
        QStringList rows;
        for (const int index : indexes)
            rows << arrivalRow(kBookings[index], withArrival);
        return rows;
    }

    // The occupancy lists' row: departure as "M/d/yyyy" and "h:mm AMPM".
    QString occupancyRow(const Booking& b, const char* departTime) const
    {
        // The date uses a fixed "M/d/yyyy" pattern, not the locale, and the time is passed in
        // because the occupancy lists reformat it, e.g. stored "02:30 PM" prints as "2:30 PM".
        return QStringList{b.client, b.dogCat, b.breed, b.sex, b.runCage,
                           qDate(today.addDays(b.departDays)).toString(QStringLiteral("M/d/yyyy")),
                           departTime, b.dayCare, b.pet}
            .join(QLatin1Char(' '));
    }

    // Set in SetUp; every date in book() and groom() is an offset from it.
    ado::DateTime today;
    // Counts groom() calls so the grooming IDs stay unique within a test.
    int groomings = 0;
};

}  // namespace

TEST_F(ListReportsTest, EachListPrintsItsHeadingColumnsRowsAndPageNumbers)
{
    // All eight bookings: two arrive today, four arrive later, B-11 is staying now and B-12 has
    // gone home.
    for (const Booking& b : kBookings)
        book(b);
    groom("Ann Lee", "Rex", "Beagle", "555-0101", 0, "9:00 AM", "Kim", QStringLiteral("Short trim"));
    // Two days ago, so it falls outside the grooming list; none of the expected grooming rows
    // include it.
    groom("Old Timer", "Gone", "Mutt", "555-0199", -2, "9:00 AM", "Kim", QStringLiteral("Last week"));
    groom("Cy Dunn", "Max", "Poodle", "555-0103", 1, "1:00 PM", "Lou", QStringLiteral("Nails only"));
    // C-2 owes 0 and has no LastDate, so the past-due list shows only C-1 and C-3, with balances
    // to two decimals and dates as MM/dd/yyyy; the address list orders the clients Adams, Miller,
    // Smith.
    database.execute(
        "INSERT INTO tblClients (CustID, LName, FName, FullName, Add1, City, State, Zip, HPhone, OPhone, "
        "Email, BalDue, LastDate) VALUES "
        "('C-1', 'Smith', 'Jane', 'Jane Smith', '1 Elm St', 'Springfield', 'IL', '62701', '555-0101', "
        "'555-0201', 'jane@example.com', 12.5, '2026-03-05 00:00:00'), "
        "('C-2', 'Adams', 'Bo', 'Bo Adams', '2 Oak Ave', 'Shelbyville', 'IL', '62565', '555-0102', "
        "'555-0202', 'bo@example.com', 0, NULL), "
        "('C-3', 'Miller', 'Cy', 'Cy Miller', '3 Pine Rd', 'Capital City', 'IL', '62702', '555-0103', "
        "'555-0203', 'cy@example.com', 1234.5, '2025-12-24 00:00:00')");
    database.execute(
        "INSERT INTO tblVendor (VendorID, Vendor, Add1, City, State, Phone1, Email, Contact) VALUES "
        "('V-1', 'Acme Pet Supply', '10 Mill Rd', 'Dayton', 'OH', '555-0301', 'sales@acme.example', 'Pat Roe'), "
        "('V-2', 'Best Kibble', '4 Farm Ln', 'Ames', 'IA', '555-0302', 'orders@kibble.example', 'Lee Wu')");

    // The three current occupants; B-12 is left out because it is marked departed.
    const Booking& b1 = kBookings[0];
    const Booking& b2 = kBookings[1];
    const Booking& b11 = kBookings[6];
    const QString todayText = general(today);
    const QString date = longDate();
    const QString scheduleColumns = QStringLiteral(
        "Control Client Type Breed Gender Age Pet's Name Arrive Date Due In By Leaving On Time");
    const QString occupancyColumns = QStringLiteral(
        "Client Dog / Cat Breed Sex Run / Cage Depart Date Depart Time Day Care Pet Name");

    // Where "n of 1" page numbering prints: nowhere, in the page header as "Page 1 of 1", after
    // the rows in the footer, or in both places.
    enum Numbers { None, InHeader, InFooter, Both };
    const struct {
        ReportId report;
        QString heading;
        bool dateLine;      // "%D" in the page header
        QString columns;
        QStringList rows;   // in order
        Numbers pageNumbers;
        QString reportFooter;
    } cases[] = {
        {ReportId::rptArrivalsToday, QStringLiteral("Arrivals Due Today"), true,
         QStringLiteral("Control Client Type Breed Gender Age Pet's Name Due In By Leaving On Depart Time"),
         arrivalRows({0, 1}, false), None, {}},
        {ReportId::rptArrivals10Days, QStringLiteral("10 Day Arrival Schedule"), true, scheduleColumns,
         arrivalRows({0, 2, 1}, true), None, {}},
        {ReportId::rptArrivals30Days, QStringLiteral("30 Day Arrival Schedule"), true, scheduleColumns,
         arrivalRows({0, 2, 3, 1}, true), None, {}},
        {ReportId::rptArrivals183Days, QStringLiteral("6 Month Arrival Schedule"), true, scheduleColumns,
         arrivalRows({0, 2, 3, 4, 1}, true), None, {}},
        {ReportId::rptArrivals365Days, QStringLiteral("12 Month Arrival Schedule"), true, scheduleColumns,
         arrivalRows({0, 2, 3, 4, 5, 1}, true), None, {}},
        {ReportId::rptOccupancy, QStringLiteral("Current Occupancy List"), true, occupancyColumns,
         {occupancyRow(b1, "2:30 PM"), occupancyRow(b11, "12:15 PM"), occupancyRow(b2, "11:00 AM")}, Both,
         QStringLiteral("Current Occupancy: 3 ") + date},
        {ReportId::rptDayCareOnly, QStringLiteral("Current Day Care Occupants"), true, occupancyColumns,
         {occupancyRow(b11, "12:15 PM"), occupancyRow(b2, "11:00 AM")}, InFooter,
         QStringLiteral("Current Day Care Occupancy: 2 ") + date},
        {ReportId::rptGroomings, QStringLiteral("Current Grooming Reservations"), true,
         QStringLiteral("Customer Pet Name Breed Telephone Date In Time In Groomer Notes"),
         {QStringLiteral("Ann Lee Rex Beagle 555-0101 %1 9:00 AM Kim Short trim").arg(todayText),
          QStringLiteral("Cy Dunn Max Poodle 555-0103 %1 1:00 PM Lou Nails only").arg(general(today.addDays(1)))},
         InHeader, {}},
        {ReportId::rptAddressList, QStringLiteral("Client Address List"), true,
         QStringLiteral("Client Address City State/Prov Post Code Home Phone Email Address"),
         {QStringLiteral("Bo Adams 2 Oak Ave Shelbyville IL 62565 555-0102 bo@example.com"),
          QStringLiteral("Cy Miller 3 Pine Rd Capital City IL 62702 555-0103 cy@example.com"),
          QStringLiteral("Jane Smith 1 Elm St Springfield IL 62701 555-0101 jane@example.com")},
         InFooter, {}},
        {ReportId::rptVendors, QStringLiteral("Vendor / Supplier List"), true,
         QStringLiteral("Vendor Address City State / Prov Telephone Email Contact / Rep"),
         {QStringLiteral("Acme Pet Supply 10 Mill Rd Dayton OH 555-0301 sales@acme.example Pat Roe"),
          QStringLiteral("Best Kibble 4 Farm Ln Ames IA 555-0302 orders@kibble.example Lee Wu")},
         InHeader, {}},
        {ReportId::rptPastDue, QStringLiteral("Accounts With Balance Due"), false,
         QStringLiteral("Account No. Client Balance Due Last Payment Home Phone Other Phone"),
         {QStringLiteral("C-1 Jane Smith 12.50 03/05/2026 555-0101 555-0201"),
          QStringLiteral("C-3 Cy Miller 1234.50 12/24/2025 555-0103 555-0203")},
         None, {}},
    };

    // Matches "1 of 1" only when "Page " does not precede it, which tells the footer numbering
    // apart from the header's "Page 1 of 1".
    static const QRegularExpression footerNumber(QStringLiteral("(?<!Page )\\b1 of 1\\b"));
    for (const auto& c : cases) {
        SCOPED_TRACE(definition(c.report).name);
        const QString text = report_testing::pdfWords(render(c.report));
        SCOPED_TRACE(text.toStdString());

        // The business title must come first, then the heading, then the column headings; a
        // missing piece gives -1 and fails the order checks.
        const qsizetype title = text.indexOf(QLatin1String("Happy Tails Kennel"));
        const qsizetype heading = text.indexOf(c.heading);
        const qsizetype columns = text.indexOf(c.columns);
        EXPECT_GE(title, 0);
        EXPECT_GT(heading, title);
        EXPECT_GT(columns, heading);
        const qsizetype dateAt = text.indexOf(date);
        // The long date must fall between the heading and the columns exactly when the case
        // expects a date line; when it is absent, -1 makes the test false.
        EXPECT_EQ(dateAt > heading && dateAt < columns, c.dateLine);

        // at holds the furthest row found so far, so each row must come after the column headings
        // and after the row before it. A missing row gives -1 and fails.
        qsizetype at = columns;
        for (const QString& row : c.rows) {
            const qsizetype found = text.indexOf(row);
            EXPECT_GT(found, at) << "row " << row.toStdString();
            at = std::max(at, found);
        }
        // Both expects two " of 1" (header and footer), None expects zero, and each single
        // placement expects one.
        EXPECT_EQ(text.count(QLatin1String(" of 1")), c.pageNumbers == Both ? 2 : c.pageNumbers == None ? 0 : 1);
        const qsizetype headerNumber = text.indexOf(QLatin1String("Page 1 of 1"));
        // Header numbering must come before the column headings.
        EXPECT_EQ(headerNumber >= 0 && headerNumber < columns, c.pageNumbers == InHeader || c.pageNumbers == Both);
        const qsizetype footerAt = text.indexOf(footerNumber);
        // Footer numbering must come after the last expected row.
        EXPECT_EQ(footerAt > at, c.pageNumbers == InFooter || c.pageNumbers == Both);

        // Reports without a count footer must print neither count line, so the occupancy footers
        // cannot leak into other lists.
        if (c.reportFooter.isEmpty()) {
            EXPECT_FALSE(text.contains(QLatin1String("Current Occupancy:")));
            EXPECT_FALSE(text.contains(QLatin1String("Current Day Care Occupancy:")));
        } else {
            EXPECT_GT(text.indexOf(c.reportFooter), at);
        }
    }
}

TEST_F(ListReportsTest, OccupancyListsPrintAnHourTypedAloneWithItsMinutes)
{
    // Both bookings arrived yesterday and are day care, so they appear on both occupancy lists. "5
    // PM" is expected to print as "5:00 PM", while "10:45 AM" stays as typed.
    const Booking hourOnly{"B-1", "Ann Lee", "Dog", "Beagle", "Male", 4, "Rex", -1, "9 AM", 3, "5 PM",
                           "R-1", "YES", "NO"};
    const Booking withMinutes{"B-2", "Bob Ray", "Cat", "Siamese", "Female", 2, "Tom", -1, "9 AM", 2, "10:45 AM",
                              "C-4", "YES", "NO"};
    book(hourOnly);
    book(withMinutes);
    for (const ReportId report : {ReportId::rptOccupancy, ReportId::rptDayCareOnly}) {
        SCOPED_TRACE(definition(report).name);
        const QString text = report_testing::pdfWords(render(report));
        EXPECT_TRUE(text.contains(occupancyRow(hourOnly, "5:00 PM"))) << text.toStdString();
        EXPECT_TRUE(text.contains(occupancyRow(withMinutes, "10:45 AM"))) << text.toStdString();
    }
}

TEST_F(ListReportsTest, OccupancyNumbersItsPagesAndCountsEveryRowAtTheEnd)
{
    // Twenty current bookings with only a few columns filled; the IDs and clients are zero-padded
    // ("Client 01" to "Client 20").
    for (int i = 1; i <= 20; ++i) {
        database.execute("INSERT INTO tblBookings (BookingID, Client, PetName, ArriveDate, Departed) "
                         "VALUES (?, ?, ?, ?, 'NO')",
                         {QStringLiteral("B-%1").arg(i, 2, 10, QLatin1Char('0')).toStdString(),
                          QStringLiteral("Client %1").arg(i, 2, 10, QLatin1Char('0')).toStdString(),
                          "Pet", today.addDays(-1)});
    }
    const QString path = render(ReportId::rptOccupancy);
    // Words of each page read separately: page 1 and page 2.
    const QString first = report_testing::pdfWords(path, 1);
    const QString second = report_testing::pdfWords(path, 2);
    SCOPED_TRACE(first.toStdString() + second.toStdString());

    EXPECT_TRUE(first.contains(QLatin1String("Page 1 of 2")));
    EXPECT_TRUE(first.contains(QLatin1String("Woofinch 1 of 2")));
    // Sixteen rows fill the first page, so "Client 17" starts the second.
    EXPECT_TRUE(first.contains(QLatin1String("Client 16")));
    EXPECT_FALSE(first.contains(QLatin1String("Client 17")));
    // The count prints once, at the end of the report, so it appears only on the last page and
    // counts all 20 rows.
    EXPECT_FALSE(first.contains(QLatin1String("Current Occupancy:")));

    EXPECT_TRUE(second.contains(QLatin1String("Page 2 of 2")));
    EXPECT_TRUE(second.contains(QLatin1String("Woofinch 2 of 2")));
    EXPECT_TRUE(second.contains(QLatin1String("Client 20")));
    EXPECT_TRUE(second.contains(QStringLiteral("Current Occupancy: 20 ") + longDate()));
}

namespace {

// A word as pdftotext -bbox places it, in twips from the paper's top left.
struct Word {
    // Position in twips: left and right are x, top and bottom are y, growing downward.
    QString text;
    double left, top, right, bottom;
};

// Runs pdftotext with -bbox, writing its HTML to stdout, and waits up to 30 s. It then pulls each
// word element out with a regex that expects the attributes in the order xMin, yMin, xMax, yMax.
// If the run fails, the expectation records it and the returned list can be empty.
std::vector<Word> pdfWordBoxes(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        // pdftotext measures in points, 20 twips each.
        words.push_back({m.captured(5), m.captured(1).toDouble() * 20, m.captured(2).toDouble() * 20,
                         m.captured(3).toDouble() * 20, m.captured(4).toDouble() * 20});
    }
    return words;
}

}  // namespace

TEST_F(ListReportsTest, ALongGroomingNoteWrapsInsideItsBlockAndStopsAtItsLastWholeLine)
{
    QStringList note;
    // Zero-padded so each word is distinct and ordered ("word01" to "word90"), and only note words
    // start with "word".
    for (int i = 1; i <= 90; ++i)
        note << QStringLiteral("word%1").arg(i, 2, 10, QLatin1Char('0'));
    groom("Ann Lee", "Rex", "Beagle", "555-0101", 0, "9:00 AM", "Kim", note.join(QLatin1Char(' ')));
    // A second grooming on the same day, so its row below the note marks where the note's block
    // must end.
    groom("Cy Dunn", "Max", "Poodle", "555-0103", 0, "1:00 PM", "Lou", QStringLiteral("Nails only"));

    const auto words = pdfWordBoxes(render(ReportId::rptGroomings));
    // Returns a default Word after a failed expectation, so a missing word does not stop the test.
    const auto find = [&](const QString& text) {
        const auto it = std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == text; });
        EXPECT_NE(it, words.end()) << text.toStdString();
        return it != words.end() ? *it : Word{};
    };
    const Word firstRow = find(QStringLiteral("Ann"));
    const Word secondRow = find(QStringLiteral("Cy"));

    // The words printed are the note's first ones, in order, on whole lines.
    std::vector<Word> printed;
    for (const Word& w : words) {
        if (w.text.startsWith(QLatin1String("word")))
            printed.push_back(w);
    }
    // More than 10 words but fewer than 90 means the note wrapped and was cut off.
    ASSERT_GT(printed.size(), 10u);
    ASSERT_LT(printed.size(), 90u);
    std::set<long> lines;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        SCOPED_TRACE(printed[i].text.toStdString());
        // The i-th printed word must be the note's i-th word, so what prints is an unbroken prefix
        // of the note.
        EXPECT_EQ(printed[i].text, note[static_cast<qsizetype>(i)]);
        // Tops rounded to whole twips; each distinct value counts as one printed line.
        lines.insert(std::lround(printed[i].top));
        // Inside the notes column (10656 to 13680 from the report's left edge, 400 in).
        EXPECT_GE(printed[i].left, 400 + 10656);
        EXPECT_LE(printed[i].right, 400 + 13680);
        // Inside the block: the values' line is 120 below its top, the block's
        // closing rule 1296 below it.
        EXPECT_LE(printed[i].bottom, firstRow.top - 120 + 1296);
        EXPECT_LT(printed[i].bottom, secondRow.top);
    }
    // At least four lines, so the note wrapped several times before it stopped.
    EXPECT_GE(lines.size(), 4u);
    // The note starts on the row's own line, within 5 twips of the customer's name.
    EXPECT_NEAR(printed.front().top, firstRow.top, 5);
}

TEST_F(ListReportsTest, AnEmptyOccupancyListPrintsItsGridAndACountOfNone)
{
    // No rows are seeded: the headings still print and the count reads 0.
    const QString text = report_testing::pdfWords(render(ReportId::rptOccupancy));
    EXPECT_TRUE(text.contains(QLatin1String("Client Dog / Cat Breed Sex Run / Cage"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Current Occupancy: 0 ") + longDate())) << text.toStdString();
}

namespace {

// The runs of text drawn on a list's first page between its column headings
// and its page footer, each with the edges of the ruled column it falls in.
struct DrawnValue {
    // The drawn run and the x edges of the column it falls in, in the same units as the page
    // layout.
    report_testing::DrawnText run;
    double columnLeft, columnRight;
};

// Runs the report's command, takes its pages and treats each zero-width line in the detail section
// as a vertical rule at margin plus control left, sorted. The band between the end of the report
// and page headers and the start of the page footer on page 0 holds the values. For a run centred
// at x 2000 with rules at 400, 1400 and 3000, upper_bound picks 3000, so its column is 1400 to
// 3000.
std::vector<DrawnValue> drawnValues(ReportId id)
{
    DataReport::instance().run(definition(id).command);
    const auto pages = Report::named(id).pages();
    const Layout& layout = pages->layout();
    std::vector<double> rules;
    for (const Control& control : layout.detail.controls) {
        if (control.kind == Control::Kind::Line && control.width == 0)
            rules.push_back(layout.margins.left + control.left);
    }
    std::sort(rules.begin(), rules.end());
    // Both the report header and the page header print on the first page, so both heights lie
    // above the first row.
    const double top = layout.margins.top + layout.reportHeader.height + layout.pageHeader.height;
    const double bottom = pages->paperHeight() - layout.margins.bottom - layout.pageFooter.height;

    std::vector<DrawnValue> values;
    for (const auto& run : report_testing::drawnText(*pages, 0)) {
        const QPointF centre = run.extent.center();
        if (centre.y() < top || centre.y() > bottom)
            continue;
        const auto right = std::upper_bound(rules.begin(), rules.end(), centre.x());
        // A centre left of the first rule or right of the last fails here and is not added.
        EXPECT_TRUE(right != rules.begin() && right != rules.end()) << run.text.toStdString() << " outside the grid";
        if (right != rules.begin() && right != rules.end())
            values.push_back({run, *(right - 1), *right});
    }
    return values;
}

// Checks that every run's whole extent lies within its column's rules.
void expectInsideTheirColumns(const std::vector<DrawnValue>& values)
{
    for (const DrawnValue& value : values) {
        SCOPED_TRACE(value.run.text.toStdString());
        EXPECT_GE(value.run.extent.left(), value.columnLeft);
        EXPECT_LE(value.run.extent.right(), value.columnRight);
    }
}

std::vector<QString> texts(const std::vector<DrawnValue>& values)
{
    std::vector<QString> all;
    for (const DrawnValue& value : values)
        all.push_back(value.run.text);
    return all;
}

// Matches whole strings only, so a value that was split or cut will not be found.
bool contains(const std::vector<QString>& all, const QString& text)
{
    return std::find(all.begin(), all.end(), text) != all.end();
}

}  // namespace

TEST_F(ListReportsTest, ValuesWiderThanTheirColumnsAreDrawnWholeInsideThem)
{
    const QString breed = QStringLiteral("Petit Basset Griffon Vendeen x");
    // Guards the literal's length, which the test relies on.
    ASSERT_EQ(breed.size(), 30);
    // Kept in a local so the const char* passed to book() stays valid during the insert.
    const std::string breedText = breed.toStdString();
    book({"B-1", "Ann Lee", "Small Dog", "Beagle", "Male", 4, "Rex", 1, "9:00 AM", 3, "2:30 PM", "R-1", "NO", "NO"});
    book({"B-2", "Bob Ray", "Medium Dog", breedText.c_str(), "Female", 2, "Tom", 2, "10:00 AM", 4, "11:00 AM", "R-2",
          "NO", "NO"});
    book({"B-3", "Cy Dunn", "Large Dog", "Mastiff", "Female", 7, "Max", 3, "8:30 AM", 9, "5:00 PM", "R-3", "NO",
          "NO"});

    const auto values = drawnValues(ReportId::rptArrivals10Days);
    expectInsideTheirColumns(values);
    const auto all = texts(values);
    // Each long value must print whole as a single run, inside its column.
    for (const QString& whole : {QStringLiteral("Small Dog"), QStringLiteral("Medium Dog"), QStringLiteral("Large Dog"),
                                 breed, QStringLiteral("Ann Lee"), QStringLiteral("B-2")})
        EXPECT_TRUE(contains(all, whole)) << whole.toStdString();
}

TEST_F(ListReportsTest, AnAddressTooLongForItsColumnEndsInAnEllipsisInsideIt)
{
    const QString forty = QStringLiteral("4417 North Washington Boulevard, Unit 12");
    ASSERT_EQ(forty.size(), 40);
    // left(75) caps the address at 75 characters.
    const QString longest =
        QStringLiteral("Apartment 1207, The Residences at Riverside Commons, 4417 North Washington Bl").left(75);
    database.execute("INSERT INTO tblClients (CustID, LName, FullName, Add1, City, State, Zip, HPhone, Email) VALUES "
                     "('C-1', 'Adams', 'Bo Adams', ?, 'Shelbyville', 'IL', '62565', '555-0102', 'bo@example.com'), "
                     "('C-2', 'Baker', 'Al Baker', ?, 'Ames', 'IA', '50010', '555-0103', 'al@example.com')",
                     {forty.toStdString(), longest.toStdString()});

    const auto values = drawnValues(ReportId::rptAddressList);
    expectInsideTheirColumns(values);
    const auto all = texts(values);
    // Forty characters still fit, small and narrow; the column's longest value does not.
    EXPECT_TRUE(contains(all, forty));
    const auto cut = std::find_if(all.begin(), all.end(),
                                  [](const QString& text) { return text.startsWith(QLatin1String("Apartment 1207")); });
    ASSERT_NE(cut, all.end());
    // The cut value ends in U+2026, the ellipsis character.
    EXPECT_TRUE(cut->endsWith(QChar(0x2026))) << cut->toStdString();
    // Without its ellipsis, the printed text must be a prefix of the stored address.
    EXPECT_TRUE(longest.startsWith(cut->chopped(1)));
}
