#include "bench/Goals.h"

#include "bench/ChildProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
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
constexpr const char* kGoalOption = "--bench_goal=";
constexpr int kRounds = 21;  // counted, after the first

// Figures are written and read back with a decimal point whatever the C
// library's numeric locale, which a QApplication sets from the environment.

// `value` with `decimals` decimals.
std::string fixed(double value, int decimals)
{
    char text[std::numeric_limits<double>::max_exponent10 + 32];  // the longest fixed form
    return {text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr};
}

// The shortest text that reads back as `value`.
std::string exact(double value)
{
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// The number `text` begins with, up to a line's end; nothing when it holds none.
std::optional<double> number(const std::string& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failed] = std::from_chars(text.data(), end, value);
    if (failed != std::errc{} || (stop != end && *stop != '\n'))
        return std::nullopt;
    return value;
}

// Runs the task the program was started for; its exit status.
int runChild(const std::string& name, const std::string& argument)
{
    const auto task = childTasks().find(name);
    if (task == childTasks().end()) {
        std::fprintf(stderr, "no task %s\n", name.c_str());
        return 2;
    }
    try {
        std::printf("%s\n", exact(task->second(argument)).c_str());
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());  // the parent's verdict tells it
        return 1;
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Keeps the time of each repetition a run reports, or its error.
class RoundReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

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
    std::vector<double> milliseconds_;
    std::string error_;
};

// Tells whether a run reached the point where benchmarks would run, and stops
// it there: with --benchmark_list_tests the library lists the names the filter
// chooses instead, and never gets so far.
class RunProbe : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override
    {
        reached_ = true;
        return false;  // run nothing
    }
    void ReportRuns(const std::vector<Run>&) override {}
    bool reached() const { return reached_; }

private:
    bool reached_ = false;
};

std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return in ? one + " " + five + " " + fifteen + " (1, 5, 15 min)" : "unknown";
}

// What --benchmark_filter chooses: every name without one; a filter that begins
// with "-" chooses what it does not match.
class Filter {
public:
    // Throws std::regex_error when the text is no regular expression.
    explicit Filter(std::string text)
    {
        if (text.empty() || text == "all")
            return;
        negative_ = text.front() == '-';
        if (negative_)
            text.erase(0, 1);
        pattern_.emplace(text, std::regex::extended);
    }

    bool chooses(const std::string& name) const
    {
        return !pattern_ || std::regex_search(name, *pattern_) != negative_;
    }

private:
    std::optional<std::regex> pattern_;
    bool negative_ = false;
};

// Runs the goal's rounds, prints its figures and verdict; false when it failed.
bool judge(const Goal& goal, RoundReporter& reporter)
{
    std::vector<double> measured, reference;
    // A first round, not counted, brings both to the state they are measured in.
    for (int round = -1; round < kRounds; ++round) {
        // Each goes first in every other round, so that neither always finds the machine as the other left it.
        const bool benchmarkFirst = round % 2 == 0;
        double benchmarkTime = 0;
        double referenceTime = 0;
        const char* running = goal.benchmark;
        try {
            for (const bool ofBenchmark : {benchmarkFirst, !benchmarkFirst}) {
                running = ofBenchmark ? goal.benchmark : goal.reference;
                (ofBenchmark ? benchmarkTime : referenceTime) = reporter.runOnce(running);
            }
        } catch (const std::exception& failure) {
            std::printf("FAILED %s: %s: %s\n", goal.benchmark, running, failure.what());
            return false;
        }
        if (round < 0)
            continue;
        measured.push_back(benchmarkTime);
        reference.push_back(referenceTime);
    }
    const Verdict verdict = verdictOn(goal, measured, reference);
    std::fputs((verdict.text + "; load average " + loadAverage() + "\n").c_str(), stdout);
    std::fflush(stdout);
    return verdict.met;
}

// Hands the chosen goals' benchmarks to the library: with --benchmark_list_tests
// it lists their names, and the run is over; true then.
bool onlyListed(const std::vector<std::size_t>& chosen)
{
    std::string names;
    for (const std::size_t index : chosen) {
        names += names.empty() ? "" : "|";
        names += std::string(goals()[index].benchmark) + "|" + goals()[index].reference;
    }
    RunProbe probe;
    benchmark::RunSpecifiedBenchmarks(&probe, "^(" + names + ")(/|$)");
    return !probe.reached();
}

