#pragma once
// Starting other programs: command lines the way the Windows shell took them, and
// the help file. Programs are started directly, never through a shell, and the
// caller never waits for them; they get the caller's environment without its
// WOOFINCH_ settings.

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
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

// How a program started without waiting ended, written by the thread that
// reaps it: nothing while it runs, then its exit status (128 + the signal's
// number when a signal ended it).
class Ending {
public:
    std::optional<int> exitStatus() const
    {
        const int status = status_.load();
        return status < 0 ? std::nullopt : std::optional<int>(status);
    }
    void record(int status) { status_.store(status); }

private:
    std::atomic<int> status_{-1};
};
// Null when the program did not start.
using Watch = std::shared_ptr<const Ending>;

// Starts the command line and returns at once; null when nothing started.
// Refuses an empty line and an argument that is an address of any scheme but
// http or https. The program is looked up in PATH unless it names a path. The
// finished program is reaped in the background, which records how it ended.
Watch startWatched(std::string_view commandLine, WindowStyle style);
// The same, for a caller that only asks whether the program started.
bool startCommandLine(std::string_view commandLine, WindowStyle style);

// Opens "Help/woofinch help.html" below the installation folder with the
// desktop's opener; null when the opener did not start.
Watch openHelp(const std::filesystem::path& installationFolder);
// The help page that openHelp opens.
std::filesystem::path helpFile(const std::filesystem::path& installationFolder);

}  // namespace shell
