#pragma once
// The file's encryption key, derived from the password once per process.
// Deriving from a passphrase takes tens of milliseconds; the raw key opens a
// file in a fraction of one, and every data call opens the file anew.

#include <filesystem>
#include <string>

namespace ado {

// The key text to hand to the engine for this file: the raw key with the file's
// own salt when the file has one, else the password itself.
std::string rawKeyFor(const std::filesystem::path& file, const std::string& password);

}  // namespace ado
