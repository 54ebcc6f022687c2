#pragma once
// A failure of a report step, in the shape the openers report it: the run
// time's error number and its description.

#include <stdexcept>
#include <string>

namespace reports {

// The run time's printer error, which the printing windows answer with their box.
inline constexpr long kPrinterError = 482;

class ReportError : public std::runtime_error {
public:
    ReportError(long number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    long number() const { return number_; }
    std::string description() const { return what(); }

private:
    long number_;
};

}  // namespace reports
