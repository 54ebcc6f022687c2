#pragma once
// A run-time error of the program itself, with the number and description that
// its error boxes and error-log blocks show, numbered as the program always
// numbered them (429: an object that cannot be created).

#include <stdexcept>
#include <string>

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(long number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    long number() const { return number_; }
    std::string description() const { return what(); }

private:
    long number_;
};

// The number and description of the error being handled: call it inside a
// catch block. A data-layer error keeps the engine's number; any other
// exception is an internal error (51) described by its own text.
struct ErrorDescription {
    long number;
    std::string description;
};
ErrorDescription currentError();

// Error numbers that code compares against.
inline constexpr long kInternalError = 51;
inline constexpr long kFileNotFound = 53;
inline constexpr long kPathFileAccessError = 75;
inline constexpr long kCannotCreateObject = 429;
inline constexpr long kInvalidPicture = 481;
