// One QApplication for the whole test program, on a small screen: 1024 x 768
// pixels at the scale factor 1.5, where the program's windows do not fit.

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class SmallScreen : public testing::Environment {
public:
    void SetUp() override
    {
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" WOOFINCH_SMALL_SCREEN, 1);
        setenv("QT_SCALE_FACTOR", "1.5", 1);
        application_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "small_screen";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] testing::Environment* const registered =
    testing::AddGlobalTestEnvironment(new SmallScreen);

}  // namespace
