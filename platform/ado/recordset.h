#pragma once
// A client-side recordset: every row read when it was made, detached from any
// connection, owned by whoever holds it. Field names match without regard to case.
//
// A list of thousands of rows is read in one go: the cells sit row after row in
// blocks of one size and their texts in blocks of their own, so a growing list
// never moves what it holds, and a load takes its blocks from those that earlier
// recordsets gave back.

#include "platform/ado/blocks.h"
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
    // A copy holds its own blocks. Recordsets are passed by pointer, never moved.
    Recordset(const Recordset& other);
    Recordset& operator=(const Recordset&) = delete;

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
    // The current row's number at a position from columnIndex; nothing when the
    // cell holds no number.
    std::optional<double> numberAt(int column) const;

    const std::vector<std::string>& columns() const { return columns_; }
    std::size_t rowCount() const { return columns_.empty() ? 0 : cellCount_ / columns_.size(); }
    // Any row's value, whatever the cursor.
    Variant value(std::size_t row, std::size_t column) const;

private:
    // One cell: what it holds and, for a text, where it sits in a text block.
    // Plain bytes, so that a copy is a copy of its bytes.
    struct Cell {
        enum class Kind : std::uint8_t { Null, Integer, Real, Text, Date };
        union {
            std::int64_t integer;
            double real;
            const char* text;
            struct {
                std::int16_t year;
                std::uint8_t month, day, hour, minute, second;
            } date;
        };
        std::uint32_t length;  // of a text
        Kind kind;
    };
    static constexpr std::size_t kCellsPerBlock = blocks::kBytes / sizeof(Cell);

    struct CaseBlindHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct CaseBlindEqual {
        using is_transparent = void;
        bool operator()(std::string_view left, std::string_view right) const;
    };

    // The cell after the last, in the last block or a new one.
    Cell& nextCell(Cell::Kind kind)
    {
        if (nextCell_ == blockEnd_)
            addCellBlock();
        Cell& cell = *nextCell_++;
        ++cellCount_;
        cell.kind = kind;
        return cell;
    }
    void addCellBlock();
    const Cell& cell(std::size_t index) const
    {
        return reinterpret_cast<const Cell*>(cellBlocks_[index / kCellsPerBlock].get())[index % kCellsPerBlock];
    }
    // A copy of the text in the text blocks.
    const char* keep(std::string_view text);
    Variant toVariant(const Cell& cell) const;
    const Cell& current(int column) const;

    std::vector<std::string> columns_;
    std::unordered_map<std::string, int, CaseBlindHash, CaseBlindEqual> byName_;
    std::vector<blocks::Block> cellBlocks_;
    std::size_t cellCount_ = 0;
    Cell* nextCell_ = nullptr;   // in the last cell block
    Cell* blockEnd_ = nullptr;
    std::vector<blocks::Block> textBlocks_;
    char* textEnd_ = nullptr;       // where the next text goes in the last text block
    std::size_t textRoom_ = 0;      // what is left of that block
    std::vector<std::unique_ptr<char[]>> longTexts_;  // texts too long for a block, each on its own
    std::size_t position_ = 0;
    bool closed_ = false;
};

using RecordsetPtr = std::unique_ptr<Recordset>;

}  // namespace ado
