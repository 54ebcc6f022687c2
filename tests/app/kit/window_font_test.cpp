#include "app/kit/WindowLook.h"

#include <QFontInfo>

#include <gtest/gtest.h>

// "Arial Black" captions and buttons are drawn in a heavy face that the program's
// dependencies install, whether or not they ask for bold.
TEST(WindowFont, ArialBlackIsAlwaysAHeavyInstalledFace)
{
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold);
        const QFontInfo drawn(kit::windowFont(QStringLiteral("Arial Black"), 12, bold));
        EXPECT_GE(drawn.weight(), QFont::Bold);
        EXPECT_TRUE(drawn.family() == "Arial Black" || drawn.family() == "Liberation Sans" ||
                    drawn.family() == "DejaVu Sans")
            << drawn.family().toStdString();
    }
    EXPECT_EQ(QFontInfo(kit::windowFont(QStringLiteral("Arial"), 9.75)).weight(), QFont::Normal);
}
