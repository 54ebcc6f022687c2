#pragma once
// The engine's own interface with no layer of ours: the reference the library's
// reads are measured against.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bare {

// One column's cells, each read by its stored type into flat vectors: the
// engine's type per row, the number (a real's bits) or the end of the text in
// `texts` per row.
struct Column {
    std::string name;
    std::vector<std::uint8_t> types;
    std::vector<std::int64_t> values;
    std::string texts;

    std::size_t rows() const { return types.size(); }
    // The text of a row whose cell holds a text or a blob.
    std::string_view text(std::size_t row) const;
};
using Columns = std::vector<Column>;

// What bare reads have done: the statements stepped and the rows they read.
struct Work {
    std::size_t statements = 0;
    std::size_t rows = 0;
    bool operator==(const Work&) const = default;
};

// The work of this process's bare reads since `before` was taken from it (the
// default: since the process began).
Work done(const Work& before = {});

// Opens the file (keyed with the password as the engine derives a key, the raw
// key derived once a process, as the program does; an empty password leaves it
// unencrypted), runs the statement, reads every row into `columns` (OUT: one a
// field, their memory kept from the read before, as the library keeps its
// recordsets' memory), and closes the file. Throws std::runtime_error when the
// file does not open or the statement does not compile.
void read(const std::filesystem::path& file, const std::string& password, const std::string& sql, Columns& columns);

}  // namespace bare
