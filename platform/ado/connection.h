#pragma once
// A connection to the encrypted database file, in the shape the library and the
// report data environment use it: open, one transaction, statements with bound
// parameters, close. Opening never creates the file.

#include "platform/ado/error.h"
#include "platform/ado/recordset.h"

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace ado {

using Parameters = std::vector<Variant>;

class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Where Open() goes and with which password.
    void setDataSource(std::filesystem::path file, std::string password);
    const std::filesystem::path& dataSource() const { return file_; }

    // Opens the existing file with the password; the first read rolls back what a
    // crash left half written. Throws AdoError naming the cause when the file is
    // missing, is not a regular file, or cannot be read: the password is wrong or
    // the file is not a database, it is damaged, there is no permission, or the
    // disk or file system failed.
    void Open();
    bool isOpen() const { return db_ != nullptr; }
    void Close();

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();  // does nothing when no transaction is open
    bool inTransaction() const { return inTransaction_; }

    // Runs one statement with its values bound to the ? placeholders in order.
    // A statement that yields columns returns its rows as a detached recordset;
    // any other returns nothing and reports the rows it changed through
    // recordsAffected. Throws AdoError on failure.
    RecordsetPtr Execute(const std::string& sql, const Parameters& parameters = {},
                         long* recordsAffected = nullptr);

    // Has the engine check every page of the open file (PRAGMA quick_check);
    // throws AdoError saying that the database is damaged when it finds a fault.
    void Check();

    // Copies the open database through the engine's online backup into a new
    // file beside `target`, encrypted with the same key and readable by its owner
    // only, and renames that over `target` once it is complete. Throws AdoError;
    // `target` then stays as it was.
    void BackupTo(const std::filesystem::path& target);

    // Creates a new, empty encrypted file readable by its owner only (the
    // installer's step and test fixtures). Throws AdoError when the file exists
    // or cannot be written.
    static void Create(const std::filesystem::path& file, const std::string& password);

private:
    void exec(const char* sql);
    // The last failure of this connection, told by its cause.
    AdoError lastFailure() const;
    // What the engine is keyed with for this file.
    std::string key() const;

    std::filesystem::path file_;
    std::string password_;
    sqlite3* db_ = nullptr;
    bool inTransaction_ = false;
};

}  // namespace ado
