// The report engine on layouts of its own: pages, codes, totals, output.

#include "app/kit/RuntimeError.h"
#include "app/reports/ReportOutput.h"
#include "app/reports/ReportPages.h"
#include "tests/app/reports/ReportTesting.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>

using namespace reports;

namespace {

// Builds its own layouts and rows in memory, with no database. Each test renders into its own
// temporary folder.
class ReportPagesTest : public ::testing::Test {
protected:
    // Fonts, painting and printing need the application object before any pages are laid out.
    void SetUp() override { report_testing::ensureApplication(); }

    // Pets "Pet 01".. with the amounts given.
    static std::shared_ptr<const ado::Recordset> pets(const std::vector<double>& amounts)
    {
        // Each row is {name, amount}, and names are padded to two digits: amount index 0 becomes
        // "Pet 01".
        std::vector<ado::Recordset::Row> rows;
        for (std::size_t i = 0; i < amounts.size(); ++i)
            rows.push_back({QStringLiteral("Pet %1").arg(i + 1, 2, 10, QLatin1Char('0')).toStdString(),
                            amounts[i]});
        // The column names must match the names the fields use. A field that names another column
        // makes the constructor throw, as the "Breed" test shows.
        return std::make_shared<const ado::Recordset>(std::vector<std::string>{"Name", "Amount"},
                                                      std::move(rows));
    }

    // A portrait list: 1000-twip rows, "Page n of m" in the footer, totals after the rows.
    static Layout list()
    {
        Layout layout;
        layout.width = 10620;
        layout.margins = {400, 500, 500, 1000};
        layout.pageHeader.height = 720;
        // "%i" prints the title given to ReportPages, which is why "Happy Tails" appears on every
        // page.
        layout.pageHeader << label(288, 0, 10000, QStringLiteral("%i"), bold(12), Align::Center);
        layout.detail.height = 1000;
        // Amount is right-aligned with the parenthesised negative format, and each row ends with a
        // rule at its top.
        layout.detail << field(288, 100, 3000, QStringLiteral("Name"))
                      << field(4000, 100, 2000, QStringLiteral("Amount"), std::nullopt, Align::Right,
                               QStringLiteral("0.00;(0.00)"))
                      << hline(288, 10000, 0);
        layout.pageFooter.height = 435;
        // "%p" and "%P" become the page number and the page count, so the count must be known
        // before any page is drawn.
        layout.pageFooter << label(288, 144, 4000, QStringLiteral("Page %p of %P"));
        layout.reportFooter.height = 430;
        // Sum and Count appear once, after the last row. Both use fixed formats so the PDF text
        // can be matched exactly.
        layout.reportFooter << label(288, 144, 2000, QStringLiteral("Total"))
                            << function(2400, 144, 1500, Aggregate::Sum, QStringLiteral("Amount"),
                                        std::nullopt, Align::Left, QStringLiteral("0.00;(0.00)"))
                            << function(4000, 144, 1000, Aggregate::Count, QStringLiteral("Name"),
                                        std::nullopt, Align::Left, QStringLiteral("0"));
        return layout;
    }

    QString render(const ReportPages& pages, const QString& name)
    {
        // Files go into the fixture's temporary folder and the full path is returned for the PDF
        // readers.
        const QString path = QString::fromStdString((folder_.path() / name.toStdString()).string());
        renderToPdf(pages, path);
        return path;
    }

    testing_support::TempFolder folder_;
};

}  // namespace

