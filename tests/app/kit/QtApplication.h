#pragma once
// One QApplication for the whole test program, made once the settings that pick
// its platform are in the environment (the test main pins the offscreen one).
//
//     testing::AddGlobalTestEnvironment(new QtApplication(QtApplication::Settings{{"QT_QPA_PLATFORM", "xcb"}}));

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QtApplication : public testing::Environment {
public:
    using Settings = std::vector<std::pair<std::string, std::string>>;

    explicit QtApplication(Settings settings = {}) : settings_(std::move(settings)) {}

    void SetUp() override
    {
        for (const auto& [name, value] : settings_)
            setenv(name.c_str(), value.c_str(), 1);
        application_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { application_.reset(); }

private:
    Settings settings_;
    int argc_ = 1;
    char name_[16] = "woofinch_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};
