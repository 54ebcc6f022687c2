#pragma once
// What the record-writing members share: statements built from a record's
// columns in order with every value bound, the check that a caller's array
// covers the record, and the deletes' question.

#include "library/Woofinch.h"
#include "platform/ado/connection.h"
#include "platform/msgbox/msgbox.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kennel {

// One column and the value it receives.
struct Assignment {
    std::string_view column;
    ado::Variant value;
};
using Assignments = std::vector<Assignment>;

// A statement's text and its values in placeholder order.
struct BoundStatement {
    std::string sql;
    ado::Parameters values;
};

// The member's escaping of a typed text (Woofinch::escape, which is private):
// the caller's element is escaped in place, the stored value is returned.
using Escape = std::function<std::string(std::string&)>;

// The record followed by more columns.
inline Assignments followedBy(Assignments record, std::initializer_list<Assignment> more)
{
    record.insert(record.end(), more);
    return record;
}

// "INSERT INTO table (a, b) VALUES (?, ?)" with the record's values.
inline BoundStatement insertInto(std::string_view table, const Assignments& record)
{
    BoundStatement statement{"INSERT INTO " + std::string(table) + " (", {}};
    std::string placeholders;
    for (const auto& [column, value] : record) {
        if (!statement.values.empty()) {
            statement.sql += ", ";
            placeholders += ", ";
        }
        statement.sql += column;
        placeholders += '?';
        statement.values.push_back(value);
    }
    statement.sql += ") VALUES (" + placeholders + ")";
    return statement;
}

// "UPDATE table SET a = ?, b = ? WHERE keyColumn = ?" with the record's values, then the key.
inline BoundStatement updateWhere(std::string_view table, const Assignments& record,
                                  std::string_view keyColumn, const std::string& key)
{
    BoundStatement statement{"UPDATE " + std::string(table) + " SET ", {}};
    for (const auto& [column, value] : record) {
        if (!statement.values.empty())
            statement.sql += ", ";
        statement.sql += std::string(column) + " = ?";
        statement.values.push_back(value);
    }
    statement.sql += " WHERE " + std::string(keyColumn) + " = ?";
    statement.values.emplace_back(key);
    return statement;
}

// Runs a built statement in the member's session.
inline void run(Session& session, const BoundStatement& statement)
{
    session.execute(statement.sql, statement.values);
}

// A caller's array shorter than the record a member reads fails the member
// through its frame's handler instead of being read beyond its end.
template <typename Element>
void requireElements(const std::vector<Element>& elements, std::size_t count)
{
    if (elements.size() < count)
        throw ado::AdoError(ado::kUnspecifiedError,
                            "The record passed holds " + std::to_string(elements.size()) +
                                " elements where " + std::to_string(count) + " are read.");
}

// The deletes' question, asked while the deletion waits in the open
// transaction: No is the default button. True unless the answer is No.
inline bool userConfirms(const std::string& question, const std::string& title = "** WARNING **")
{
    return msgbox::MsgBox(question, msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2,
                          title) != msgbox::vbNo;
}

}  // namespace kennel
