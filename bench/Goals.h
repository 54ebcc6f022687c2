#pragma once
// What each benchmark program holds itself to: the median of a benchmark against
// the median of its bare reference, both measured in the same run with their
// repetitions interleaved, so that a busy machine slows both alike. A program
// ends non-zero when a benchmark reported an error or did not run, or when a
// ratio goal was missed. Millisecond goals hold on a quiet machine: they are
// printed beside the ratio, not enforced.

#include <functional>
#include <initializer_list>
#include <string>

namespace bench {

struct Goal {
    const char* benchmark;  // names as registered
    const char* reference;
    double maxRatio;             // 0: none, the ratio is only printed
    double maxMilliseconds = 0;  // 0: no millisecond goal
};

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
// Throws std::runtime_error when the process fails or tells nothing.
double runChildTask(const char* name, const std::string& argument);

// Runs every registered benchmark and checks the goals; the program's exit
// status. Started for a task, runs that task alone.
int runBenchmarks(int argc, char** argv);

}  // namespace bench
