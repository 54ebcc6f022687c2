#include "platform/ado/recordset.h"

#include "platform/ado/error.h"

#include <cctype>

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
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < columns_.size(); ++c)
            append(c < row.size() ? row[c] : Variant(Null{}));
    }
}

void Recordset::reserveRows(std::size_t rows)
{
    cells_.reserve(rows * columns_.size());
}

void Recordset::appendNull()
{
    cells_.emplace_back();
}

void Recordset::appendInteger(std::int64_t value)
{
    Cell& cell = cells_.emplace_back();
    cell.kind = Cell::Kind::Integer;
    cell.integer = value;
}

void Recordset::appendReal(double value)
{
    Cell& cell = cells_.emplace_back();
    cell.kind = Cell::Kind::Real;
    cell.real = value;
}

void Recordset::appendText(std::string_view text)
{
    Cell& cell = cells_.emplace_back();
    cell.kind = Cell::Kind::Text;
    cell.text = {static_cast<std::uint32_t>(texts_.size()), static_cast<std::uint32_t>(text.size())};
    texts_.append(text);
}

void Recordset::appendDate(const DateTime& when)
{
    Cell& cell = cells_.emplace_back();
    cell.kind = Cell::Kind::Date;
    cell.date = {static_cast<std::int16_t>(when.year), static_cast<std::uint8_t>(when.month),
                 static_cast<std::uint8_t>(when.day), static_cast<std::uint8_t>(when.hour),
                 static_cast<std::uint8_t>(when.minute), static_cast<std::uint8_t>(when.second)};
}

void Recordset::append(const Variant& value)
{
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
    case Cell::Kind::Text: return std::string(texts_, cell.text.offset, cell.text.length);
    case Cell::Kind::Date:
        return DateTime{cell.date.year, cell.date.month, cell.date.day,
                        cell.date.hour, cell.date.minute, cell.date.second};
    }
    return Null{};
}

const Recordset::Cell& Recordset::current(int column) const
{
    if (column < 0 || static_cast<std::size_t>(column) >= columns_.size())
        throw AdoError(kUnspecifiedError, kNoSuchColumn);
    if (Eof())
        throw AdoError(kUnspecifiedError, kNoCurrentRow);
    return cells_[position_ * columns_.size() + static_cast<std::size_t>(column)];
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
    return std::string_view(texts_).substr(cell.text.offset, cell.text.length);
}

Variant Recordset::value(std::size_t row, std::size_t column) const
{
    if (row >= rowCount() || column >= columns_.size())
        throw AdoError(kUnspecifiedError, kNoSuchColumn);
    return toVariant(cells_[row * columns_.size() + column]);
}

}  // namespace ado
