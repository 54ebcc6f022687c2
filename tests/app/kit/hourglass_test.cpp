/*
 * Tests the scoped busy pointer: nested Hourglass objects keep it showing until the outermost one
 * ends. The two kinds of message box differ in whether the pointer stays up while they show. A
 * scripted box subclass samples hourglassShowing() at the moment each box is presented.
 */
#include "app/kit/Hourglass.h"
#include "tests/support/ScriptedMsgBox.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Records whether the hourglass showed while a box was up.
class PointerWatchingBoxes : public testing_support::ScriptedMsgBox {
public:
    msgbox::Answer present(const std::string& prompt, unsigned style, const std::string& title) override
    {
        // This is sampled before the scripted answer is returned, so it shows the pointer's state
        // while the box is up.
        hourglassDuringBox = kit::hourglassShowing();
        return ScriptedMsgBox::present(prompt, style, title);
    }
    bool hourglassDuringBox = false;
};

}  // namespace

TEST(Hourglass, ShowsForItsScopeAndPutsBackWhatWasThere)
{
    EXPECT_FALSE(kit::hourglassShowing());
    {
        const kit::Hourglass outer;
        EXPECT_TRUE(kit::hourglassShowing());
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            const kit::Hourglass inner;
            EXPECT_TRUE(kit::hourglassShowing());
        }
        EXPECT_TRUE(kit::hourglassShowing());  // the outer work goes on
    }
    EXPECT_FALSE(kit::hourglassShowing());
}

TEST(Hourglass, TheWindowsOwnBoxesShowOverTheDefaultPointerTheLibrarysOverTheHourglass)
{
    PointerWatchingBoxes boxes;
    // Answers are used in order: No for the first box, OK for the second.
    boxes.answer(msgbox::vbNo).answer(msgbox::vbOK);
    const kit::Hourglass busy;

    EXPECT_EQ(msgbox::MsgBox("Delete this Booking Record?", msgbox::vbYesNo), msgbox::vbNo);
    EXPECT_TRUE(boxes.hourglassDuringBox);  // the library's box

    EXPECT_EQ(kit::windowMsgBox("Booking Record was NOT Saved! ", msgbox::vbCritical), msgbox::vbOK);
    EXPECT_FALSE(boxes.hourglassDuringBox);
    EXPECT_EQ(boxes.last().title, "Woofinch");
    EXPECT_EQ(boxes.last().style, static_cast<unsigned>(msgbox::vbCritical));
    // It is still false after the window's box returns, even with busy in scope, so the hourglass
    // is expected to stay down afterwards.
    EXPECT_FALSE(kit::hourglassShowing());
}
