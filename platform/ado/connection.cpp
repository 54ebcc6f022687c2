#include "platform/ado/connection.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "platform/ado/keycache.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace ado {
namespace {

// The engine rejects a statement it cannot compile (unknown table or column,
// a table that already exists, bad syntax) with the statement-error number.
AdoError statementError(sqlite3* db)
{
    return AdoError(kSyntaxOrAccessError, sqlite3_errmsg(db));
}

std::string quoted(const std::filesystem::path& file)
{
    return "'" + file.string() + "'";
}

AdoError damaged(const std::filesystem::path& file, const std::string& finding = {})
{
    return AdoError(kUnspecifiedError,
                    "The database " + quoted(file) + " is damaged" + (finding.empty() ? "." : ": " + finding),
                    Cause::Damaged);
}

bool fileUsable(const std::filesystem::path& file)
{
    return access(file.c_str(), R_OK | W_OK) == 0;
}

bool folderWritable(const std::filesystem::path& file)
{
    return access(file.parent_path().c_str(), W_OK | X_OK) == 0;
}

// The engine keeps its journal beside the file, so a folder that cannot be
// written stops every change as surely as the file itself.
AdoError noPermission(const std::filesystem::path& file)
{
    if (!fileUsable(file) || folderWritable(file))
        return AdoError(kUnspecifiedError, "There is no permission to read and change the file " + quoted(file) + ".",
                        Cause::NoPermission);
    return AdoError(kUnspecifiedError,
                    "The folder " + quoted(file.parent_path()) +
                        " cannot be written: no change to the database can be saved there.",
                    Cause::NoPermission);
}

// A failure told by its cause, with the file it concerns, so that the user
// knows what to do about it; anything else keeps the engine's own words.
AdoError failure(sqlite3* db, const std::filesystem::path& file)
{
    if (!db)
        return AdoError(kUnspecifiedError, "The database engine failed.");
    switch (sqlite3_errcode(db) & 0xFF) {
    case SQLITE_NOTADB:
        return AdoError(kUnspecifiedError,
                        "The file " + quoted(file) +
                            " cannot be read with the database password: the password is "
                            "wrong or the file is not a Woofinch database.",
                        Cause::Unreadable);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return AdoError(kUnspecifiedError,
                        "Another program or user is using the database " + quoted(file) +
                            " at this moment. Try again when it is done.",
                        Cause::Busy);
    case SQLITE_CORRUPT:
        return damaged(file);
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_READONLY:
        return noPermission(file);
    case SQLITE_CANTOPEN:  // the file, or the journal beside it
        if (!fileUsable(file) || !folderWritable(file))
            return noPermission(file);
        [[fallthrough]];
    case SQLITE_IOERR:
    case SQLITE_FULL:
        return AdoError(kUnspecifiedError,
                        "A disk or file-system error stopped the work on " + quoted(file) + ": " +
                            sqlite3_errmsg(db) + ".",
                        Cause::DiskFailure);
    default:
        return AdoError(kUnspecifiedError, sqlite3_errmsg(db));
    }
}

constexpr const char* kNoDate =
    "A date must be a day of the calendar from the year 100 to 9999 with a time of day "
    "from 00:00:00 to 23:59:59; the value given names none.";

struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }  // safe on null
};

