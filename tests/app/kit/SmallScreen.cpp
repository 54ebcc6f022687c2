// One QApplication for the whole test program, on a small screen: 1024 x 768
// pixels at the scale factor 1.5, where the program's windows do not fit.

#include "tests/app/kit/QtApplication.h"

namespace {

[[maybe_unused]] testing::Environment* const registered = testing::AddGlobalTestEnvironment(
    new QtApplication({{"QT_QPA_PLATFORM", "offscreen:configfile=" WOOFINCH_SMALL_SCREEN}, {"QT_SCALE_FACTOR", "1.5"}}));

}  // namespace
