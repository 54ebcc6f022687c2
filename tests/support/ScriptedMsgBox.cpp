/*
 * Implements the scripted presenter. The constructor installs it in place of the current
 * presenter, and the destructor puts that one back, so it answers boxes exactly for its own
 * lifetime.
 */
#include "tests/support/ScriptedMsgBox.h"

#include <gtest/gtest.h>

namespace testing_support {

// installPresenter returns the presenter it replaced, which is kept for the destructor to restore.
ScriptedMsgBox::ScriptedMsgBox() : previous_(msgbox::installPresenter(this)) {}

ScriptedMsgBox::~ScriptedMsgBox()
{
    msgbox::installPresenter(previous_);
    // Answers left over fail the test only after the previous presenter is back in place.
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answer(s) were never asked for";
}

ScriptedMsgBox& ScriptedMsgBox::answer(msgbox::Answer next)
{
    answers_.push_back(next);
    return *this;
}

ScriptedMsgBox& ScriptedMsgBox::answerDefault()
{
    answers_.push_back(kDefault);
    return *this;
}

const ShownBox& ScriptedMsgBox::last() const
{
    static const ShownBox none{};
    if (shown_.empty()) {
        ADD_FAILURE() << "no message box was shown";
        // A static empty box lets last return a reference even after it has reported the failure.
        return none;
    }
    return shown_.back();
}

msgbox::Answer ScriptedMsgBox::present(const std::string& prompt, unsigned style, const std::string& title)
{
    shown_.push_back({prompt, style, title});
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected message box: [" << title << "] " << prompt;
        // A box with nothing queued fails the test but still returns the style's default answer,
        // so the code under test can go on.
        return msgbox::defaultAnswer(style);
    }
    // The queue holds ints so that the kDefault marker can sit among real answers.
    const int next = answers_.front();
    answers_.pop_front();
    return next == kDefault ? msgbox::defaultAnswer(style) : static_cast<msgbox::Answer>(next);
}

}  // namespace testing_support
