/*
 * Runs one statement on the engine directly and reads its rows into flat per-column vectors, while
 * a process-wide tally of statements and rows lets done() report the work since a snapshot. read
 * opens the file, keys it through rawKey's cached derivation when a password is given, prepares
 * the statement, resets the columns to its column count, then steps each row and stores its type
 * and value. Text and blob cells are appended to one string per column with their end offset,
 * which Column::text turns back into a slice.
 */
#include "bench/BareSqlite.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <bit>
#include <fstream>
#include <map>
#include <span>
#include <stdexcept>
#include <utility>

namespace bare {
namespace {

// The engine's key derivation (PBKDF2-HMAC-SHA1, 64,000 rounds, the file's
// first 16 bytes as salt) by the crypto library's own call, done once a
// process like the program's: the engine's raw key "x'<key><salt>'".
std::string rawKey(const std::filesystem::path& file, const std::string& password)
{
    // One entry per file and password pair; the lookup inserts an empty string, so empty means not
    // derived yet, and a throw leaves it empty for the next call to retry.
    static std::map<std::pair<std::filesystem::path, std::string>, std::string> derived;
    std::string& key = derived[{file, password}];
    if (!key.empty())
        return key;
    std::array<unsigned char, 16> salt{};
    std::ifstream in(file, std::ios::binary);
    // A file shorter than 16 bytes has no salt and throws.
    if (!in.read(reinterpret_cast<char*>(salt.data()), salt.size()))
        throw std::runtime_error("cannot read the salt of " + file.string());
    std::array<unsigned char, 32> bytes{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), salt.size(), 64000,
                          EVP_sha1(), bytes.size(), bytes.data()) != 1)
        throw std::runtime_error("cannot derive the key");
    static constexpr char digits[] = "0123456789abcdef";
    key = "x'";
    // Hex of the 32 derived bytes, then the 16 salt bytes: 96 digits, 99 characters with the quote
    // marks.
    for (const auto& part : {std::span<const unsigned char>(bytes), std::span<const unsigned char>(salt)}) {
        for (const unsigned char byte : part) {
            key += digits[byte >> 4];
            key += digits[byte & 0x0F];
        }
    }
    key += '\'';
    // Only the binary buffer is wiped; the hex key stays in the cache for the rest of the process.
    OPENSSL_cleanse(bytes.data(), bytes.size());
    return key;
}

Work total;  // every read of the process

bool holdsText(std::uint8_t type)
{
    return type == SQLITE_TEXT || type == SQLITE_BLOB;
}

}  // namespace

std::string_view Column::text(std::size_t row) const
{
    // It begins where the last text before it ends.
    std::size_t before = row;
    // Example: types TEXT, INTEGER, TEXT with values 3, 7, 8; for row 2 the walk skips row 1, so
    // start is 3 and the text is 5 bytes long.
    while (before > 0 && !holdsText(types[before - 1]))
        --before;
    const auto start = static_cast<std::size_t>(before > 0 ? values[before - 1] : 0);
    return std::string_view(texts).substr(start, static_cast<std::size_t>(values[row]) - start);
}

Work done(const Work& before)
{
    return {total.statements - before.statements, total.rows - before.rows};
}

void read(const std::filesystem::path& file, const std::string& password, const std::string& sql, Columns& columns)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // The engine may hand back a handle even when opening fails, and it must be closed either
        // way.
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    if (!password.empty()) {
        const std::string key = rawKey(file, password);
        sqlite3_key(db, key.data(), static_cast<int>(key.size()));
        // The key must be set before anything is read; a negative cache size counts KiB, here 32
        // MiB.
        sqlite3_exec(db, "PRAGMA cipher_page_size = 4096; PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(message);
    }
    const int count = sqlite3_column_count(statement);
    // Resizing and clearing keep each column's capacity from the previous read.
    columns.resize(static_cast<std::size_t>(count));
    for (int c = 0; c < count; ++c) {
        Column& column = columns[static_cast<std::size_t>(c)];
        column.name = sqlite3_column_name(statement, c);
        column.types.clear();
        column.values.clear();
        column.texts.clear();
    }
    // Counted once prepared, even when it yields no rows.
    ++total.statements;
    // Stepping stops at the end of the rows or at any error, without telling them apart.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++total.rows;
        for (int c = 0; c < count; ++c) {
            Column& column = columns[static_cast<std::size_t>(c)];
            const int type = sqlite3_column_type(statement, c);
            column.types.push_back(static_cast<std::uint8_t>(type));
            switch (type) {
            case SQLITE_NULL: column.values.push_back(0); break;
            case SQLITE_INTEGER: column.values.push_back(sqlite3_column_int64(statement, c)); break;
            // A real keeps its exact bits in the integer vector.
            case SQLITE_FLOAT: column.values.push_back(std::bit_cast<std::int64_t>(sqlite3_column_double(statement, c))); break;
            default:
                column.texts.append(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                    static_cast<std::size_t>(sqlite3_column_bytes(statement, c)));
                // The end offset of this cell's text, so the next text begins here.
                column.values.push_back(static_cast<std::int64_t>(column.texts.size()));
            }
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

}  // namespace bare
