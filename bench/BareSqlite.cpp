#include "bench/BareSqlite.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "platform/ado/keycache.h"

#include <bit>
#include <stdexcept>

namespace bare {

Columns read(const std::filesystem::path& file, const std::string& password, const std::string& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    if (!password.empty()) {
        const std::string key = ado::rawKeyFor(file, password);
        sqlite3_key(db, key.data(), static_cast<int>(key.size()));
        sqlite3_exec(db, "PRAGMA cipher_page_size = 4096; PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(message);
    }
    const int count = sqlite3_column_count(statement);
    Columns columns(static_cast<std::size_t>(count));
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < count; ++c) {
            Column& column = columns[static_cast<std::size_t>(c)];
            const int type = sqlite3_column_type(statement, c);
            column.types.push_back(static_cast<std::uint8_t>(type));
            switch (type) {
            case SQLITE_NULL: column.values.push_back(0); break;
            case SQLITE_INTEGER: column.values.push_back(sqlite3_column_int64(statement, c)); break;
            case SQLITE_FLOAT: column.values.push_back(std::bit_cast<std::int64_t>(sqlite3_column_double(statement, c))); break;
            default:
                column.texts.append(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                    static_cast<std::size_t>(sqlite3_column_bytes(statement, c)));
                column.values.push_back(static_cast<std::int64_t>(column.texts.size()));
            }
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return columns;
}

}  // namespace bare
