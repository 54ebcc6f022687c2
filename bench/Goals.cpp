#include "bench/Goals.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <unistd.h>
#include <string>
#include <vector>

namespace bench {
namespace {

std::vector<Goal>& goals()
{
    static std::vector<Goal> all;
    return all;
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

int runBenchmarks(int argc, char** argv)
{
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
