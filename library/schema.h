#pragma once
// The tables of the kennel database, as data: the delivered file's tables and
// the ones that only the table-creating members make. Both the installer and
// those members build their statements from these definitions.

#include "platform/ado/connection.h"

#include <string>
#include <string_view>
#include <vector>

namespace kennel::schema {

// What a column holds, and so how it is declared.
enum class Kind {
    Counter,       // the auto-number ID: never given again, even after a delete
    KeyText,       // a required text key
    Text,          // text, compared and sorted without regard to case
    Integer,       // a whole number that may be empty
    IntegerZero,   // a whole number, 0 when an insert leaves it out
    Money,         // an amount that may be empty
    MoneyZero,     // an amount, 0 when an insert leaves it out
    Date,          // a local date and time as "YYYY-MM-DD HH:MM:SS"
    DateNow,       // the same, the time of the insert when an insert leaves it out
    FlagNo,        // "YES"/"NO", "NO" when an insert leaves it out
};

struct Column {
    std::string_view name;
    Kind kind;
};

// An index: the columns in order, each compared as its column declares.
struct Index {
    std::vector<std::string_view> columns;
    bool unique = false;
};

struct Table {
    std::string_view name;
    std::vector<Column> columns;
    // The text key first (unique, so two saves of one key cannot both land),
    // then what the loads and probes order or filter by.
    std::vector<Index> indexes = {};
};

// The tables a delivered file holds, in the order they are created.
const std::vector<Table>& deliveredTables();
// One table by name (without regard to case), delivered or not: tblFeed,
// tblInventory and tblEquipment are only here. Nothing when the name is unknown.
const Table* findTable(std::string_view name);

// "CREATE TABLE name (...)" in the engine's dialect.
std::string createStatement(const Table& table);
// "table_col_col": the index's name in the file.
std::string indexName(const Table& table, const Index& index);
// "CREATE [UNIQUE] INDEX table_col_col ON table (col, col)", one per index.
std::vector<std::string> indexStatements(const Table& table);
// The column clause that ALTER TABLE ... ADD COLUMN uses for one column.
std::string columnClause(const Column& column);

// Creates every delivered table and its indexes on an open connection, in one transaction.
void createDeliveredSchema(ado::Connection& connection);

// An index that addMissingIndexes could not make.
struct LeftOutIndex {
    std::string table;
    std::string index;
    std::vector<std::string> sharedKeys;  // a unique key's values that rows share already
    std::string cause;                    // the engine's words
};

// Makes each index of the delivered tables that a file made before it lacks
// (an index of a table the file does not hold is passed over), in one
// transaction; writes nothing when every index is there. An index that cannot
// be made, a unique one over keys that rows share above all, is left out and
// returned, and the others are made all the same. Throws AdoError when the
// file's list of indexes cannot be read or the transaction fails.
std::vector<LeftOutIndex> addMissingIndexes(ado::Connection& connection);

}  // namespace kennel::schema
