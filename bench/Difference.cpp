/*
 * Compares a benchmark's bare SQLite reads with what the library's loads return, and the work of
 * each timed round. It gives a readable message when they differ and an empty string when they
 * agree. readsDifference checks the statement count, then each statement through readDifference:
 * column names, row count, then the middle row's cells as text. loadsWork counts the loads'
 * statements and rows, which roundHeldTo sets against the bare work of a round.
 */
#include "bench/Difference.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <bit>
#include <memory>

namespace bench {
namespace {

// A bare cell as the library's recordset would hold it, before dates are read as dates.
ado::Variant valueOf(const bare::Column& column, std::size_t row)
{
    // The stored SQLite type picks the Variant alternative; a float's bits sit in the same 64-bit
    // value slot as an integer and are cast back to a double.
    switch (column.types[row]) {
    case SQLITE_NULL: return ado::Null{};
    case SQLITE_INTEGER: return column.values[row];
    case SQLITE_FLOAT: return std::bit_cast<double>(column.values[row]);
    // Any other type, text included, is read as a string.
    default: return std::string(column.text(row));
    }
}

// "1 statement", "2 statements".
std::string counted(std::size_t count, const std::string& what)
{
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

}  // namespace

std::string textsDifference(const std::string& what, const QStringList& reference, const std::string& whose,
                            const QStringList& theirs)
{
    if (reference == theirs)
        return {};
    return what + " differs: the reference's \"" + reference.join('|').toStdString() + "\", " + whose + " \"" +
           theirs.join('|').toStdString() + "\"";
}

std::string readDifference(const bare::Columns& columns, const std::filesystem::path& folder, loads::Load load)
{
    kennel::Woofinch library{folder};
    const std::shared_ptr<ado::Recordset> rows = load(library);
    if (!rows)
        return "the library's load returned nothing";
    QStringList bareNames, names;
    for (const bare::Column& column : columns)
        bareNames << QString::fromStdString(column.name);
    for (const std::string& name : rows->columns())
        names << QString::fromStdString(name);
    if (std::string difference = textsDifference("the column header", bareNames, "the library's", names);
        !difference.empty())
        return difference;
    // The first column's row count stands for the whole read; with no columns the count is zero.
    const std::size_t count = columns.empty() ? 0 : columns.front().rows();
    if (count != rows->rowCount())
        return "the reference reads " + std::to_string(count) + " rows, the library " +
               std::to_string(rows->rowCount());
    if (count == 0)
        return {};
    // Only the middle row is compared: count / 2 picks row 2 for both 5 and 4 rows.
    const std::size_t row = count / 2;
    QStringList bareValues, values;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        bareValues << QString::fromStdString(valueOf(columns[column], row).toString());
        values << QString::fromStdString(rows->value(row, column).toString());
    }
    return textsDifference("row " + std::to_string(row), bareValues, "the library's", values);
}

std::string readsDifference(const std::vector<bare::Columns>& reads, const std::filesystem::path& folder,
                            const std::vector<loads::Load>& loads)
{
    if (reads.size() != loads.size())
        return "the reference runs " + std::to_string(reads.size()) + " statements, the window's load " +
               std::to_string(loads.size());
    for (std::size_t statement = 0; statement < reads.size(); ++statement) {
        const std::string difference = readDifference(reads[statement], folder, loads[statement]);
        if (!difference.empty())
            return "statement " + std::to_string(statement + 1) + ": " + difference;
    }
    return {};
}

bare::Work loadsWork(const std::filesystem::path& folder, const std::vector<loads::Load>& loads)
{
    kennel::Woofinch library{folder};
    bare::Work work;
    for (const loads::Load load : loads) {
        const std::shared_ptr<ado::Recordset> rows = load(library);
        ++work.statements;
        // A load that returns no recordset still counts as one statement, with no rows.
        work.rows += rows ? rows->rowCount() : 0;
    }
    return work;
}

std::string workDifference(const bare::Work& reference, const std::string& whose, const bare::Work& theirs)
{
    if (reference == theirs)
        return {};
    return "a timed round of the reference steps " + counted(reference.statements, "statement") + " reading " +
           counted(reference.rows, "row") + ", " + whose + " " + counted(theirs.statements, "statement") +
           " reading " + counted(theirs.rows, "row");
}

bool roundHeldTo(benchmark::State& state, bare::Work& before, const std::string& whose, const bare::Work& theirs)
{
    const std::string difference = workDifference(bare::done(before), whose, theirs);
    // The snapshot moves on even when the round differs, so the next round is judged on its own
    // work alone.
    before = bare::done();
    if (!difference.empty())
        state.SkipWithError(difference.c_str());
    return difference.empty();
}

}  // namespace bench
