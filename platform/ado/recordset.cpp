/*
 * Holds query results as one flat row-major run of 16-byte cells in blocks from blocks::takeBlock,
 * with text bytes copied into their own blocks or, when long, a separate allocation. Cells are
 * appended one at a time. They are read either at the cursor through Field, textAt and numberAt,
 * or anywhere through value. The cell for row r and column c sits at index r × columns + c.
 */
#include "platform/ado/recordset.h"

#include "platform/ado/error.h"

#include <cctype>
#include <cstring>
#include <type_traits>

namespace ado {
namespace {

constexpr const char* kNoCurrentRow = "Either BOF or EOF is True, or the current record has been deleted.";
constexpr const char* kNoSuchColumn =
    "Item cannot be found in the collection corresponding to the requested name or ordinal.";

unsigned char folded(char c)
{
    return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

// Each byte is lowered before mixing, so names that differ only in letter case hash alike, as
// CaseBlindEqual needs for them to match.
std::size_t Recordset::CaseBlindHash::operator()(std::string_view name) const
{
    std::size_t hash = 14695981039346656037ull;  // FNV-1a
    for (const char c : name)
        hash = (hash ^ folded(c)) * 1099511628211ull;
    return hash;
}

bool Recordset::CaseBlindEqual::operator()(std::string_view left, std::string_view right) const
{
    if (left.size() != right.size())
        return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (folded(left[i]) != folded(right[i]))
            return false;
    }
    return true;
}

Recordset::Recordset(std::vector<std::string> columns) : columns_(std::move(columns))
{
    // The first of two like-named columns is the one a name finds.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        byName_.emplace(columns_[i], static_cast<int>(i));
}

Recordset::Recordset(std::vector<std::string> columns, const std::vector<Row>& rows)
    : Recordset(std::move(columns))
{
    reserveRows(rows.size());
    // A row shorter than the column list is padded with nulls, and values past the last column are
    // dropped, so every row holds exactly one cell per column.
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < columns_.size(); ++c)
            append(c < row.size() ? row[c] : Variant(Null{}));
    }
}

Recordset::Recordset(const Recordset& other)
    : columns_(other.columns_), byName_(other.byName_), position_(other.position_), closed_(other.closed_)
{
    reserveRows(other.rowCount());
    for (std::size_t index = 0; index < other.cellCount_; ++index) {
        const Cell& from = other.cell(index);
        Cell& to = nextCell(from.kind);
        to = from;
        // Text cells point into the storage of the recordset that kept them, so each text is
        // copied into this recordset's own storage.
        if (from.kind == Cell::Kind::Text)
            to.text = keep({from.text, from.length});
    }
}

void Recordset::reserveRows(std::size_t rows)
{
    // Rounds up rows × columns cells to whole blocks. addCellBlock later uses these reserved
    // blocks before it takes new ones.
    const std::size_t blocks = (rows * columns_.size() + kCellsPerBlock - 1) / kCellsPerBlock;
    cellBlocks_.reserve(blocks);
    while (cellBlocks_.size() < blocks)
        cellBlocks_.push_back(blocks::takeBlock());
}

void Recordset::addCellBlock()
{
    // A block's raw bytes are used directly as Cells, which relies on Cell being trivially
    // copyable and exactly 16 bytes.
    static_assert(std::is_trivially_copyable_v<Cell> && sizeof(Cell) == 16);
    const std::size_t block = cellCount_ / kCellsPerBlock;
    if (block == cellBlocks_.size())
        cellBlocks_.push_back(blocks::takeBlock());
    nextCell_ = reinterpret_cast<Cell*>(cellBlocks_[block].get());
    blockEnd_ = nextCell_ + kCellsPerBlock;
}

const char* Recordset::keep(std::string_view text)
{
    // A text that does not fit is longer than the room left. For texts of at most a quarter block,
    // that caps what a fresh block leaves unused in the old one at a quarter.
    if (text.size() > textRoom_) {
        // A text of more than a quarter block gets its own, so that a block is
        // never left mostly empty.
        if (text.size() > blocks::kBytes / 4) {
            // A long text leaves textEnd_ and textRoom_ unchanged, so later short texts keep
            // filling the current block.
            auto& own = longTexts_.emplace_back(std::make_unique_for_overwrite<char[]>(text.size()));
            std::memcpy(own.get(), text.data(), text.size());
            return own.get();
        }
        textEnd_ = reinterpret_cast<char*>(textBlocks_.emplace_back(blocks::takeBlock()).get());
        textRoom_ = blocks::kBytes;
    }
    char* kept = textEnd_;
    std::memcpy(kept, text.data(), text.size());
    textEnd_ += text.size();
    textRoom_ -= text.size();
    return kept;
}

