#pragma once
// What each benchmark program holds itself to: a benchmark against its bare
// reference, run in rounds (one repetition of each, their order alternating)
// after a first round that is not counted, and judged by the median of the
// rounds' ratios: load that touches both alike does not decide the verdict.
// Each goal runs in a process of its own, so that it gives one verdict whether
// it runs alone or after others. The load average is printed beside the
// figures. A program ends non-zero when a benchmark reported an error or did
// not run, or when a ratio goal was missed. A benchmark runs only as one of a
// goal's pair: register it without repetitions, which the rounds give.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace bench {

struct Goal {
    const char* benchmark;  // names as registered
    const char* reference;
    double maxRatio;  // 0: none, the ratio is only printed
    // What a quiet machine shows, printed for information and never judged; 0: none.
    double quietMilliseconds = 0;
};

// Whether a goal's counted rounds meet it, and the lines that tell it: the
// median of the rounds' ratios against the goal, the median milliseconds of
// each, every figure with a decimal point whatever the C library's numeric
// locale. `measured` and `reference` hold the milliseconds of the benchmark and
// its reference, one a round.
struct Verdict {
    bool met;
    std::string text;
};
Verdict verdictOn(const Goal& goal, const std::vector<double>& measured, const std::vector<double>& reference);

// Adds a program's goals; returns true so that a namespace-scope constant can hold it.
bool addGoals(std::initializer_list<Goal> goals);

// What only a fresh process shows (the first call of a process) is timed in
// one: the program starts itself again with a task's name and an argument, the
// task measures what it times and returns the seconds, and the parent takes
// them as the iteration's time (benchmarks registered with UseManualTime()).
using ChildTask = std::function<double(const std::string& argument)>;
// Registers a task under its name; returns true like addGoals.
bool addChildTask(const char* name, ChildTask task);
// Runs the task in a new process of this program; the seconds it measured.
// Throws std::runtime_error when the process fails or tells nothing, with what
// the task wrote on its error stream.
double runChildTask(const char* name, const std::string& argument);

// Runs the goals whose benchmark or reference --benchmark_filter chooses (all
// without one) and checks them; the program's exit status. With
// --benchmark_list_tests it lists their benchmarks instead and ends well.
// Started for a task, runs that task alone.
int runBenchmarks(int argc, char** argv);

}  // namespace bench
