/*
 * Checks the database at start-up and, when it cannot be read, works out why. checkDatabase opens
 * the file with the configured password, reads the profile table and adds missing indexes;
 * describeLeftOut turns the indexes it could not add into log text. For an unreadable file,
 * diagnose tries the other values the password setting could have and tests the backup copy, so a
 * wrong password is told apart from a damaged file before anyone is told to restore.
 * deriveKeyAhead fills the key cache on its own thread.
 */
#include "app/shell/DatabaseCheck.h"

#include "platform/ado/connection.h"
#include "platform/ado/keycache.h"
#include "platform/settings.h"

#include <cstring>
#include <fstream>
#include <system_error>

namespace startup {
namespace {

std::string quoted(const std::filesystem::path& file)
{
    return "'" + file.string() + "'";
}

// Opens the file with a password; throws AdoError when it does not open.
void open(ado::Connection& connection, const std::filesystem::path& file, const std::string& password)
{
    connection.setDataSource(file, password);
    connection.Open();
}

// What the backup copy is worth as a replacement.
enum class Copy { Good, Missing, Empty, Bad };

// The backup must open with the password and pass the engine's full check:
// only then is it a copy to restore.
Copy backupCopy(const std::filesystem::path& folder)
{
    const auto file = backupFile(folder);
    std::error_code error;
    // A missing path, a folder, or a failed status call all count as Missing.
    if (!std::filesystem::is_regular_file(file, error))
        return Copy::Missing;
    // A size of zero, or a size that cannot be read, counts as Empty.
    if (std::filesystem::file_size(file, error) == 0 || error)
        return Copy::Empty;
    try {
        ado::Connection copy;
        open(copy, file, settings::databasePassword(folder));
        // Opening is not enough: an AdoError from either the open or the full check makes the copy
        // Bad.
        copy.Check();
        return Copy::Good;
    } catch (const ado::AdoError&) {
        return Copy::Bad;
    }
}

// Whether the backup refuses the password just as the database does.
bool backupRefusesThePassword(const std::filesystem::path& folder)
{
    try {
        ado::Connection copy;
        open(copy, backupFile(folder), settings::databasePassword(folder));
        return false;
    } catch (const ado::AdoError& error) {
        // Only a refusal of the Unreadable kind counts; any other open error does not point at the
        // password.
        return error.cause() == ado::Cause::Unreadable;
    }
}

std::string damagedRemedy(const std::filesystem::path& folder, Copy copy)
{
    const auto backup = backupFile(folder);
    switch (copy) {
    case Copy::Good:
        return "The last good copy of your database is " + backup.string() +
               ". To restore it, close Woofinch, move the unreadable file out of the folder " +
               settings::databaseFile(folder).parent_path().string() + " and copy the backup copy into it. ";
    case Copy::Missing:
        return "There is no good copy of your database: there is no backup copy in the folder " +
               backup.parent_path().string() + ". ";
    case Copy::Empty:
        return "There is no good copy of your database: the backup copy " + backup.string() + " is empty. ";
    case Copy::Bad:
        // Bad leaves the switch for the "cannot be read either" text.
        break;
    }
    return "There is no good copy of your database: the backup copy " + backup.string() +
           " cannot be read either. ";
}

// Another value that the password setting would have without the environment
// or without the settings file opens the file: the setting in force is wrong.
bool anotherPasswordOpens(const std::filesystem::path& folder)
{
    const std::string key = settings::kDatabasePassword;
    const std::string inForce = settings::databasePassword(folder);
    std::vector<std::string> others;
    const settings::Source source = settings::sourceOf(folder, key);
    // Which values are tried depends on the source of the value in force. From the environment:
    // the file's value, if there is one, and the built-in one. From the file: only the built-in
    // one. Built-in: none.
    if (source == settings::Source::Environment) {
        if (const auto fromFile = settings::fileValue(folder, key))
            others.push_back(*fromFile);
    }
    if (source != settings::Source::BuiltIn)
        others.push_back(settings::builtInValue(key));
    for (const std::string& other : others) {
        // A value equal to the one in force has already failed, so it is skipped.
        if (other == inForce)
            continue;
        try {
            ado::Connection connection;
            open(connection, settings::databaseFile(folder), other);
            // The first value that opens the file ends the search; a failure to open just moves on
            // to the next value.
            return true;
        } catch (const ado::AdoError&) {
        }
    }
    return false;
}

// The setting in force, as the user finds it.
std::string passwordSetting(const std::filesystem::path& folder)
{
    const std::string key = settings::kDatabasePassword;
    // Names only where the password comes from, the variable or the settings file, never its
    // value.
    switch (settings::sourceOf(folder, key)) {
    case settings::Source::Environment:
        return "The database password setting in the environment variable " + settings::environmentVariable(key);
    case settings::Source::File:
        return "The database password setting " + key + " in " + settings::settingsFile(folder).string();
    case settings::Source::BuiltIn:
        break;
    }
    // Reached when neither the environment nor the settings file sets the key.
    return "The delivered database password (" + settings::settingsFile(folder).string() + " sets no " + key + ")";
}

Diagnosis wrongPassword(const std::filesystem::path& folder, bool fileSound)
{
    // With fileSound, another setting opened the file, so the file is fine. Otherwise the backup
    // refused the same password, so the password is blamed. Either way the user is told not to
    // replace the file.
    return {"The file " + quoted(settings::databaseFile(folder)) + " does not open with the database password.",
            passwordSetting(folder) + " does not open the file" +
                (fileSound ? "; the file itself is sound. " : ", nor its backup copy: the password is most likely wrong. ") +
                "Set it to the password the database was made with, and do not replace the database file. "};
}

// An engine's file without encryption is no Woofinch database, whatever the password.
bool unencrypted(const std::filesystem::path& file)
{
    char header[16] = {};
    std::ifstream in(file, std::ios::binary);
    // Compares the first 16 bytes with the plain SQLite header, which is 15 characters and a NUL.
    // A file shorter than 16 bytes fails the read and is not taken as unencrypted.
    return in.read(header, sizeof header) && std::memcmp(header, "SQLite format 3", 16) == 0;
}

bool empty(const std::filesystem::path& file)
{
    std::error_code error;
    // A size that cannot be read gives false, not empty.
    return std::filesystem::file_size(file, error) == 0 && !error;
}

}  // namespace

std::filesystem::path backupFile(const std::filesystem::path& folder)
{
    return folder / "DataBackup" / "kennel_db.wfd";
}

std::jthread deriveKeyAhead(const std::filesystem::path& folder)
{
    // The file path and the password are captured by value, so the thread does not depend on
    // folder after this call returns.
    return std::jthread([file = settings::databaseFile(folder), password = settings::databasePassword(folder)] {
        // The result is dropped; the call is made only to fill the cache.
        ado::rawKeyFor(file, password);
    });
}

std::vector<kennel::schema::LeftOutIndex> checkDatabase(const std::filesystem::path& folder)
{
    ado::Connection connection;
    open(connection, settings::databaseFile(folder), settings::databasePassword(folder));
    // A file that is not a kennel database fails on this table, which diagnose reads as the
    // syntax-or-access case.
    connection.Execute("SELECT COUNT(*) FROM tblConfig");
    // Runs only after the read succeeded; the indexes not made are returned as they are.
    return kennel::schema::addMissingIndexes(connection);
}

std::string describeLeftOut(const std::vector<kennel::schema::LeftOutIndex>& leftOut)
{
    std::string text;
    for (const auto& index : leftOut) {
        if (!text.empty())
            text += "\r\n";
        text += "The index " + index.index + " of the table " + index.table + " was not made: ";
        // With no shared keys, the schema code's own cause text is used. Otherwise the keys are
        // listed: keys A and B of table T give "these keys stand in more than one row of T: A, B".
        if (index.sharedKeys.empty()) {
            text += index.cause;
            continue;
        }
        text += "these keys stand in more than one row of " + index.table + ": ";
        for (std::size_t i = 0; i < index.sharedKeys.size(); ++i)
            text += (i ? ", " : "") + index.sharedKeys[i];
        text += ". Give each row a key of its own; until then a key saved twice at one moment is stored twice.";
    }
    return text;
}

Diagnosis diagnose(const std::filesystem::path& folder, const ado::AdoError& error)
{
    const auto file = settings::databaseFile(folder);
    switch (error.cause()) {
    case ado::Cause::NotAFile:
        return {error.description(), "Move it out of the way and put the database file back in its place. "};
    case ado::Cause::Unreadable: {
        // If a password from another settings source opens the file, the file is sound and the
        // setting is wrong.
        if (anotherPasswordOpens(folder))
            return wrongPassword(folder, true);
        const Copy copy = backupCopy(folder);
        // Two files that refuse the same password point at the password.
        if (!unencrypted(file) && copy == Copy::Bad && backupRefusesThePassword(folder))
            return wrongPassword(folder, false);
        // Otherwise the file counts as damaged, and the remedy follows from the backup's state.
        return {error.description(), damagedRemedy(folder, copy)};
    }
    case ado::Cause::Damaged:
        // A damaged file skips the password tests and goes straight to the backup remedy.
        return {error.description(), damagedRemedy(folder, backupCopy(folder))};
    default:
        break;
    }
    // A file that opens but holds no profile table: empty, or some other database.
    if (error.number() == ado::kSyntaxOrAccessError)
        return {"The file " + quoted(file) +
                    (empty(file) ? " is empty: it holds no kennel records."
                                 : " holds no kennel records: it is empty or not a Woofinch database."),
                damagedRemedy(folder, backupCopy(folder))};
    // Busy, no permission, a disk failure: the file itself is not at fault.
    return {error.description(), ""};
}

}  // namespace startup