TEST_F(ReportPagesTest, RowsFlowOverPagesThatNumberThemselves)
{
    const ReportPages pages(list(), pets(std::vector<double>(30, 1.0)), QStringLiteral("Happy Tails"), {});
    // With 13 rows per page, 30 rows split as 13, 13 and 4, giving three pages.
    ASSERT_EQ(pages.pageCount(), 3);  // 13 rows fit between header and footer

    const QString pdf = render(pages, QStringLiteral("list.pdf"));
    // Page 2 must hold exactly rows 14 through 26 and no totals, because the report footer comes
    // only after the last row.
    const QString second = report_testing::pdfWords(pdf, 2);
    EXPECT_TRUE(second.contains(QLatin1String("Page 2 of 3"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QLatin1String("Happy Tails")));
    EXPECT_TRUE(second.contains(QLatin1String("Pet 14")));
    EXPECT_TRUE(second.contains(QLatin1String("Pet 26")));
    EXPECT_FALSE(second.contains(QLatin1String("Pet 13")));
    EXPECT_FALSE(second.contains(QLatin1String("Pet 27")));
    EXPECT_FALSE(second.contains(QLatin1String("Total")));
    EXPECT_TRUE(report_testing::pdfWords(pdf, 3).contains(QLatin1String("Total 30.00 30")));
}

TEST_F(ReportPagesTest, TotalsSumExactlyAndCountEveryRow)
{
    // The amounts sum to 60.5: 10 + 20.5 + 30, while -0.1 and 0.1 cancel. The count is 5.
    const ReportPages pages(list(), pets({10, 20.5, 30, -0.1, 0.1}), {}, {});
    const QString text = report_testing::pdfWords(render(pages, QStringLiteral("totals.pdf")));
    EXPECT_TRUE(text.contains(QLatin1String("Total 60.50 5"))) << text.toStdString();
    // The negative row uses the format's second section.
    EXPECT_TRUE(text.contains(QLatin1String("(0.10)")));
}

TEST_F(ReportPagesTest, AReportFooterThatNoLongerFitsStartsAPage)
{
    // Thirteen rows fill the first page, so the 430-twip report footer moves to a second page.
    // With no rows, the headers, footer and totals still make one page.
    const ReportPages full(list(), pets(std::vector<double>(13, 1.0)), {}, {});
    EXPECT_EQ(full.pageCount(), 2);
    const ReportPages empty(list(), pets({}), {}, {});
    EXPECT_EQ(empty.pageCount(), 1);
}

TEST_F(ReportPagesTest, AFieldThatNamesNoColumnFailsTheLayout)
{
    Layout layout = list();
    layout.detail << field(288, 500, 1000, QStringLiteral("Breed"));
    // The bad column is found while the pages are built, before anything is rendered.
    EXPECT_THROW(ReportPages(layout, pets({1}), {}, {}), RuntimeError);
}

TEST_F(ReportPagesTest, LandscapeTurnsThePaper)
{
    Layout layout = list();
    layout.orientation = Orientation::Landscape;
    const ReportPages pages(layout, pets({1}), {}, {});
    // Landscape swaps the letter sheet's width and height.
    EXPECT_EQ(pages.paperWidth(), kLetterHeight);
    EXPECT_EQ(pages.paperHeight(), kLetterWidth);
}

TEST_F(ReportPagesTest, PicturesDrawFromTheirFolderAndAMissingOneIsLeftOut)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(QString::fromStdString((folder_.path() / "logo.png").string())));
    Layout layout = list();
    layout.pageHeader << picture(288, 0, 1440, 720, QStringLiteral("logo.png"))
                      << picture(2000, 0, 1440, 720, QStringLiteral("missing.png"));
    // The last argument is the folder that picture file names are resolved in.
    const ReportPages pages(layout, pets({1}), {}, folder_.path());

    // "pdfimages -list" prints two heading lines and then one line per embedded image. Three lines
    // therefore means only the existing logo was drawn, and the missing file was skipped without
    // an error.
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), render(pages, QStringLiteral("logo.pdf"))});
    ASSERT_TRUE(images.waitForFinished(30000));
    // Two heading lines, then one line per image.
    EXPECT_EQ(QString::fromUtf8(images.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).size(), 3);
}

TEST_F(ReportPagesTest, PrintingDrawsThePagesAndAPrinterThatRefusesIsThePrinterError)
{
    const ReportPages pages(list(), pets({12.5}), QStringLiteral("Happy Tails"), {});
    QPrinter printer(QPrinter::HighResolution);
    // The printer is prepared from the pages before its output is redirected to a PDF file.
    preparePrinter(pages, printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = QString::fromStdString((folder_.path() / "printed.pdf").string());
    printer.setOutputFileName(path);
    printPages(pages, printer);
    EXPECT_TRUE(report_testing::pdfWords(path).contains(QLatin1String("Pet 01 12.50")));

    QPrinter broken(QPrinter::HighResolution);
    broken.setOutputFormat(QPrinter::PdfFormat);
    // The folders in this path do not exist, so the printer cannot open its output.
    broken.setOutputFileName(QString::fromStdString((folder_.path() / "no" / "such" / "x.pdf").string()));
    try {
        printPages(pages, broken);
        // Reached only if printPages returned instead of throwing.
        FAIL() << "a refusing printer printed";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), kPrinterError);
    }
}
