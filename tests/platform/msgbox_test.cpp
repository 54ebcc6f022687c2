/*
 * Checks which answer each message-box style gives by default, and that the scripted test
 * presenter records every box it shows and answers from its queue.
 */
#include "platform/msgbox/msgbox.h"
#include "tests/support/ScriptedMsgBox.h"

#include <gtest/gtest.h>

using namespace msgbox;

TEST(MsgBox, DefaultButtonAnswers)
{
    struct Case { unsigned style; Answer expected; };
    // A style is the sum of a button set, an optional icon and a default-button flag; the icon has
    // no effect on the answer.
    const Case cases[] = {
        {vbOKOnly, vbOK},
        {vbYesNo, vbYes},
        {vbYesNo + vbQuestion + vbDefaultButton2, vbNo},
        {vbYesNoCancel + vbDefaultButton3, vbCancel},
        {vbOKCancel + vbDefaultButton3, vbOK},  // no third button: the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(defaultAnswer(c.style), c.expected);
    }
}

TEST(MsgBox, TheScriptedPresenterRecordsAndAnswers)
{
    testing_support::ScriptedMsgBox boxes;
    // Answers are queued in order: No for the first box, then the style's default for the second.
    boxes.answer(vbNo).answerDefault();
    EXPECT_EQ(MsgBox("Delete?", vbYesNo + vbQuestion, "Title"), vbNo);
    EXPECT_EQ(MsgBox("Saved", vbInformation), vbOK);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].title, "Title");
    EXPECT_EQ(boxes.shown()[1].title, "Woofinch");  // no title given
    EXPECT_EQ(boxes.last().style, static_cast<unsigned>(vbInformation));
}
