/*
 * Checks the shell helpers: splitting a command line, refusing lines that must not start, starting
 * programs and the help page, keeping the program's own settings out of started programs, the
 * single-instance lock, and watching a started program. Started programs are small shell scripts
 * that write what they received into ArgumentPipe, a named pipe in a temporary folder, which the
 * test then reads. Lock tests fork a child so that a separate process checks the lock. They point
 * XDG_RUNTIME_DIR at a temporary folder so the lock file lands there.
 */
#include "platform/shell/instance.h"
#include "platform/shell/shell.h"
#include "tests/platform/ScopedEnvironment.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <thread>
#include <fstream>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using shell::WindowStyle;

namespace {

// A named pipe that a started program writes its arguments to, one a line.
class ArgumentPipe {
public:
    // The read end is opened non-blocking so the constructor returns before any writer exists; a
    // plain open of a FIFO for reading would wait for one. If mkfifo fails, the descriptor stays
    // -1 and received returns an empty string.
    explicit ArgumentPipe(const std::filesystem::path& folder) : path_(folder / "arguments")
    {
        if (mkfifo(path_.c_str(), 0600) == 0)
            descriptor_ = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    }
    ~ArgumentPipe()
    {
        if (descriptor_ >= 0)
            close(descriptor_);
    }

    // An executable script at `program` that writes its arguments here.
    void writeProgram(const std::filesystem::path& program) const
    {
        std::filesystem::create_directories(program.parent_path());
        // printf repeats its format for each argument, giving one argument per line. The pipe path
        // is single-quoted, so folders with blanks work.
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << path_.string() << "'\n";
        // owner_all replaces the permission bits with read, write and execute for the owner only,
        // which is enough to run the script.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    // What one program wrote, once it has closed the pipe. The long poll only
    // keeps a program that never comes from hanging the test.
    std::string received() const
    {
        std::string text;
        char buffer[256];
        // poll waits up to 30 seconds for data or for the writer's close. read returning 0 means
        // end of file and ends the loop; a failed read just goes round again.
        while (descriptor_ >= 0) {
            pollfd ready{descriptor_, POLLIN, 0};
            if (poll(&ready, 1, 30000) <= 0)
                return "(nothing came)";
            const ssize_t count = read(descriptor_, buffer, sizeof buffer);
            if (count == 0)
                break;
            if (count > 0)
                text.append(buffer, static_cast<size_t>(count));
        }
        return text;
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int descriptor_ = -1;
};

// Whether a fresh process finds the lock taken.
bool lockTakenSeenFromAnotherProcess(const std::string& name)
{
    // The child asks through a lock of its own and answers through its exit code, 1 meaning that
    // another copy holds the lock. A child that crashed counts as false.
    const pid_t child = fork();
    if (child == 0)
        _exit(shell::InstanceLock(name).anotherCopyRunning() ? 1 : 0);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

}  // namespace

TEST(CommandLine, SplitsIntoProgramAndArguments)
{
    using Arguments = std::vector<std::string>;
    struct Case { const char* line; Arguments expected; };
    // Quotes group blanks into one argument and vanish wherever they stand, so a"b c"d gives ab
    // cd. An unclosed quote runs to the end of the line, "" gives an empty argument, backslashes
    // stay ordinary characters, and blank lines give no words.
    const Case cases[] = {
        {"xdg-open https://a.example/index.html", {"xdg-open", "https://a.example/index.html"}},
        {"  prog \t a   b  ", {"prog", "a", "b"}},
        {"\"/opt/my kennel/regsvr\" /s \"lib kennel.so\"", {"/opt/my kennel/regsvr", "/s", "lib kennel.so"}},
        {"prog \"\" x", {"prog", "", "x"}},
        {"prog a\"b c\"d", {"prog", "ab cd"}},
        {"prog \"unclosed  quote", {"prog", "unclosed  quote"}},
        {"C:\\Tools\\iexplore.exe -nohome", {"C:\\Tools\\iexplore.exe", "-nohome"}},
        {" https://a.example/", {"https://a.example/"}},
        {"", {}},
        {" \t ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(shell::splitCommandLine(c.line), c.expected);
    }
}

TEST(CommandLine, RefusesWhatItMustNotStart)
{
    // Each line must be refused: empty or blank lines, an empty quoted program, file: and
    // javascript: URLs (FILE: in upper case too), a line with an ftp URL after an https one, and a
    // program that does not exist.
    const char* lines[] = {
        "",
        "   ",
        "\"\" x",
        "xdg-open file:///etc/passwd",
        "xdg-open javascript:alert(1)",
        "xdg-open https://a.example/ ftp://a.example/",
        "xdg-open \"FILE:/etc/passwd\"",
        "/no/such/program https://a.example/",
        " https://a.example/index.html",  // no command read from the registry
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(shell::startCommandLine(line, WindowStyle::Hidden));
    }
}

TEST(CommandLine, StartsTheProgramWithItsArguments)
{
    testing_support::TempFolder folder;
    const ArgumentPipe pipe(folder.path());
    // The program's folder name has a blank in it, so the path must be quoted on the line and
    // still arrive as one word.
    const auto program = folder.path() / "my tools" / "opener";
    pipe.writeProgram(program);

    ASSERT_TRUE(shell::startCommandLine("\"" + program.string() + "\" \"a  b\" HTTPS://a.example/index.html",
                                        WindowStyle::Hidden));
    // The double blank inside the quoted argument survives, and the upper-case HTTPS scheme is
    // accepted.
    EXPECT_EQ(pipe.received(), "a  b\nHTTPS://a.example/index.html\n");
}

TEST(HelpOpener, OpensTheHelpPageWithTheDesktopOpener)
{
    testing_support::TempFolder folder;
    const ArgumentPipe pipe(folder.path());
    pipe.writeProgram(folder.path() / "bin" / "xdg-open");
    // The fake xdg-open goes first on PATH, so openHelp starts it instead of the real one.
    ScopedEnvironment path("PATH", (folder.path() / "bin").string() + ":" + std::getenv("PATH"));

    ASSERT_TRUE(shell::openHelp("/opt/my kennel"));
    // openHelp passes a single argument: the install folder joined with the help page's relative
    // path, blanks included.
    EXPECT_EQ(pipe.received(), "/opt/my kennel/Help/woofinch help.html\n");
}

// The settings may hold the database password; no started program needs them.
TEST(CommandLine, StartedProgramsGetNoneOfTheProgramsSettings)
{
    // Both settings variables and an unrelated variable are set; a started program must see only
    // the unrelated one.
    ScopedEnvironment password("WOOFINCH_DATABASE_PASSWORD", "qx5283");
    ScopedEnvironment page("WOOFINCH_HOME_PAGE", "https://a.example/");
    ScopedEnvironment other("KENNEL_TEST_VARIABLE", "kept");
    // The two ways of starting a program: a command line that names the script, and openHelp,
    // which finds the script as xdg-open on PATH.
    const std::vector<std::function<bool(const std::filesystem::path& program)>> starts = {
        [](const std::filesystem::path& program) {
            return shell::startCommandLine(program.string() + " https://a.example/", WindowStyle::Hidden);
        },
        [](const std::filesystem::path&) { return shell::openHelp("/opt/kennel") != nullptr; },
    };
    for (const auto& start : starts) {
        testing_support::TempFolder folder;
        const ArgumentPipe pipe(folder.path());
        const auto program = folder.path() / "bin" / "xdg-open";
        std::filesystem::create_directories(program.parent_path());
        // This script writes its whole environment into the pipe, one variable per line.
        std::ofstream(program) << "#!/bin/sh\nenv > '" << pipe.path().string() << "'\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        ScopedEnvironment path("PATH", program.parent_path().string() + ":" + std::getenv("PATH"));

        ASSERT_TRUE(start(program));
        const std::string environment = pipe.received();
        EXPECT_NE(environment.find("KENNEL_TEST_VARIABLE=kept\n"), std::string::npos) << environment;
        EXPECT_EQ(environment.find("WOOFINCH_"), std::string::npos) << environment;
    }
}

TEST(InstanceLock, AnotherProcessSeesTheCopyRunningUntilItEnds)
{
    testing_support::TempFolder runtime;
    ScopedEnvironment environment("XDG_RUNTIME_DIR", runtime.path().string());
    // Before anyone has taken the lock, another process finds it free.
    EXPECT_FALSE(lockTakenSeenFromAnotherProcess("woofinch"));
    {
        // The first holder is not told about another copy, and the lock file appears in the
        // runtime folder.
        const shell::InstanceLock first("woofinch");
        EXPECT_FALSE(first.anotherCopyRunning());
        EXPECT_TRUE(std::filesystem::exists(runtime.path() / "woofinch.lock"));
        EXPECT_TRUE(lockTakenSeenFromAnotherProcess("woofinch"));
    }
    // Once the holder is destroyed, another process finds the lock free again.
    EXPECT_FALSE(lockTakenSeenFromAnotherProcess("woofinch"));
}

TEST(InstanceLock, ProgramsStartedFromTheCopyDoNotKeepTheLock)
{
    testing_support::TempFolder runtime;
    ScopedEnvironment environment("XDG_RUNTIME_DIR", runtime.path().string());
    // The pipe keeps cat alive, because cat reads its standard input until the pipe's write end
    // closes.
    int input[2];
    ASSERT_EQ(pipe(input), 0);

    // The copy starts `cat`, which lives on after it, reading the pipe until we close it.
    const pid_t copy = fork();
    if (copy == 0) {
        // cat inherits the child's standard input, which is the pipe's read end. The child closes
        // its spare ends, so only the parent's write end keeps cat reading.
        dup2(input[0], 0);
        close(input[0]);
        close(input[1]);
        const shell::InstanceLock lock("woofinch");
        // The copy takes the lock, starts cat and exits at once; it exits with 0 only when it held
        // the lock and cat started.
        _exit(!lock.anotherCopyRunning() && shell::startCommandLine("cat", WindowStyle::Normal) ? 0 : 1);
    }
    close(input[0]);
    int status = 0;
    waitpid(copy, &status, 0);
    // The copy has ended at this point, but cat still runs.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // This check runs while cat is still alive, before its input is closed.
    EXPECT_FALSE(shell::InstanceLock("woofinch").anotherCopyRunning());
    // Closing the write end gives cat end of file, so it ends.
    close(input[1]);
}

TEST(InstanceLock, WithoutARuntimeFolderTheLockIsPerUserInTmp)
{
    // An empty runtime folder counts as none. The lock name carries the pid so concurrent runs do
    // not collide, and the lock file name adds the user id.
    ScopedEnvironment environment("XDG_RUNTIME_DIR", "");
    const std::string name = "woofinch-test-" + std::to_string(getpid());
    const auto file = std::filesystem::path("/tmp") / (name + "-" + std::to_string(getuid()) + ".lock");
    {
        const shell::InstanceLock lock(name);
        EXPECT_FALSE(lock.anotherCopyRunning());
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_TRUE(lockTakenSeenFromAnotherProcess(name));
    }
    // Removed here because the file lies outside any temporary folder the test owns.
    std::filesystem::remove(file);
}

TEST(CommandLine, TheWatchTellsWhetherTheProgramStartedAndHowItEnded)
{
    struct Case {
        const char* line;
        std::optional<int> ending;  // nothing: it did not start
    };
    // A program killed by signal 9 reports 128 plus the signal number, here 137; a program that
    // cannot be found yields no watch at all.
    const Case cases[] = {
        {"true", 0},
        {"sh -c \"exit 3\"", 3},
        {"sh -c \"kill -9 $$\"", 128 + 9},
        {"no-such-program-anywhere", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // startWatched returns a null watch when the program did not start.
        const shell::Watch watch = shell::startWatched(c.line, WindowStyle::Hidden);
        ASSERT_EQ(watch != nullptr, c.ending.has_value());
        if (!watch)
            continue;
        // exitStatus stays empty while the program runs. The loop polls every 5 ms and gives up
        // after 30 s, so a hung program fails the check instead of hanging the test.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!watch->exitStatus() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(watch->exitStatus(), c.ending);
    }
}