bool startsWith(const char* text, const char* start)
{
    return std::strncmp(text, start, std::strlen(start)) == 0;
}

// The goal's process: its rounds alone. `argv` holds the program's own arguments.
int runGoal(std::size_t index, int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RoundReporter reporter;
    const bool held = index < goals().size() && judge(goals()[index], reporter);
    benchmark::Shutdown();
    return held ? 0 : 1;
}

}  // namespace

Verdict verdictOn(const Goal& goal, const std::vector<double>& measured, const std::vector<double>& reference)
{
    std::vector<double> ratios;
    for (std::size_t round = 0; round < measured.size() && round < reference.size(); ++round)
        ratios.push_back(measured[round] / reference[round]);
    if (ratios.empty())
        return {false, std::string("FAILED ") + goal.benchmark + ": no round was counted"};
    const double ratio = median(ratios);
    const bool met = goal.maxRatio == 0 || ratio <= goal.maxRatio;
    std::string text = std::string(met ? "ok " : "FAILED ") + goal.benchmark + ": " + fixed(ratio, 3) + "x " +
                       goal.reference + ", the median of " + std::to_string(ratios.size()) + " rounds' ratios (" +
                       fixed(*std::min_element(ratios.begin(), ratios.end()), 2) + "x to " +
                       fixed(*std::max_element(ratios.begin(), ratios.end()), 2) + "x)";
    text += goal.maxRatio > 0 ? "; goal at most " + fixed(goal.maxRatio, 2) + "x" : "; no ratio goal";
    text += "\n    median " + fixed(median(measured), 3) + " ms, its reference " + fixed(median(reference), 3) + " ms";
    if (goal.quietMilliseconds > 0)
        text += "; for information, under " + fixed(goal.quietMilliseconds, 0) + " ms on a quiet machine";
    return {met, text};
}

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
    std::string told, errors;
    const int status = runProcess({"/proc/self/exe", std::string(kChildOption) + name, argument}, &told, &errors);
    const std::optional<double> seconds = number(told);
    if (status != 0 || !seconds) {
        // What the task wrote on its error stream, on one line.
        std::replace(errors.begin(), errors.end(), '\n', ' ');
        errors.erase(errors.find_last_not_of(' ') + 1);
        throw std::runtime_error(std::string("the task ") + name + " failed" + (errors.empty() ? "" : ": " + errors));
    }
    return *seconds;
}

int runBenchmarks(int argc, char** argv)
{
    if (argc == 3 && startsWith(argv[1], kChildOption))
        return runChild(argv[1] + std::strlen(kChildOption), argv[2]);
    if (argc >= 2 && startsWith(argv[1], kGoalOption)) {
        const std::size_t index = std::strtoul(argv[1] + std::strlen(kGoalOption), nullptr, 10);
        argv[1] = argv[0];  // the program's name before its own arguments
        return runGoal(index, argc - 1, argv + 1);
    }
    const std::vector<std::string> given(argv + 1, argv + argc);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    const std::string filterText = benchmark::GetBenchmarkFilter();
    std::optional<Filter> filter;
    try {
        filter.emplace(filterText);
    } catch (const std::regex_error&) {
        std::fprintf(stderr, "--benchmark_filter=%s is no regular expression\n", filterText.c_str());
        return 2;
    }
    std::vector<std::size_t> chosen;
    for (std::size_t index = 0; index < goals().size(); ++index) {
        if (filter->chooses(goals()[index].benchmark) || filter->chooses(goals()[index].reference))
            chosen.push_back(index);
    }
    if (chosen.empty()) {
        std::fprintf(stderr, "no goal's benchmark matches %s\n", filterText.c_str());
        return 0;
    }
    if (onlyListed(chosen))
        return 0;
    // Each goal runs in a process of its own: what one leaves behind (caches, the
    // heap) does not weigh on the next, and a goal gives one verdict alone or
    // after the others.
    bool held = true;
    for (const std::size_t index : chosen) {
        std::vector<std::string> arguments{"/proc/self/exe", kGoalOption + std::to_string(index)};
        arguments.insert(arguments.end(), given.begin(), given.end());
        const int status = runProcess(arguments);
        if (status != 0 && status != 1)
            std::printf("FAILED %s: its process did not end well\n", goals()[index].benchmark);
        held = held && status == 0;
    }
    return held ? 0 : 1;
}

}  // namespace bench
