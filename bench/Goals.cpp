#include "bench/Goals.h"

#include "bench/ChildProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Keeps the time of each repetition a run reports, or its error; prints the
// machine's description once.
class RoundReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override
    {
        if (!described_) {
            PrintBasicContext(&GetErrorStream(), context);
            described_ = true;
        }
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                error_ = run.error_message;
            else if (run.run_type == Run::RT_Iteration)
                milliseconds_.push_back(run.GetAdjustedRealTime() * 1000.0 /
                                        benchmark::GetTimeUnitMultiplier(run.time_unit));
        }
    }

    // One repetition of the benchmark: its milliseconds per iteration; throws
    // std::runtime_error when it reported an error or is not registered.
    double runOnce(const std::string& name)
    {
        milliseconds_.clear();
        error_.clear();
        // A name as registered, followed by what its options add ("/iterations:3").
        if (benchmark::RunSpecifiedBenchmarks(this, "^" + name + "(/|$)") == 0)
            throw std::runtime_error("no benchmark of that name");
        if (!error_.empty())
            throw std::runtime_error(error_);
        if (milliseconds_.empty())
            throw std::runtime_error("it reported no time");
        return median(milliseconds_);
    }

private:
    bool described_ = false;
    std::vector<double> milliseconds_;
    std::string error_;
};

std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return in ? one + " " + five + " " + fifteen + " (1, 5, 15 min)" : "unknown";
}

// Whether --benchmark_filter chooses the name; a filter that begins with "-" chooses what it does not match.
bool chosen(const std::string& name, std::string filter)
{
    if (filter.empty() || filter == "all")
        return true;
    const bool negative = filter.front() == '-';
    if (negative)
        filter.erase(0, 1);
    return std::regex_search(name, std::regex(filter, std::regex::extended)) != negative;
}

// Runs the goal's rounds, prints its figures and verdict; false when it failed.
bool judge(const Goal& goal, RoundReporter& reporter)
{
    std::vector<double> measured, reference, ratios;
    for (int round = 0; round < goal.rounds; ++round) {
        // Each goes first in every other round, so that neither always finds the machine as the other left it.
        const char* first = round % 2 == 0 ? goal.benchmark : goal.reference;
        const char* second = round % 2 == 0 ? goal.reference : goal.benchmark;
        double firstTime = 0;
        double secondTime = 0;
        const char* running = first;
        try {
            firstTime = reporter.runOnce(first);
            running = second;
            secondTime = reporter.runOnce(second);
        } catch (const std::exception& failure) {
            std::printf("FAILED %s: %s: %s\n", goal.benchmark, running, failure.what());
            return false;
        }
        measured.push_back(round % 2 == 0 ? firstTime : secondTime);
        reference.push_back(round % 2 == 0 ? secondTime : firstTime);
        ratios.push_back(measured.back() / reference.back());
    }
    const double ratio = median(ratios);
    const bool met = goal.maxRatio == 0 || ratio <= goal.maxRatio;
    std::printf("%s %s: %.2fx %s, the median of %d rounds' ratios (%.2fx to %.2fx)", met ? "ok" : "FAILED",
                goal.benchmark, ratio, goal.reference, goal.rounds, *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
    if (goal.maxRatio > 0)
        std::printf("; goal at most %.2fx", goal.maxRatio);
    else
        std::printf("; no ratio goal");
    std::printf("\n    median %.3f ms, its reference %.3f ms", median(measured), median(reference));
    if (goal.quietMilliseconds > 0)
        std::printf("; for information, under %.0f ms on a quiet machine", goal.quietMilliseconds);
    std::printf("; load average %s\n", loadAverage().c_str());
    std::fflush(stdout);
    return met;
}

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
    std::string told;
    if (!runProcess({"/proc/self/exe", std::string(kChildOption) + name, argument}, &told) || told.empty())
        throw std::runtime_error(std::string("the task ") + name + " failed");
    return std::stod(told);
}

int runBenchmarks(int argc, char** argv)
{
    if (argc == 3 && std::strncmp(argv[1], kChildOption, std::strlen(kChildOption)) == 0)
        return runChild(argv[1] + std::strlen(kChildOption), argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    const std::string filter = benchmark::GetBenchmarkFilter();
    RoundReporter reporter;
    bool held = true;
    for (const Goal& goal : goals()) {
        if (chosen(goal.benchmark, filter) || chosen(goal.reference, filter))
            held = judge(goal, reporter) && held;
    }
    benchmark::Shutdown();
    return held ? 0 : 1;
}

}  // namespace bench
