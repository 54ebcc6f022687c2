/*
 * Runs a program with posix_spawn and waits for its exit status, optionally collecting its
 * standard output and error. Each stream that is kept gets a pipe, and its write end is duplicated
 * onto the child's stream. The parent closes its own write ends, reads both pipes together through
 * poll until end of file, and then reaps the child.
 */
#include "bench/ChildProcess.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

extern char** environ;

namespace bench {
namespace {

// A pipe from the child's stream `target` into `kept`, when `kept` is given.
struct Capture {
    std::string* kept;
    int target;
    // Read end first and write end second, as pipe() fills them; -1 while no pipe is open.
    std::array<int, 2> ends{-1, -1};
};

// Reads the captures' pipes until the child has closed them all: both at once,
// so that a child filling one never waits on a parent reading the other.
void readAll(std::array<Capture, 2>& captures)
{
    std::array<pollfd, 2> open{};
    for (std::size_t i = 0; i < captures.size(); ++i)
        open[i] = {captures[i].kept ? captures[i].ends[0] : -1, POLLIN, 0};
    char buffer[4096];
    for (;;) {
        bool any = false;
        for (const pollfd& end : open)
            any = any || end.fd >= 0;
        if (!any || ::poll(open.data(), open.size(), -1) < 0)
            return;
        for (std::size_t i = 0; i < captures.size(); ++i) {
            if (open[i].fd < 0 || open[i].revents == 0)
                continue;
            const ssize_t count = ::read(open[i].fd, buffer, sizeof buffer);
            if (count > 0)
                captures[i].kept->append(buffer, static_cast<std::size_t>(count));
            else
                open[i].fd = -1;
        }
    }
}

}  // namespace

int runProcess(const std::vector<std::string>& arguments, std::string* output, std::string* errors)
{
    // The copies give the array the non-const char pointers posix_spawn takes, without touching
    // the caller's strings.
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<Capture, 2> captures{Capture{output, STDOUT_FILENO}, Capture{errors, STDERR_FILENO}};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    bool piped = true;
    for (Capture& capture : captures) {
        if (!capture.kept)
            continue;
        piped = piped && ::pipe(capture.ends.data()) == 0;
        if (!piped)
            break;
        posix_spawn_file_actions_adddup2(&actions, capture.ends[1], capture.target);
        posix_spawn_file_actions_addclose(&actions, capture.ends[0]);
    }
    pid_t child = 0;
    const int spawned = piped ? posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) : -1;
    posix_spawn_file_actions_destroy(&actions);
    for (Capture& capture : captures) {
        // The parent must close its write ends, or the pipes never reach end of file and readAll
        // keeps waiting after the child exits.
        if (capture.ends[1] >= 0)
            ::close(capture.ends[1]);
    }
    if (spawned == 0)
        readAll(captures);
    for (Capture& capture : captures) {
        if (capture.ends[0] >= 0)
            ::close(capture.ends[0]);
    }
    int status = 0;
    // A spawn that never happened, or a child that did not exit normally, such as one killed by a
    // signal, gives -1.
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace bench
