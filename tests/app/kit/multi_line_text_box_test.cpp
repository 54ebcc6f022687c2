/*
 * Checks that a MultiLineTextBox built with a limit of kNotes characters never holds more. Typed
 * characters past the limit are dropped wherever the cursor sits, while pasted text and text set
 * from code are cut to what fits. It also checks that TrimFields trims such a box.
 */
#include "app/kit/MultiLineTextBox.h"
#include "app/kit/TrimFields.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The character limit each box in these tests is built with.
constexpr int kNotes = 255;

}  // namespace

TEST(MultiLineTextBox, AFullBoxRefusesTheNextTypedCharacter)
{
    kit::MultiLineTextBox box(kNotes);
    box.show();
    box.setFocus();
    // Fills the box to one short of the limit, so the next key lands exactly on it.
    QTest::keyClicks(&box, QString(kNotes - 1, QLatin1Char('a')));
    QTest::keyClicks(&box, QStringLiteral("b"));
    ASSERT_EQ(box.toPlainText().size(), kNotes);
    // The box is now full, so this key is refused and the text still ends in "ab".
    QTest::keyClicks(&box, QStringLiteral("c"));
    EXPECT_EQ(box.toPlainText().size(), kNotes);
    EXPECT_TRUE(box.toPlainText().endsWith(QLatin1String("ab")));

    // Typed in the middle of a full box, too.
    QTextCursor middle = box.textCursor();
    // Position 10 lies inside the full text, so the refusal does not depend on typing at the end.
    middle.setPosition(10);
    box.setTextCursor(middle);
    QTest::keyClicks(&box, QStringLiteral("z"));
    EXPECT_FALSE(box.toPlainText().contains(QLatin1Char('z')));
    EXPECT_TRUE(box.toPlainText().endsWith(QLatin1String("ab")));
}

TEST(MultiLineTextBox, APasteAndTextFromCodeKeepWhatFits)
{
    // 300 characters, so the 255 kept end inside the run of 'y', 45 short of the end.
    const QString long300 = QString(100, QLatin1Char('x')) + QString(200, QLatin1Char('y'));
    struct Case {
        QString before;
        QString kept;
    };
    const Case cases[] = {
        {{}, long300.left(kNotes)},
        {QStringLiteral("Notes: "), QStringLiteral("Notes: ") + long300.left(kNotes - 7)},
    };
    for (const Case& c : cases) {
        kit::MultiLineTextBox box(kNotes);
        box.setPlainText(c.before);
        box.moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(long300);
        box.paste();
        EXPECT_EQ(box.toPlainText(), c.kept);
    }

    kit::MultiLineTextBox box(kNotes);
    // Text set from code is cut to the limit as well; text that fits, line break included, is kept
    // as is.
    box.setPlainText(long300);
    EXPECT_EQ(box.toPlainText(), long300.left(kNotes));
    box.setPlainText(QStringLiteral("short\nlines"));
    EXPECT_EQ(box.toPlainText(), QLatin1String("short\nlines"));
}

TEST(MultiLineTextBox, TrimFieldsTrimsIt)
{
    QWidget window;
    auto* box = new kit::MultiLineTextBox(kNotes, &window);
    box->setPlainText(QStringLiteral("  quiet dog  "));
    // TrimFields finds the box among the window's children and strips its leading and trailing
    // spaces.
    kit::TrimFields(&window);
    EXPECT_EQ(box->toPlainText(), QLatin1String("quiet dog"));
}
