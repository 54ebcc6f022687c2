// Benchmarks that draw run on the offscreen platform unless told otherwise, so
// they need no display.

#include "bench/Goals.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
