#pragma once
// The one error type of the data layer: the engine's number and description.

#include <stdexcept>
#include <string>

namespace ado {

// Numbers that callers compare against.
inline constexpr long kSyntaxOrAccessError = -2147217900;  // 0x80040E14: statement rejected
inline constexpr long kUnspecifiedError = -2147467259;     // 0x80004005: any other failure

class AdoError : public std::runtime_error {
public:
    AdoError(long number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    long number() const { return number_; }
    std::string description() const { return what(); }

private:
    long number_;
};

}  // namespace ado
