#pragma once
// Deployment settings: "woofinch.conf" (key = value lines, # comments) in the
// installation folder, each key overridable by the environment variable
// WOOFINCH_<KEY in upper case>. Secrets read here are never logged or shown.

#include <filesystem>
#include <optional>
#include <string>

namespace settings {

inline constexpr const char* kDatabasePassword = "database_password";
inline constexpr const char* kHomePage = "home_page";
inline constexpr const char* kGatewayPage = "gateway_page";
inline constexpr const char* kWebAddress = "web_address";  // printed in every report's page footer
inline constexpr const char* kMakerAddress = "maker_address";  // lines separated by "|"
inline constexpr const char* kMasterPassword = "master_password";  // salted digest; empty: none
inline constexpr const char* kSupportAddress = "support_address";

// The value of a key from the settings file in the folder, the environment
// overriding it; the built-in default when neither gives one.
std::string value(const std::filesystem::path& folder, const std::string& key);

// The database password of the installation in the folder.
std::string databasePassword(const std::filesystem::path& folder);
// The installation's settings file, "woofinch.conf", and its database file,
// "kennel/kennel_db.wfd".
std::filesystem::path settingsFile(const std::filesystem::path& folder);
std::filesystem::path databaseFile(const std::filesystem::path& folder);

// Where a key's value comes from: what to name when it is wrong.
enum class Source { Environment, File, BuiltIn };
Source sourceOf(const std::filesystem::path& folder, const std::string& key);
// "WOOFINCH_<KEY>".
std::string environmentVariable(const std::string& key);
// The value the settings file gives the key, without the environment; nothing
// when the file does not name it.
std::optional<std::string> fileValue(const std::filesystem::path& folder, const std::string& key);
// The built-in default of a key; empty for none.
std::string builtInValue(const std::string& key);

}  // namespace settings
