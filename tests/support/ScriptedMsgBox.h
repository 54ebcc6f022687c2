#pragma once
// The scripted message-box presenter: records every box shown and answers from
// a queue. A box with no answer queued fails the test; so does an answer left
// unused when the presenter goes.

#include "platform/msgbox/msgbox.h"

#include <deque>
#include <string>
#include <vector>

namespace testing_support {

struct ShownBox {
    std::string prompt;
    unsigned style;
    std::string title;
};

class ScriptedMsgBox : public msgbox::Presenter {
public:
    ScriptedMsgBox();
    ~ScriptedMsgBox() override;

    // Queues the answer for the next box.
    ScriptedMsgBox& answer(msgbox::Answer next);
    // Queues "press the default button" for the next box.
    ScriptedMsgBox& answerDefault();

    const std::vector<ShownBox>& shown() const { return shown_; }
    const ShownBox& last() const;
    void clear() { shown_.clear(); }

    msgbox::Answer present(const std::string& prompt, unsigned style, const std::string& title) override;

private:
    static constexpr int kDefault = 0;
    std::deque<int> answers_;
    std::vector<ShownBox> shown_;
    msgbox::Presenter* previous_;
};

}  // namespace testing_support
