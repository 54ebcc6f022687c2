// Benchmarks that draw run on the offscreen platform unless told otherwise, so
// they need no display; without a runtime folder of the session they get a
// private one of their own, so that Qt has nothing to warn about.

#include "bench/Goals.h"
#include "tests/support/TempDatabase.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const testing_support::TempFolder runtime;
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 0);
    QApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
