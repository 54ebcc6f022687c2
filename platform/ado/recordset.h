#pragma once
// A client-side recordset: every row read when it was made, detached from any
// connection, owned by whoever holds it. Field names match without regard to case.

#include "platform/ado/variant.h"

#include <memory>
#include <string>
#include <vector>

namespace ado {

class Recordset {
public:
    using Row = std::vector<Variant>;

    Recordset(std::vector<std::string> columns, std::vector<Row> rows);

    bool Eof() const { return closed_ || position_ >= rows_.size(); }
    // No MovePrevious here, so the cursor is before the first row only when there is none.
    bool Bof() const { return closed_ || rows_.empty(); }
    long RecordCount() const { return static_cast<long>(rows_.size()); }
    void MoveFirst() { position_ = 0; }
    void MoveNext();
    void Close() { closed_ = true; }
    bool isClosed() const { return closed_; }

    // The current row's value of a column; throws AdoError for an unknown name
    // or when there is no current row.
    const Variant& Field(const std::string& name) const;
    bool hasField(const std::string& name) const;
    const std::vector<std::string>& columns() const { return columns_; }
    const std::vector<Row>& rows() const { return rows_; }

private:
    int columnIndex(const std::string& name) const;

    std::vector<std::string> columns_;
    std::vector<Row> rows_;
    std::size_t position_ = 0;
    bool closed_ = false;
};

using RecordsetPtr = std::unique_ptr<Recordset>;

}  // namespace ado
