/*
 * Sends each message box to the one installed presenter; with none installed, it writes the box to
 * standard error and answers with the style's default button.
 */
#include "platform/msgbox/msgbox.h"

#include <iostream>
#include <vector>

namespace msgbox {
namespace {

// Never deleted here; whoever installs it keeps it alive.
Presenter* current = nullptr;

std::vector<Answer> buttonsOf(unsigned style)
{
    // Codes 6 to 15 have no set of their own and get OK only.
    switch (style & kButtonMask) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

}  // namespace

Presenter* installPresenter(Presenter* presenter)
{
    Presenter* previous = current;
    current = presenter;
    return previous;
}

Answer defaultAnswer(unsigned style)
{
    const auto buttons = buttonsOf(style);
    // Each default-button step is 256: vbYesNoCancel + vbDefaultButton2 is 259, which gives index
    // 1 and so vbNo. vbDefaultButton3 on vbYesNo gives index 2, which is past the end, so the
    // answer is vbYes.
    const std::size_t index = (style & kDefaultMask) / vbDefaultButton2;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

Answer MsgBox(const std::string& prompt, unsigned style, const std::string& title)
{
    const std::string shownTitle = title.empty() ? kApplicationTitle : title;
    if (current)
        return current->present(prompt, style, shownTitle);
    std::cerr << shownTitle << ": " << prompt << '\n';
    return defaultAnswer(style);
}

}  // namespace msgbox
