// A verdict line's figures are written with a decimal point while the C
// library's numeric locale writes a decimal comma, as a QApplication sets it
// from a German environment.

#include "bench/Goals.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace {

// Sets the C library's numeric locale for the scope.
class NumericLocale {
public:
    explicit NumericLocale(const char* name) : before_(std::setlocale(LC_NUMERIC, nullptr))
    {
        set_ = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    ~NumericLocale() { std::setlocale(LC_NUMERIC, before_.c_str()); }
    NumericLocale(const NumericLocale&) = delete;
    NumericLocale& operator=(const NumericLocale&) = delete;
    bool set() const { return set_; }

private:
    std::string before_;
    bool set_ = false;
};

TEST(Verdict, FiguresHaveADecimalPointUnderADecimalCommaLocale)
{
    const NumericLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.set()) << "de_DE.UTF-8 is not installed; scripts/install-deps makes it";
    char written[8];
    std::snprintf(written, sizeof written, "%.1f", 0.5);
    ASSERT_STREQ(written, "0,5") << "the locale writes no decimal comma";

    const bench::Verdict verdict =
        bench::verdictOn({"BM_Fill", "BM_Fill_Plain", 1.5, 30}, {12.5, 15.0, 11.0}, {10.0, 10.0, 10.0});

    EXPECT_TRUE(verdict.met);
    EXPECT_EQ(verdict.text,
              "ok BM_Fill: 1.250x BM_Fill_Plain, the median of 3 rounds' ratios (1.10x to 1.50x); goal at most 1.50x\n"
              "    median 12.500 ms, its reference 10.000 ms; for information, under 30 ms on a quiet machine");
}

}  // namespace
