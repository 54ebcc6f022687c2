#include "app/reports/FittedText.h"
#include "tests/app/reports/ReportTesting.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

using reports::LineFont;

// A value said to fit is never wider than its box, whatever kerning and
// shaping do to it; one a little wider never passes.
TEST(LineFont, SaysAValueFitsOnlyWhenItDoes)
{
    report_testing::ensureApplication();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(165);  // 8.25 points in twips
    font.setHintingPreference(QFont::PreferNoHinting);
    const LineFont line(font);
    const QFontMetricsF metrics(font);
    const QString texts[] = {
        QStringLiteral("AVAVAVAV"), QStringLiteral("To Wally, LTA"), QStringLiteral("fifty fluffy fjords"),
        QStringLiteral("Labrador Retriever"), QStringLiteral("10:30 AM"), QStringLiteral("WWWWWWWW"),
        QStringLiteral("iiiiiiiiiiii"), QStringLiteral("Müller-Lüdenscheidt"), QStringLiteral("Ωmega ✓"),
        QStringLiteral("two\r\nlines"), QStringLiteral(""),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        QString shown = text;
        shown.replace(QLatin1String("\r\n"), QLatin1String(" "));
        const double width = metrics.horizontalAdvance(shown);
        for (const double share : {0.5, 0.9, 0.97, 0.999, 1.0, 1.001, 1.03, 1.2, 2.0}) {
            SCOPED_TRACE(share);
            EXPECT_EQ(line.fits(text, width * share), width <= width * share);
        }
    }
}
