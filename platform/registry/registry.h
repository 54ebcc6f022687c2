#pragma once
// The registry as a per-user text file: $XDG_CONFIG_HOME/woofinch/registry
// (~/.config/woofinch/registry when unset), one "[HIVE\key\path]" section per
// key, "name = value" lines, "@" naming the key's default value. Key paths and
// value names match without regard to case, as on Windows.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace registry {

// The predefined hives by their Windows handle values; 0 names no hive.
using Hive = std::uint32_t;
inline constexpr Hive HKEY_CLASSES_ROOT = 0x80000000;
inline constexpr Hive HKEY_CURRENT_USER = 0x80000001;
inline constexpr Hive HKEY_LOCAL_MACHINE = 0x80000002;
inline constexpr Hive HKEY_USERS = 0x80000003;
inline constexpr Hive HKEY_PERFORMANCE_DATA = 0x80000004;
inline constexpr Hive HKEY_CURRENT_CONFIG = 0x80000005;
inline constexpr Hive HKEY_DYN_DATA = 0x80000006;

// "HKEY_CLASSES_ROOT" and so on; empty for a value that names no hive.
std::string_view hiveName(Hive hive);

// Where the store lives for this user.
std::filesystem::path storeFile();

// The string value `valueName` (empty: the default value) of the key `keyPath`
// below the hive, or nothing when the hive, key or value is missing or the store
// cannot be read. The default value of HKEY_CLASSES_ROOT\htmlfile\shell\open\command,
// when none is stored, is the desktop's URL opener: the command for web pages.
std::optional<std::string> readString(Hive hive, std::string_view keyPath, std::string_view valueName);

// Stores the value, creating the key. False when the hive is unknown, a text
// cannot be kept in the store (a line break or NUL anywhere; a value name with
// "=", blanks around it, a leading "[", or "@" itself) or the store cannot be written.
bool writeString(Hive hive, std::string_view keyPath, std::string_view valueName,
                 std::string_view value);

// Removes the key with its values and every key below it. A key that is not there
// is nothing to do; false only when the hive is unknown or the store cannot be written.
bool deleteKey(Hive hive, std::string_view keyPath);

}  // namespace registry
