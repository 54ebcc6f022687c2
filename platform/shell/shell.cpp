#include "platform/shell/shell.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <system_error>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace shell {
namespace {

// The prefix is given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::ranges::equal(text.substr(0, prefix.size()), prefix, [](unsigned char a, unsigned char b) {
               return std::tolower(a) == b;
           });
}

// An address names its scheme before the first colon: a letter, then letters,
// digits, "+", "-" or ".".
bool isAddress(std::string_view argument)
{
    const auto colon = argument.find(':');
    if (colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(argument[0])))
        return false;
    return std::all_of(argument.begin(), argument.begin() + colon, [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
}

bool isWebAddress(std::string_view argument)
{
    return startsWithNoCase(argument, "http://") || startsWithNoCase(argument, "https://");
}

class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// The caller's environment without the program's own settings: a WOOFINCH_
// variable may hold the database password, which no started program needs.
std::vector<char*> environmentWithoutSettings()
{
    std::vector<char*> variables;
    for (char** variable = environ; *variable; ++variable) {
        if (std::strncmp(*variable, "WOOFINCH_", 9) != 0)
            variables.push_back(*variable);
    }
    variables.push_back(nullptr);
    return variables;
}

// Starts the program with its arguments and leaves a thread behind to reap it,
// so that nothing waits for it and it leaves no zombie; the thread records how
// it ended.
Watch spawn(const std::vector<std::string>& arguments, WindowStyle style)
{
    FileActions actions;
    if (style == WindowStyle::Hidden) {
        posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(actions.get(), 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(actions.get(), 1, 2);
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    std::vector<char*> environment = environmentWithoutSettings();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], actions.get(), nullptr, argv.data(), environment.data()) != 0)
        return nullptr;
    auto ending = std::make_shared<Ending>();
    try {
        std::thread([child, ending] {
            int status = 0;
            pid_t reaped;
            while ((reaped = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
            }
            if (reaped == child)
                ending->record(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the program runs all the same and is reaped at our exit.
    }
    return ending;
}

}  // namespace

std::vector<std::string> splitCommandLine(std::string_view commandLine)
{
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (const char c : commandLine) {
        if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inArgument)
                arguments.push_back(std::move(current));
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments.push_back(std::move(current));
    return arguments;
}

Watch startWatched(std::string_view commandLine, WindowStyle style)
{
    const std::vector<std::string> arguments = splitCommandLine(commandLine);
    if (arguments.empty() || arguments.front().empty())
        return nullptr;
    const bool refused = std::any_of(arguments.begin() + 1, arguments.end(), [](const std::string& argument) {
        return isAddress(argument) && !isWebAddress(argument);
    });
    return refused ? nullptr : spawn(arguments, style);
}

bool startCommandLine(std::string_view commandLine, WindowStyle style)
{
    return startWatched(commandLine, style) != nullptr;
}

Watch openHelp(const std::filesystem::path& installationFolder)
{
    return spawn({kDesktopOpener, helpFile(installationFolder).string()},
                 WindowStyle::Normal);
}

std::filesystem::path helpFile(const std::filesystem::path& installationFolder)
{
    return installationFolder / "Help" / "woofinch help.html";
}

}  // namespace shell
