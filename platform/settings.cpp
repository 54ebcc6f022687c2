/*
 * Resolves a deployment setting by key in three layers: an environment variable derived from the
 * key, then a key = value line in the folder's settings file, then a built-in table. value and
 * sourceOf apply the same tests in the same order, so a change to one must be made in the other
 * too. Nothing is cached, so every call rereads the environment and reopens the file.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>

namespace settings {
namespace {

// Built once on first use and shared by every call; builtInValue turns a key missing here into the
// empty string.
const std::map<std::string, std::string>& defaults()
{
    // The delivered database carries this password; installations may change it.
    static const std::map<std::string, std::string> values = {
        {kDatabasePassword, "qx5283"},
        {kHomePage, "https://www.woofinch.example/"},
        {kGatewayPage, "https://gateway.woofinch.example/"},
        {kWebAddress, "www.woofinch.example"},
        {kMakerAddress, "Woofinch Software|PO Box 1|Anytown"},
        {kMasterPassword, ""},
        {kSupportAddress, "support@woofinch.example"},
    };
    return values;
}

std::string trimmed(const std::string& text)
{
    // Blanks, tabs and carriage returns go from both ends, so a line saved with CRLF endings still
    // matches: " home_page = x\r" becomes "home_page = x". An all-blank line gives empty.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string environmentVariable(const std::string& key)
{
    std::string name = "WOOFINCH_" + key;
    // Converting through unsigned char keeps toupper defined for bytes above 127; the key
    // home_page gives the suffix HOME_PAGE.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

std::optional<std::string> fileValue(const std::filesystem::path& folder, const std::string& key)
{
    // An absent or unreadable file leaves the stream failed, so the loop never runs and nullopt
    // comes back.
    std::ifstream file(settingsFile(folder));
    std::string line;
    while (std::getline(file, line)) {
        const std::string entry = trimmed(line);
        if (entry.empty() || entry.front() == '#')
            continue;
        const auto equals = entry.find('=');
        // The first line naming the key wins and later duplicates are ignored. Keys compare
        // case-sensitively, and splitting at the first = lets the value itself contain =.
        if (equals != std::string::npos && trimmed(entry.substr(0, equals)) == key)
            return trimmed(entry.substr(equals + 1));
    }
    return std::nullopt;
}

std::string builtInValue(const std::string& key)
{
    const auto fallback = defaults().find(key);
    return fallback == defaults().end() ? std::string() : fallback->second;
}

Source sourceOf(const std::filesystem::path& folder, const std::string& key)
{
    if (std::getenv(environmentVariable(key).c_str()))
        return Source::Environment;
    return fileValue(folder, key) ? Source::File : Source::BuiltIn;
}

std::string value(const std::filesystem::path& folder, const std::string& key)
{
    if (const char* fromEnvironment = std::getenv(environmentVariable(key).c_str()))
        return fromEnvironment;
    return fileValue(folder, key).value_or(builtInValue(key));
}

std::string databasePassword(const std::filesystem::path& folder)
{
    return value(folder, kDatabasePassword);
}

std::filesystem::path settingsFile(const std::filesystem::path& folder)
{
    return folder / "woofinch.conf";
}

std::filesystem::path databaseFile(const std::filesystem::path& folder)
{
    return folder / "kennel" / "kennel_db.wfd";
}

}  // namespace settings
