#pragma once
// The child windows that the main window's commands open, known by name. A
// window makes itself known with one line at the end of its own .cpp:
//
//     static const bool registered = kit::registerWindow<frmAddBooking>("frmAddBooking");
//
// and the command that names it opens it from then on, through the one-instance
// rule of ChildWindows. A name that nothing registered opens nothing; a window
// whose load could not read its records is not left open (ReadFailure.h). The
// program and its tests link the window library whole, so the linker keeps
// every such line.

#include "ChildWindows.h"

#include <QString>

namespace kit {

// Opens (or shows again) one window among the main window's child windows.
using WindowOpener = void (*)(ChildWindows& windows);

// Registers the opener under the name and returns the one it replaces (null: none).
WindowOpener setWindowOpener(const QString& name, WindowOpener opener);

// Registers the window class W under the name; true, for a static's initialiser.
template <class W>
bool registerWindow(const QString& name)
{
    setWindowOpener(name, [](ChildWindows& windows) { windows.show<W>(); });
    return true;
}

// Opens the window registered under the name; false when none is. A load that
// could not read its records leaves no window, and its box says why.
bool openWindow(ChildWindows& windows, const QString& name);

}  // namespace kit