void bind(sqlite3* db, sqlite3_stmt* statement, const Parameters& parameters, const std::filesystem::path& file)
{
    const int expected = sqlite3_bind_parameter_count(statement);
    if (expected != static_cast<int>(parameters.size()))
        throw AdoError(kUnspecifiedError, "The number of values does not match the statement.");
    for (int i = 0; i < expected; ++i) {
        const Variant& value = parameters[static_cast<std::size_t>(i)];
        int rc = SQLITE_OK;
        if (value.isEmpty() || value.isNull()) {
            rc = sqlite3_bind_null(statement, i + 1);
        } else if (value.isDateTime()) {
            // A date column cannot hold no date: the statement fails as a whole.
            const DateTime when = *value.toDateTime();
            if (!when.isValid())
                throw AdoError(kUnspecifiedError, kNoDate);
            rc = sqlite3_bind_text(statement, i + 1, when.toText().c_str(), -1, SQLITE_TRANSIENT);
        } else if (value.isText()) {
            const std::string text = value.toString();
            rc = sqlite3_bind_text(statement, i + 1, text.data(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT);
        } else if (value.isNumber()) {
            const double real = value.toDouble();
            rc = real == static_cast<double>(value.toInt())
                     ? sqlite3_bind_int64(statement, i + 1, value.toInt())
                     : sqlite3_bind_double(statement, i + 1, real);
        } else {
            throw AdoError(kUnspecifiedError, "A recordset cannot be a statement value.");
        }
        if (rc != SQLITE_OK)
            throw failure(db, file);
    }
}

bool isDateColumn(sqlite3_stmt* statement, int column)
{
    const char* declared = sqlite3_column_decltype(statement, column);
    return declared && strcasecmp(declared, "DATETIME") == 0;
}

// Dates come back as dates when their column is declared so and their text
// is a stored date; any other text stays text.
void appendValue(Recordset& rows, sqlite3_stmt* statement, int column, bool dateColumn)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: rows.appendNull(); return;
    case SQLITE_INTEGER: rows.appendInteger(sqlite3_column_int64(statement, column)); return;
    case SQLITE_FLOAT: rows.appendReal(sqlite3_column_double(statement, column)); return;
    default: {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        const std::string_view text(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        if (dateColumn) {
            if (const auto when = DateTime::fromText(text)) {
                rows.appendDate(*when);
                return;
            }
        }
        rows.appendText(text);
    }
    }
}

sqlite3* openFile(const std::filesystem::path& file, int flags)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        AdoError error = failure(db, file);
        sqlite3_close(db);
        throw error;
    }
    sqlite3_busy_timeout(db, 5000);
    return db;
}

// An empty password leaves the file unencrypted. Pages of 4 KiB halve the work
// of decrypting a long list; every file is made and opened with that size. A
// list read through an index visits its table's pages out of order: a cache that
// holds a big kennel's table decrypts each page once per call.
void applyKey(sqlite3* db, const std::string& key, const std::filesystem::path& file)
{
    if (key.empty())
        return;
    if (sqlite3_key(db, key.data(), static_cast<int>(key.size())) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA cipher_page_size = 4096; PRAGMA cache_size = -32768", nullptr, nullptr, nullptr) != SQLITE_OK) {
        AdoError error = failure(db, file);
        sqlite3_close(db);
        throw error;
    }
}

// A new file made readable by its owner only before the engine writes a byte
// into it: the engine would make it readable by everyone.
void createOwnerOnly(const std::filesystem::path& file)
{
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        const int cause = errno;
        throw AdoError(kUnspecifiedError, (cause == EEXIST ? "The file " + quoted(file) + " already exists."
                                                            : "The file " + quoted(file) + " cannot be written: " +
                                                                  std::strerror(cause) + "."));
    }
    ::close(descriptor);
}

// What the rename did reaches the disk with the folder.
void syncFolder(const std::filesystem::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

struct Handle {
    sqlite3* db = nullptr;
    ~Handle() { sqlite3_close(db); }  // safe on null
};

}  // namespace

Connection::~Connection()
{
    Close();
}

void Connection::setDataSource(std::filesystem::path file, std::string password)
{
    file_ = std::move(file);
    password_ = std::move(password);
}

void Connection::Open()
{
    if (db_)
        throw AdoError(kUnspecifiedError, "The connection is already open.");
    std::error_code error;
    const auto status = std::filesystem::status(file_, error);
    if (status.type() == std::filesystem::file_type::not_found)
        throw AdoError(kUnspecifiedError, "Could not find file '" + file_.string() + "'.", Cause::Missing);
    if (error)
        throw AdoError(kUnspecifiedError, "Could not find file '" + file_.string() + "': " + error.message() + ".");
    if (!std::filesystem::is_regular_file(status))
        throw AdoError(kUnspecifiedError,
                       "'" + file_.string() + "' is not a file: " +
                           (std::filesystem::is_directory(status) ? "a folder" : "something other than a file") +
                           " stands where the database file belongs.",
                       Cause::NotAFile);

    // Each connection lives on one thread: the engine need not lock for it.
    sqlite3* db = openFile(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
    applyKey(db, key(), file_);
    // The key is only tried at the first read, which also rolls back a journal
    // that a crash left behind: a wrong key or a damaged file shows here.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        AdoError failed = failure(db, file_);
        sqlite3_close(db);
        throw failed;
    }
    db_ = db;
}

void Connection::Close()
{
    if (!db_)
        return;
    if (inTransaction_)
        RollbackTrans();
    sqlite3_close(db_);
    db_ = nullptr;
}

void Connection::exec(const char* sql)
{
    if (!db_)
        throw AdoError(kUnspecifiedError, "The connection is closed.");
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw lastFailure();
}

