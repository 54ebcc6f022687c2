#include "platform/ado/recordset.h"

#include "platform/ado/error.h"

#include <strings.h>

namespace ado {

Recordset::Recordset(std::vector<std::string> columns, std::vector<Row> rows)
    : columns_(std::move(columns)), rows_(std::move(rows))
{
}

void Recordset::MoveNext()
{
    if (position_ < rows_.size())
        ++position_;
    else
        throw AdoError(kUnspecifiedError, "Either BOF or EOF is True, or the current record has been deleted.");
}

int Recordset::columnIndex(const std::string& name) const
{
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (strcasecmp(columns_[i].c_str(), name.c_str()) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

bool Recordset::hasField(const std::string& name) const
{
    return columnIndex(name) >= 0;
}

const Variant& Recordset::Field(const std::string& name) const
{
    const int index = columnIndex(name);
    if (index < 0)
        throw AdoError(kUnspecifiedError, "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    if (Eof())
        throw AdoError(kUnspecifiedError, "Either BOF or EOF is True, or the current record has been deleted.");
    return rows_[position_][static_cast<std::size_t>(index)];
}

}  // namespace ado
