#pragma once
// Shows the message boxes of the msgbox layer as Qt message boxes: the style's
// buttons and icon, its default button taking Enter, the application title when
// none is given, and "\r\n" line breaks as line breaks. Start-up installs it:
//
//     kit::QtMsgBoxPresenter presenter;
//     msgbox::installPresenter(&presenter);

#include "platform/msgbox/msgbox.h"

namespace kit {

class QtMsgBoxPresenter : public msgbox::Presenter {
public:
    // Shows a modal box over the active window and returns the button chosen.
    msgbox::Answer present(const std::string& prompt, unsigned style, const std::string& title) override;
};

}  // namespace kit
