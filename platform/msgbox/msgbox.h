#pragma once
// Message boxes with the Windows style flags and answers. The program installs
// a Qt presenter at start; tests install a scripted one. No Qt here, so the data
// library shows its boxes through this layer too.

#include <string>

namespace msgbox {

// Style flags: one button set, one icon, one default button, added together.
enum Style : unsigned {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum Answer { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

inline constexpr unsigned kButtonMask = 0x0F;
inline constexpr unsigned kIconMask = 0xF0;
inline constexpr unsigned kDefaultMask = 0xF00;

// The title a box gets when its caller gives none.
inline constexpr const char* kApplicationTitle = "Woofinch";

class Presenter {
public:
    virtual ~Presenter() = default;
    // Shows the box and returns the button chosen. The title is never empty here.
    virtual Answer present(const std::string& prompt, unsigned style, const std::string& title) = 0;
};

// Installs the presenter that every later box goes to (none: boxes answer with
// their default button and are written to standard error). Returns the previous one.
Presenter* installPresenter(Presenter* presenter);

// Shows a box; an empty title becomes the application title.
Answer MsgBox(const std::string& prompt, unsigned style = vbOKOnly, const std::string& title = {});

// The answer of the default button of a style (what Enter or no presenter gives).
Answer defaultAnswer(unsigned style);

}  // namespace msgbox
