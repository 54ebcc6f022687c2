// Identifier allocators: one row, one column, the number the next key follows.
// The number is the highest counter the table has ever given, not the highest
// left, so a deleted record's key is never issued again.

#include "library/Woofinch.h"

namespace kennel {
namespace {

// The engine's sequence table matches names by case: tables are named here as
// they were created. Naming the table itself keeps a missing table an error.
std::string allocatorStatement(const std::string& table, const std::string& column)
{
    return "SELECT (SELECT seq FROM sqlite_sequence WHERE name = ?) AS " + column +
           " FROM (SELECT MAX(ID) FROM " + table + ")";
}

}  // namespace

RecordsetPtr Woofinch::GetNewClientID()
{
    return readFrame(Handling::BoxOnly, {"GetNewClientID"},
                     allocatorStatement("tblClients", "NewClientID"), {"tblClients"});
}

}  // namespace kennel
