/*
 * Provides the helpers shared by the report tests. It creates one application object for the whole
 * run and finds a moment well away from midnight. It reads rendered PDFs back through the
 * pdftotext and pdfinfo tools. ReportTest points the program's installation folder at a temporary
 * database for each test and sets the company name the sheets print. Its TearDown releases every
 * report instance and the data environment, and clears the globals, so the next test starts anew.
 */
#include "tests/app/reports/ReportTesting.h"

#include "app/reports/DataReport.h"
#include "app/reports/Report.h"
#include "app/shell/modGlobal.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>

#include <chrono>
#include <thread>

namespace report_testing {

void ensureApplication()
{
    // A test main may already have made one, and a second QApplication must not be created.
    if (QCoreApplication::instance())
        return;
    // The arguments are static because QApplication keeps argc and argv for its whole lifetime.
    // The function-local static object lasts until the program exits.
    static int argc = 1;
    static char name[] = "report_tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

ado::DateTime nowAwayFromMidnight()
{
    for (;;) {
        const ado::DateTime now = ado::DateTime::now();
        // Counts seconds since midnight. Only the first and last five seconds of the day are
        // refused: for example, 23:59:57 gives 86397, which is at least 86395, so the loop sleeps
        // until 00:00:05. The wait is therefore about ten seconds at most.
        const int seconds = now.hour() * 3600 + now.minute() * 60 + now.second();
        if (seconds >= 5 && seconds < 24 * 3600 - 5)
            return now;
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

QString pdfText(const QString& path, int page)
{
    // -layout keeps columns on their lines. Giving -f and -l the same page limits the output to
    // that page, while page 0 leaves them out to read every page.
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    // "-" makes pdftotext write to standard output, which is read below.
    arguments << path << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(process.waitForFinished(30000)) << "pdftotext did not finish";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfWords(const QString& path, int page)
{
    // Only spaces and tabs are collapsed. Newlines stay, so a match can still require a line to
    // end, as the invoice test's "Days 2\n" does.
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    return pdfText(path, page).replace(blanks, QStringLiteral(" "));
}

QString pdfTitle(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(process.waitForFinished(30000)) << "pdfinfo did not finish";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Multiline mode makes ^ and $ match at each line of pdfinfo's output. Without a Title line,
    // captured(1) is empty.
    static const QRegularExpression title(QStringLiteral("^Title: *(.*)$"), QRegularExpression::MultilineOption);
    return title.match(QString::fromUtf8(process.readAllStandardOutput())).captured(1);
}

void ReportTest::SetUp()
{
    ensureApplication();
    // Reports open the database in the installation folder, so it is pointed at the fixture's
    // database.
    setInstallationFolder(QString::fromStdString(database.folder().string()));
    strCompany = QStringLiteral("Happy Tails Kennel");
}

void ReportTest::TearDown()
{
    // Releases every defined report and the data environment so that the next test builds them
    // again from its own database.
    for (const auto& definition : reports::definitions())
        reports::Report::release(definition.id);
    reports::DataReport::release();
    setInstallationFolder({});
    conRptData.reset();
    strCompany.clear();
    // Deletes any objects that were scheduled with deleteLater before the next test begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString ReportTest::outputFile(const QString& name) const
{
    return QString::fromStdString((database.folder() / name.toStdString()).string());
}

}  // namespace report_testing
