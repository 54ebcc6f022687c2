#pragma once
// What the report tests share: the application object, a database fixture
// that the reports read, and the text of a rendered PDF.

#include "platform/ado/datetime.h"
#include "tests/support/TempDatabase.h"

#include <QString>

#include <gtest/gtest.h>

namespace report_testing {

// Makes sure the one QApplication exists (widgets, fonts, printing): the test
// program's own when it has one, otherwise one that lasts until exit.
void ensureApplication();

// The present moment, away from midnight, so that "today" cannot change
// between the test's rows and the query that reads the clock.
ado::DateTime nowAwayFromMidnight();

// The text of a PDF file as pdftotext -layout reads it; page from 1, or 0 for all.
QString pdfText(const QString& path, int page = 0);
// The same with every run of blanks made one, so that columns read as words.
QString pdfWords(const QString& path, int page = 0);
// The document title of a PDF file as pdfinfo reads it.
QString pdfTitle(const QString& path);

// A test over a fresh installation folder whose database the reports read:
// every report instance and the environment start anew.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A file name in the test's folder.
    QString outputFile(const QString& name) const;

    testing_support::TempDatabase database;
};

}  // namespace report_testing
