#include "bench/Goals.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bench {
namespace {

std::vector<Goal>& goals()
{
    static std::vector<Goal> all;
    return all;
}

std::map<std::string, ChildTask>& childTasks()
{
    static std::map<std::string, ChildTask> all;
    return all;
}

constexpr const char* kChildOption = "--bench_child=";

// Runs the task the program was started for; its exit status.
int runChild(const std::string& name, const std::string& argument)
{
    const auto task = childTasks().find(name);
    if (task == childTasks().end()) {
        std::fprintf(stderr, "no task %s\n", name.c_str());
        return 2;
    }
    try {
        std::printf("%.9f\n", task->second(argument));
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), failure.what());
        return 1;
    }
}

// The console's report, keeping each benchmark's median and any error.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    // Colours only for a terminal, so that a log reads plainly.
    GoalReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.error_occurred)
                errors_[name] = run.error_message;
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                milliseconds_[name] = run.GetAdjustedRealTime() * 1000.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints every goal's outcome; false when any benchmark failed or a ratio goal was missed.
    bool check() const
    {
        bool held = true;
        for (const auto& [name, message] : errors_) {
            std::printf("FAILED %s: %s\n", name.c_str(), message.c_str());
            held = false;
        }
        for (const Goal& goal : goals()) {
            const auto measured = milliseconds_.find(goal.benchmark);
            const auto reference = milliseconds_.find(goal.reference);
            if (measured == milliseconds_.end() && reference == milliseconds_.end())
                continue;  // neither was chosen to run
            if (measured == milliseconds_.end() || reference == milliseconds_.end()) {
                std::printf("FAILED %s: it or %s has no median\n", goal.benchmark, goal.reference);
                held = false;
                continue;
            }
            const double ratio = measured->second / reference->second;
            const bool met = goal.maxRatio == 0 || ratio <= goal.maxRatio;
            held = held && met;
            std::printf("%s %s: %.2fx %s", met ? "ok" : "FAILED", goal.benchmark, ratio, goal.reference);
            if (goal.maxRatio > 0)
                std::printf(" (goal at most %.2fx)", goal.maxRatio);
            std::printf("; median %.2f ms", measured->second);
            if (goal.maxMilliseconds > 0)
                std::printf(" (goal on a quiet machine under %.0f ms: %s)", goal.maxMilliseconds,
                            measured->second < goal.maxMilliseconds ? "met" : "missed");
            std::printf("\n");
        }
        return held;
    }

private:
    std::map<std::string, double> milliseconds_;
    std::map<std::string, std::string> errors_;
};

}  // namespace

bool addGoals(std::initializer_list<Goal> added)
{
    goals().insert(goals().end(), added.begin(), added.end());
    return true;
}

bool addChildTask(const char* name, ChildTask task)
{
    childTasks()[name] = std::move(task);
    return true;
}

double runChildTask(const char* name, const std::string& argument)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("no pipe for the task");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::string self = "/proc/self/exe";
    std::string option = std::string(kChildOption) + name;
    std::string given = argument;
    char* arguments[] = {self.data(), option.data(), given.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string told;
    char buffer[256];
    for (ssize_t count; spawned == 0 && (count = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, static_cast<std::size_t>(count));
    ::close(pipe[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        told.empty())
        throw std::runtime_error(std::string("the task ") + name + " failed");
    return std::stod(told);
}

int runBenchmarks(int argc, char** argv)
{
    if (argc == 3 && std::strncmp(argv[1], kChildOption, std::strlen(kChildOption)) == 0)
        return runChild(argv[1] + std::strlen(kChildOption), argv[2]);
    // Repetitions alternate between a benchmark and its reference unless told otherwise.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(arguments.begin(), arguments.end(), [](const char* argument) {
            return std::strstr(argument, "random_interleaving") != nullptr;
        }))
        arguments.insert(arguments.begin() + 1, interleave);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.check() ? 0 : 1;
}

}  // namespace bench
