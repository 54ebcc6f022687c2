#pragma once
// The one error type of the data layer: the engine's number and description,
// and what kind of failure it was, so that a caller can offer the remedy that fits.

#include <stdexcept>
#include <string>

namespace ado {

// Numbers that callers compare against.
inline constexpr long kSyntaxOrAccessError = -2147217900;  // 0x80040E14: statement rejected
inline constexpr long kUnspecifiedError = -2147467259;     // 0x80004005: any other failure

// What went wrong with the file, where the engine tells it apart.
enum class Cause {
    Other,         // anything below, or a statement the engine rejected
    Missing,       // no entry of the file's name
    NotAFile,      // a folder or another non-file stands in the file's place
    Unreadable,    // the password does not open it, or it is no database
    Damaged,       // it opens, but a page read is not sound
    Busy,          // another program or user holds it locked
    NoPermission,  // the file or its folder may not be read or written
    DiskFailure,   // the disk or file system failed
};

class AdoError : public std::runtime_error {
public:
    AdoError(long number, const std::string& description, Cause cause = Cause::Other)
        : std::runtime_error(description), number_(number), cause_(cause) {}
    long number() const { return number_; }
    std::string description() const { return what(); }
    Cause cause() const { return cause_; }

private:
    long number_;
    Cause cause_;
};

}  // namespace ado
