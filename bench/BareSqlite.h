#pragma once
// The engine's own interface with no layer of ours: the reference the library's
// reads are measured against.

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace bare {

using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
using Columns = std::vector<std::vector<Value>>;

// Opens the file (keyed with the password as the data layer keys it; an empty
// password leaves it unencrypted), runs the statement, reads every row into one
// vector per column, and closes the file.
Columns read(const std::filesystem::path& file, const std::string& password, const std::string& sql);

}  // namespace bare
