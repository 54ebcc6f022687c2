/*
 * Hands the command line to runBenchmarks and returns its status.
 */
#include "bench/Goals.h"

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv);
}
