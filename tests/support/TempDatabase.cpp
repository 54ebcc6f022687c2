/*
 * Implements temporary folders and databases for tests. Each TempDatabase copies a template file
 * into its own location; the template is made once per test program with the delivered schema and
 * the test password. Each helper call opens a fresh connection to that copy. damagePageOf
 * overwrites bytes in the middle of a table's or index's root page.
 */
#include "tests/support/TempDatabase.h"

#include "library/schema.h"

#include <cstdlib>
#include <fstream>

namespace testing_support {
namespace {

// Deriving a key costs tens of milliseconds, so the delivered file is made once
// per test program and copied for each fixture.
const std::filesystem::path& templateFile()
{
    // The static folder and path live until the program ends, and the lambda runs only once, on
    // the first call.
    static TempFolder folder;
    static const std::filesystem::path file = [] {
        const auto path = folder.path() / "template.wfd";
        // Create makes the file with the password; a second connection then opens it to build the
        // schema.
        ado::Connection::Create(path, kTestPassword);
        ado::Connection connection;
        connection.setDataSource(path, kTestPassword);
        connection.Open();
        kennel::schema::createDeliveredSchema(connection);
        return path;
    }();
    return file;
}

}  // namespace

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "woofinch-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place and creates the folder with owner-only access. On
    // failure the program aborts, since no test could go on.
    if (!mkdtemp(pattern.data()))
        std::abort();
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // Errors are ignored here, so that the destructor does not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

TempDatabase::TempDatabase()
{
    std::filesystem::create_directories(file().parent_path());
    // copy_file fails when the target already exists.
    std::filesystem::copy_file(templateFile(), file());
}

ado::RecordsetPtr TempDatabase::execute(const std::string& sql, const ado::Parameters& parameters)
{
    ado::Connection connection;
    connection.setDataSource(file(), kTestPassword);
    connection.Open();
    return connection.Execute(sql, parameters);
}

std::string TempDatabase::scalar(const std::string& sql, const ado::Parameters& parameters)
{
    const auto rows = execute(sql, parameters);
    // No recordset or no rows gives an empty string; otherwise the result is the first column of
    // the first row.
    if (!rows || rows->rowCount() == 0)
        return {};
    return rows->value(0, 0).toString();
}

long TempDatabase::count(const std::string& table)
{
    // stol throws when the text is not a number.
    return std::stol(scalar("SELECT COUNT(*) FROM " + table));
}

void TempDatabase::damagePageOf(const std::string& name)
{
    constexpr std::streamoff kPageSize = 4096;
    // rootpage counts from 1, so page N starts at (N-1)*4096. For page 3 the write starts at 8192
    // + 2048 = 10240 and covers 64 bytes in the middle of that page.
    const long page = std::stol(scalar("SELECT rootpage FROM sqlite_master WHERE name = ?", {name}));
    std::fstream out(file(), std::ios::binary | std::ios::in | std::ios::out);
    out.seekp((page - 1) * kPageSize + kPageSize / 2);
    out << std::string(64, '\x5a');
}

}  // namespace testing_support
