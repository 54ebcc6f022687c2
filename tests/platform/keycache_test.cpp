/*
 * Checks ado::rawKeyFor, which reads the salt at the start of a database file and derives from a
 * password the raw key string that the encryption engine accepts in place of the passphrase. One
 * test compares derived keys with fixed expected values. The other proves that the key opens files
 * the engine itself made from the passphrase. The helper run opens a file with any key through
 * SQLCipher and returns what a query read.
 */
#include "platform/ado/keycache.h"
#include "tests/support/TempDatabase.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using testing_support::TempFolder;

namespace {

// Runs statements on the file keyed with `key`; the first column of the last row read, "" for none.
std::string run(const std::filesystem::path& file, const std::string& key, const std::string& sql)
{
    // Results of open, key and exec are not checked: a wrong key shows up only as an empty result
    // string.
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    std::string read;
    sqlite3_exec(db, ("PRAGMA cipher_page_size = 4096; " + sql).c_str(),
                 [](void* into, int, char** values, char**) {
                     *static_cast<std::string*>(into) = values[0] ? values[0] : "";
                     return 0;
                 },
                 &read, nullptr);
    sqlite3_close(db);
    return read;
}

}  // namespace

// The expected keys come from another implementation of PBKDF2-HMAC-SHA1
// (64,000 rounds, 32 bytes) over the salt 00 01 .. 0f; passwords longer than a
// digest block are hashed first.
TEST(KeyCache, DerivesTheEnginesKeyFromThePasswordAndTheFilesSalt)
{
    // The cases are a short password, one exactly 64 bytes long, one a byte longer, and a UTF-8
    // password with non-ASCII letters.
    const struct {
        std::string password;
        const char* key;
    } cases[] = {
        {"qx5283", "d2cf0a1076ff0441e3bac817052bc776e60ca19a7f42e22feef409a44ff6d7f1"},
        {std::string(64, 'p'), "3c8dda811594620d751ddb4fb4503c9da66b609c97d632704bae04f22252b65b"},
        {std::string(65, 'p'), "e01f1ec5ba200f00666fc4ba6974cbdb7e1d3e798dbb89e8fe31d0b29410341d"},
        {"Zw\xC3\xB6lf B\xC3\xA4lle", "1c4d3aa45e4353a541cfa7c1b0f7ae36b67c64f20909c0a1919903e98dc31cf1"},
    };
    TempFolder folder;
    const auto file = folder.path() / "salted.wfd";
    // The file starts with the 16 salt bytes, followed by filler. The string is built with an
    // explicit length so that the leading zero byte is kept.
    std::ofstream(file, std::ios::binary) << std::string("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f", 16)
                                          << "the pages";
    // The expected form is x' followed by the key's 64 hex digits, then the salt's 32 hex digits,
    // then the closing quote.
    for (const auto& sample : cases)
        EXPECT_EQ(ado::rawKeyFor(file, sample.password),
                  std::string("x'") + sample.key + "000102030405060708090a0b0c0d0e0f'")
            << sample.password;
}

TEST(KeyCache, TheRawKeyOpensAFileMadeWithThePassphrase)
{
    TempFolder folder;
    // Each of two fresh files is created with the passphrase, so each key is derived from that
    // file's own salt.
    for (const char* name : {"first.wfd", "second.wfd"}) {
        const auto file = folder.path() / name;
        run(file, "qx5283", "CREATE TABLE t (x); INSERT INTO t VALUES ('kept')");
        const std::string key = ado::rawKeyFor(file, "qx5283");
        // A raw key is wanted, not the passphrase passed through unchanged.
        ASSERT_NE(key, "qx5283") << name;
        EXPECT_EQ(run(file, key, "SELECT x FROM t"), "kept") << name;
    }
}
