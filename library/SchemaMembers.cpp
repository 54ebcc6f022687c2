// Schema members: three column adders and five table creators, each recording
// its run in tblConfig. Every statement of a member runs in one transaction, so
// a failing record update undoes the columns or the table made before it.

#include "library/Woofinch.h"
#include "library/schema.h"

#include <vector>

namespace kennel {
namespace {

using schema::Column;
using schema::Kind;

// The body of a column adder: one ADD COLUMN per column (the engine adds a
// single column per statement), then AlterTab = 100 in every profile row.
std::function<void(Session&)> addingColumns(std::string table, std::vector<Column> columns)
{
    return [table = std::move(table), columns = std::move(columns)](Session& session) {
        for (const auto& column : columns)
            session.execute("ALTER TABLE " + table + " ADD COLUMN " + schema::columnClause(column));
        session.execute("UPDATE tblConfig SET AlterTab = 100");
    };
}

// The body of a table creator: the table as the schema defines it with its
// indexes, then AddTab = 100 in every profile row. A table that exists already
// is left as it is, indexes included.
std::function<void(Session&)> creatingTable(std::string_view name)
{
    return [name](Session& session) {
        const schema::Table& table = *schema::findTable(name);
        const auto existing = session.execute("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                                              {std::string(table.name)});
        const bool created = !existing || existing->Eof();
        session.execute(schema::createStatement(table));
        if (created) {
            for (const auto& index : schema::indexStatements(table))
                session.execute(index);
        }
        session.execute("UPDATE tblConfig SET AddTab = 100");
    };
}

}  // namespace

bool Woofinch::AlterConfigTable()
{
    return writeFrame(Handling::BoxOnly, {"AlterConfigTable"},
                      addingColumns("tblConfig", {{"DayCareFee", Kind::MoneyZero}, {"AddTab", Kind::Integer},
                                                  {"AddTab2", Kind::Integer}, {"AddTab3", Kind::Integer},
                                                  {"AlterTab", Kind::Integer}, {"AlterTab2", Kind::Integer},
                                                  {"AlterTab3", Kind::Integer}}));
}

bool Woofinch::AlterBoardingTable()
{
    return writeFrame(Handling::BoxOnly, {"AlterBoardingTable"},
                      addingColumns("tblBookings", {{"DayCareFee", Kind::MoneyZero},
                                                    {"DayCareFees", Kind::MoneyZero}}));
}

bool Woofinch::AlterClientTable()
{
    return writeFrame(Handling::BoxOnly, {"AlterClientTable"},
                      addingColumns("tblClients", {{"VetPhone", Kind::Text}, {"Contact", Kind::Text},
                                                   {"ContactPhone", Kind::Text}}));
}

bool Woofinch::CreateFeedTable()
{
    return writeFrame(Handling::TableExists, {"CreateFeedTable"}, creatingTable("tblFeed"));
}

bool Woofinch::CreateVendorTable()
{
    return writeFrame(Handling::TableExists, {"CreateVendorTable"}, creatingTable("tblVendor"));
}

bool Woofinch::CreateInventoryTable()
{
    return writeFrame(Handling::TableExists, {"CreateInventoryTable"}, creatingTable("tblInventory"));
}

bool Woofinch::CreateEquipmentTable()
{
    return writeFrame(Handling::TableExists, {"CreateEquipmentTable"}, creatingTable("tblEquipment"));
}

bool Woofinch::CreateGroomTable()
{
    return writeFrame(Handling::TableExists, {"CreateGroomTable"}, creatingTable("tblGrooming"));
}

}  // namespace kennel