AdoError Connection::lastFailure() const
{
    return failure(db_, file_);
}

std::string Connection::key() const
{
    return password_.empty() ? password_ : rawKeyFor(file_, password_);
}

void Connection::BeginTrans()
{
    exec("BEGIN");
    inTransaction_ = true;
}

void Connection::CommitTrans()
{
    if (!inTransaction_)
        throw AdoError(kUnspecifiedError, "No transaction is active.");
    exec("COMMIT");
    inTransaction_ = false;
}

void Connection::RollbackTrans()
{
    if (!inTransaction_ || !db_)
        return;
    inTransaction_ = false;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

RecordsetPtr Connection::Execute(const std::string& sql, const Parameters& parameters,
                                 long* recordsAffected)
{
    if (!db_)
        throw AdoError(kUnspecifiedError, "The connection is closed.");
    Statement statement;
    const int prepared = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement.handle,
                                            nullptr);
    if (prepared != SQLITE_OK)
        throw prepared == SQLITE_ERROR ? statementError(db_) : lastFailure();
    if (!statement.handle)
        throw AdoError(kSyntaxOrAccessError, "The statement is empty.");
    bind(db_, statement.handle, parameters, file_);

    const int columnCount = sqlite3_column_count(statement.handle);
    std::vector<bool> dateColumns;
    std::vector<std::string> columns;
    for (int c = 0; c < columnCount; ++c) {
        dateColumns.push_back(isDateColumn(statement.handle, c));
        columns.emplace_back(sqlite3_column_name(statement.handle, c));
    }
    auto rows = std::make_unique<Recordset>(std::move(columns));
    int rc;
    while ((rc = sqlite3_step(statement.handle)) == SQLITE_ROW) {
        for (int c = 0; c < columnCount; ++c)
            appendValue(*rows, statement.handle, c, dateColumns[static_cast<std::size_t>(c)]);
    }
    if (rc != SQLITE_DONE)
        throw lastFailure();

    if (recordsAffected)
        *recordsAffected = columnCount > 0 ? 0 : sqlite3_changes(db_);
    if (columnCount == 0)
        return nullptr;
    return rows;
}

void Connection::Check()
{
    if (!db_)
        throw AdoError(kUnspecifiedError, "The connection is closed.");
    Statement statement;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &statement.handle, nullptr) != SQLITE_OK)
        throw lastFailure();
    const int rc = sqlite3_step(statement.handle);
    if (rc != SQLITE_ROW)
        throw lastFailure();
    const auto* finding = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, 0));
    if (!finding || std::strcmp(finding, "ok") != 0)
        throw damaged(file_, finding ? finding : "");
}

void Connection::BackupTo(const std::filesystem::path& target)
{
    if (!db_)
        throw AdoError(kUnspecifiedError, "The connection is closed.");
    const auto partial = std::filesystem::path(target).concat(".partial");
    std::error_code error;
    std::filesystem::remove(partial, error);
    createOwnerOnly(partial);
    try {
        {
            Handle copy;
            copy.db = openFile(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
            // The same key with the same salt: the copy opens with the password.
            applyKey(copy.db, key(), partial);
            sqlite3_backup* backup = sqlite3_backup_init(copy.db, "main", db_, "main");
            if (!backup)
                throw failure(copy.db, partial);
            const int stepped = sqlite3_backup_step(backup, -1);
            // Finishing leaves the outcome on the copy's handle.
            if (sqlite3_backup_finish(backup) != SQLITE_OK || stepped != SQLITE_DONE)
                throw failure(copy.db, partial);
        }
        std::filesystem::rename(partial, target);
        syncFolder(target.parent_path());
    } catch (const std::filesystem::filesystem_error& failed) {
        std::filesystem::remove(partial, error);
        throw AdoError(kUnspecifiedError, "The copy " + quoted(partial) + " cannot take the place of " +
                                              quoted(target) + ": " + failed.code().message() + ".");
    } catch (...) {
        std::filesystem::remove(partial, error);
        throw;
    }
}

void Connection::Create(const std::filesystem::path& file, const std::string& password)
{
    createOwnerOnly(file);
    sqlite3* db = openFile(file, SQLITE_OPEN_READWRITE);
    applyKey(db, password, file);
    // Writing the header makes the file, encrypted, with its salt.
    const int rc = sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
    AdoError failed = failure(db, file);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw failed;
}

}  // namespace ado
