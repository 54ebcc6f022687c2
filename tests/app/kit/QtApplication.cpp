// One QApplication on the offscreen platform for the whole test program.

#include "tests/app/kit/QtApplication.h"

namespace {

[[maybe_unused]] testing::Environment* const registered = testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
