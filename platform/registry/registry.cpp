/*
 * Keeps registry keys as sections of a per-user text file. Every read, write or delete loads the
 * whole file into a list of keys and their values, works on that list and, for a change, writes
 * all of it back. So no state lives between calls; the file is all they share. Keys and value
 * names are found by linear, case-blind search, and the first match wins. Writes refuse names and
 * texts that the line format could not carry back unchanged.
 */
#include "platform/registry/registry.h"

#include "platform/shell/shell.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace registry {
namespace {

struct Value {
    std::string name;  // empty: the default value, "@" in the file
    std::string data;
};

struct Key {
    std::string path;  // with its hive: "HKEY_CLASSES_ROOT\CLSID\{...}"
    std::vector<Value> values;
};

using Store = std::vector<Key>;

// A Hive missing from this table gets an empty name, and fullPath then makes every call with it
// fail.
constexpr std::array<std::pair<Hive, std::string_view>, 7> kHives = {{
    {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
    {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
    {HKEY_USERS, "HKEY_USERS"},
    {HKEY_PERFORMANCE_DATA, "HKEY_PERFORMANCE_DATA"},
    {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"},
    {HKEY_DYN_DATA, "HKEY_DYN_DATA"},
}};

constexpr std::string_view kWebPageCommandKey = "htmlfile\\shell\\open\\command";

bool equalsNoCase(std::string_view a, std::string_view b)
{
    // Bytes pass through unsigned char, so bytes above 127 are valid for tolower. Lengths must
    // match, so "CLSID" never equals "CLSID\x".
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

std::string_view trimmed(std::string_view text)
{
    // Only spaces and tabs count: "  a b\t" gives "a b", and a line of blanks gives an empty view.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The key's full name as its section header holds it; empty for an unknown hive.
std::string fullPath(Hive hive, std::string_view keyPath)
{
    const std::string_view name = hiveName(hive);
    if (name.empty())
        return {};
    // An empty keyPath names the hive itself, such as "HKEY_USERS".
    std::string path(name);
    if (!keyPath.empty())
        path.append("\\").append(keyPath);
    return path;
}

// A text that would break a line of the file.
bool breaksLine(std::string_view text)
{
    // The explicit length 3 keeps the NUL in the set; a view built from the literal alone would
    // end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// A value name that reads back as itself from a "name = value" line.
bool keepsAsName(std::string_view name)
{
    // load splits at the first "=", trims the name, reads "@" as the default value and takes a
    // trimmed "[...]" line as a key. A name that breaks any of these would come back different, or
    // not at all.
    return !breaksLine(name) && name.find('=') == std::string_view::npos && name != "@" &&
           !name.starts_with('[') && trimmed(name) == name;
}

std::filesystem::path homeFolder()
{
    // HOME is used when set and non-empty, then the password entry, then "/".
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

Store load()
{
    Store store;
    // A missing or unreadable file reads as an empty store.
    std::ifstream file(storeFile());
    std::string line;
    while (std::getline(file, line)) {
        // Drops the carriage return of Windows line ends before the line is trimmed or split.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string_view entry = trimmed(line);
        if (entry.empty())
            continue;
        if (entry.front() == '[' && entry.back() == ']') {
            store.push_back({std::string(entry.substr(1, entry.size() - 2)), {}});
            continue;
        }
        const auto equals = line.find('=');
        // Value lines before the first header, and lines without "=", are skipped.
        if (store.empty() || equals == std::string::npos)
            continue;
        std::string_view data = std::string_view(line).substr(equals + 1);
        if (data.starts_with(' '))  // the separator's blank; any further blanks belong to the value
            data.remove_prefix(1);
        // Splitting at the first "=" lets a value hold "=": "a = b=c" gives name "a" and value
        // "b=c".
        std::string name(trimmed(std::string_view(line).substr(0, equals)));
        if (name == "@")
            name.clear();
        store.back().values.push_back({std::move(name), std::string(data)});
    }
    return store;
}

// Writes the whole store to a new file that then replaces the old one, so a
// reader never sees half a store.
bool save(const Store& store)
{
    const std::filesystem::path file = storeFile();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        return false;

    std::string text;
    for (const Key& key : store) {
        // A blank line separates keys, and load skips it.
        if (!text.empty())
            text += '\n';
        text += '[' + key.path + "]\n";
        for (const Value& value : key.values)
            text += (value.name.empty() ? std::string("@") : value.name) + " = " + value.data + '\n';
    }

    // mkstemp creates the file beside the store, so the rename below replaces the store in one
    // step on the same file system.
    std::string temporary = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    std::string_view rest = text;
    bool written = true;
    // write may take fewer bytes than asked, so the loop goes on from where it stopped; a result
    // of zero or less ends it as a failure.
    while (written && !rest.empty()) {
        const ssize_t count = write(descriptor, rest.data(), rest.size());
        written = count > 0;
        if (written)
            rest.remove_prefix(static_cast<size_t>(count));
    }
    written = close(descriptor) == 0 && written;
    if (written)
        std::filesystem::rename(temporary, file, error);
    // On any failure the temporary file is removed and the old store stays as it was.
    if (!written || error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

Key* findKey(Store& store, std::string_view path)
{
    // The pointer is into the store and is valid until its vector grows.
    const auto key = std::ranges::find_if(store, [&](const Key& k) { return equalsNoCase(k.path, path); });
    return key == store.end() ? nullptr : &*key;
}

}  // namespace

std::string_view hiveName(Hive hive)
{
    const auto found = std::ranges::find(kHives, hive, &std::pair<Hive, std::string_view>::first);
    return found == kHives.end() ? std::string_view() : found->second;
}

std::filesystem::path storeFile()
{
    // A relative XDG_CONFIG_HOME is to be ignored.
    const char* configured = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path config = configured && *configured && configured[0] == '/'
                                             ? std::filesystem::path(configured)
                                             : homeFolder() / ".config";
    // With XDG_CONFIG_HOME unset and HOME=/home/a, this gives /home/a/.config/woofinch/registry.
    return config / "woofinch" / "registry";
}

std::optional<std::string> readString(Hive hive, std::string_view keyPath, std::string_view valueName)
{
    const std::string path = fullPath(hive, keyPath);
    if (path.empty())
        return std::nullopt;
    Store store = load();
    if (const Key* key = findKey(store, path)) {
        const auto value = std::ranges::find_if(key->values, [&](const Value& v) {
            return equalsNoCase(v.name, valueName);
        });
        if (value != key->values.end())
            return value->data;
    }
    // Reached only when nothing is stored, so a stored command wins over shell::kDesktopOpener.
    if (hive == HKEY_CLASSES_ROOT && valueName.empty() && equalsNoCase(keyPath, kWebPageCommandKey))
        return std::string(shell::kDesktopOpener);
    return std::nullopt;
}

bool writeString(Hive hive, std::string_view keyPath, std::string_view valueName, std::string_view value)
{
    const std::string path = fullPath(hive, keyPath);
    if (path.empty() || breaksLine(keyPath) || !keepsAsName(valueName) || breaksLine(value))
        return false;

    Store store = load();
    Key* key = findKey(store, path);
    if (!key)
        key = &store.emplace_back(Key{path, {}});
    const auto existing = std::ranges::find_if(key->values, [&](const Value& v) {
        return equalsNoCase(v.name, valueName);
    });
    // An existing value keeps the spelling of its name; only its data changes.
    if (existing != key->values.end())
        existing->data = value;
    else
        key->values.push_back({std::string(valueName), std::string(value)});
    return save(store);
}

bool deleteKey(Hive hive, std::string_view keyPath)
{
    const std::string path = fullPath(hive, keyPath);
    if (path.empty())
        return false;
    Store store = load();
    // Removes the key and any key whose path continues it with "\": deleting "...\CLSID\{X}" also
    // takes "...\{X}\InprocServer32" but not "...\{X}2".
    const auto removed = std::erase_if(store, [&](const Key& key) {
        return equalsNoCase(key.path, path) ||
               (key.path.size() > path.size() && key.path[path.size()] == '\\' &&
                equalsNoCase(std::string_view(key.path).substr(0, path.size()), path));
    });
    // When nothing matched, the file is not rewritten and the call succeeds.
    return removed == 0 || save(store);
}

}  // namespace registry
