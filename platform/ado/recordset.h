#pragma once
// A client-side recordset: every row read when it was made, detached from any
// connection, owned by whoever holds it. Field names match without regard to case.
//
// A list of thousands of rows is read in one go: the cells sit in one block, row
// after row, and their texts in a second block, so a load costs a handful of
// allocations however many rows and texts it holds.

#include "platform/ado/variant.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ado {

class Recordset {
public:
    using Row = std::vector<Variant>;

    // An empty recordset with these columns; rows are appended cell by cell.
    explicit Recordset(std::vector<std::string> columns);
    // A recordset of the given rows (fixtures and small results).
    Recordset(std::vector<std::string> columns, const std::vector<Row>& rows);

    // Appending: each call fills the next cell, row after row.
    void appendNull();
    void appendInteger(std::int64_t value);
    void appendReal(double value);
    void appendText(std::string_view text);
    void appendDate(const DateTime& when);
    void append(const Variant& value);
    void reserveRows(std::size_t rows);

    bool Eof() const { return closed_ || position_ >= rowCount(); }
    // No MovePrevious here, so the cursor is before the first row only when there is none.
    bool Bof() const { return closed_ || rowCount() == 0; }
    long RecordCount() const { return static_cast<long>(rowCount()); }
    void MoveFirst() { position_ = 0; }
    void MoveNext();
    void Close() { closed_ = true; }
    bool isClosed() const { return closed_; }

    // The current row's value of a column; throws AdoError for an unknown name
    // or when there is no current row.
    Variant Field(const std::string& name) const;
    bool hasField(const std::string& name) const { return columnIndex(name) >= 0; }
    // A column's position, found once so a long fill need not look it up per
    // row; -1 when there is no such column.
    int columnIndex(std::string_view name) const;
    // The current row's value of the column at a position from columnIndex;
    // throws AdoError for a position out of range or when there is no current row.
    Variant Field(int column) const;
    // The current row's text at a position from columnIndex, without a copy; nothing
    // when the cell holds no text. Valid while the recordset lives.
    std::optional<std::string_view> textAt(int column) const;

    const std::vector<std::string>& columns() const { return columns_; }
    std::size_t rowCount() const { return columns_.empty() ? 0 : cells_.size() / columns_.size(); }
    // Any row's value, whatever the cursor.
    Variant value(std::size_t row, std::size_t column) const;

private:
    // One cell: what it holds and, for a text, where it sits in texts_.
    struct Cell {
        enum class Kind : std::uint8_t { Null, Integer, Real, Text, Date };
        Kind kind = Kind::Null;
        union {
            std::int64_t integer;
            double real;
            struct {
                std::uint32_t offset, length;
            } text;
            struct {
                std::int16_t year;
                std::uint8_t month, day, hour, minute, second;
            } date;
        };
    };

    struct CaseBlindHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct CaseBlindEqual {
        using is_transparent = void;
        bool operator()(std::string_view left, std::string_view right) const;
    };

    Variant toVariant(const Cell& cell) const;
    const Cell& current(int column) const;

    std::vector<std::string> columns_;
    std::unordered_map<std::string, int, CaseBlindHash, CaseBlindEqual> byName_;
    std::vector<Cell> cells_;
    std::string texts_;
    std::size_t position_ = 0;
    bool closed_ = false;
};

using RecordsetPtr = std::unique_ptr<Recordset>;

}  // namespace ado
