#pragma once
// Starting other programs: command lines the way the Windows shell took them, and
// the help file. Programs are started directly, never through a shell, and the
// caller never waits for them; they get the caller's environment without its
// WOOFINCH_ settings.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// The desktop's opener for files and web addresses.
inline constexpr const char* kDesktopOpener = "xdg-open";

// Hidden: no terminal output and no input (a console program's window stays
// hidden). Normal: the program shares the caller's terminal.
enum class WindowStyle { Hidden, Normal };

// Splits a command line into the program and its arguments: blanks and tabs
// separate them; double quotes group blanks into one argument and are removed
// ("" gives an empty argument; an unclosed quote runs to the end). Backslashes
// are ordinary characters.
std::vector<std::string> splitCommandLine(std::string_view commandLine);

// Starts the command line and returns at once; true when the program started.
// Refuses (false, nothing started) an empty line and an argument that is an
// address of any scheme but http or https. The program is looked up in PATH
// unless it names a path. The finished program is reaped in the background.
bool startCommandLine(std::string_view commandLine, WindowStyle style);

// Opens "Help/woofinch help.html" below the installation folder with the
// desktop's opener; true when the opener started.
bool openHelp(const std::filesystem::path& installationFolder);

}  // namespace shell
