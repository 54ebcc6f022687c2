#pragma once
// What each benchmark program holds itself to: the median of a benchmark against
// the median of its bare reference, both measured in the same run with their
// repetitions interleaved, so that a busy machine slows both alike. A program
// ends non-zero when a benchmark reported an error or did not run, or when a
// ratio goal was missed. Millisecond goals hold on a quiet machine: they are
// printed beside the ratio, not enforced.

#include <initializer_list>

namespace bench {

struct Goal {
    const char* benchmark;  // names as registered
    const char* reference;
    double maxRatio;             // 0: none, the ratio is only printed
    double maxMilliseconds = 0;  // 0: no millisecond goal
};

// Adds a program's goals; returns true so that a namespace-scope constant can hold it.
bool addGoals(std::initializer_list<Goal> goals);

// Runs every registered benchmark and checks the goals; the program's exit status.
int runBenchmarks(int argc, char** argv);

}  // namespace bench