void Recordset::appendNull()
{
    nextCell(Cell::Kind::Null);
}

void Recordset::appendInteger(std::int64_t value)
{
    nextCell(Cell::Kind::Integer).integer = value;
}

void Recordset::appendReal(double value)
{
    nextCell(Cell::Kind::Real).real = value;
}

void Recordset::appendText(std::string_view text)
{
    Cell& cell = nextCell(Cell::Kind::Text);
    cell.length = static_cast<std::uint32_t>(text.size());
    // An empty text points at a literal and takes no storage, yet still gives the string_view a
    // non-null pointer.
    cell.text = text.empty() ? "" : keep(text);
}

void Recordset::appendDate(const DateTime& when)
{
    // A no-date value packs as year, month and day 0, which toVariant rebuilds into no date,
    // because the constructor refuses month 0.
    nextCell(Cell::Kind::Date).date = {static_cast<std::int16_t>(when.year()), static_cast<std::uint8_t>(when.month()),
                                       static_cast<std::uint8_t>(when.day()), static_cast<std::uint8_t>(when.hour()),
                                       static_cast<std::uint8_t>(when.minute()), static_cast<std::uint8_t>(when.second())};
}

void Recordset::append(const Variant& value)
{
    // Integers are tested before isNumber so they stay Integer cells. A value matching none of the
    // tests is stored as Null.
    if (value.isDateTime())
        appendDate(*value.toDateTime());
    else if (value.isText())
        appendText(value.toString());
    else if (value.isInteger())
        appendInteger(value.toInt());
    else if (value.isNumber())
        appendReal(value.toDouble());
    else
        appendNull();
}

void Recordset::MoveNext()
{
    if (position_ < rowCount())
        ++position_;
    else
        throw AdoError(kUnspecifiedError, kNoCurrentRow);
}

int Recordset::columnIndex(std::string_view name) const
{
    const auto found = byName_.find(name);
    return found == byName_.end() ? -1 : found->second;
}

Variant Recordset::toVariant(const Cell& cell) const
{
    switch (cell.kind) {
    case Cell::Kind::Null: return Null{};
    case Cell::Kind::Integer: return cell.integer;
    case Cell::Kind::Real: return cell.real;
    case Cell::Kind::Text: return std::string(cell.text, cell.length);
    case Cell::Kind::Date:
        return DateTime{cell.date.year, cell.date.month, cell.date.day,
                        cell.date.hour, cell.date.minute, cell.date.second};
    }
    return Null{};
}

const Recordset::Cell& Recordset::current(int column) const
{
    // The column is checked first, so a name that columnIndex did not find (−1) reports a missing
    // column even past the last row.
    if (column < 0 || static_cast<std::size_t>(column) >= columns_.size())
        throw AdoError(kUnspecifiedError, kNoSuchColumn);
    if (Eof())
        throw AdoError(kUnspecifiedError, kNoCurrentRow);
    return cell(position_ * columns_.size() + static_cast<std::size_t>(column));
}

Variant Recordset::Field(const std::string& name) const
{
    return toVariant(current(columnIndex(name)));
}

Variant Recordset::Field(int column) const
{
    return toVariant(current(column));
}

std::optional<std::string_view> Recordset::textAt(int column) const
{
    const Cell& cell = current(column);
    if (cell.kind != Cell::Kind::Text)
        return std::nullopt;
    // The view points into this recordset's storage and is usable only while the recordset lives.
    // Null and other kinds give nothing.
    return std::string_view(cell.text, cell.length);
}

std::optional<double> Recordset::numberAt(int column) const
{
    const Cell& cell = current(column);
    if (cell.kind == Cell::Kind::Integer)
        return static_cast<double>(cell.integer);
    if (cell.kind == Cell::Kind::Real)
        return cell.real;
    return std::nullopt;
}

Variant Recordset::value(std::size_t row, std::size_t column) const
{
    // Reads by row and column regardless of position_. A row out of range reports the same
    // missing-column error.
    if (row >= rowCount() || column >= columns_.size())
        throw AdoError(kUnspecifiedError, kNoSuchColumn);
    return toVariant(cell(row * columns_.size() + column));
}

}  // namespace ado
