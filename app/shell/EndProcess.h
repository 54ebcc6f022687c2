#pragma once
// Ends the process at once: what the program has written to its streams goes
// out first, then no destructor, unload or closing handler of any window runs.
// Handlers registered with std::at_quick_exit still run (tests observe with them).

#include <cstdio>
#include <cstdlib>
#include <iostream>

[[noreturn]] inline void endProcessNow(int exitStatus = EXIT_SUCCESS)
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::quick_exit(exitStatus);
}
