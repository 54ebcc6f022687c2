/*
 * Helpers for the library's tests: they build numbered records and check where their elements land
 * in a stored row, fetch a row by key, add triggers that abort writes so the library's error path
 * runs, and check the message boxes and the error log that follow. errorPrompt builds the prompt
 * text that both box checks compare against, and readLog reads the log from the folder passed in.
 */
#include "tests/library/LibraryTesting.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace library_testing {

// Element i is prefix followed by i, except at keyElement, which holds key; size 3, prefix "F",
// keyElement 1 and key "K" give F0, K, F2.
kennel::TextArray numberedRecord(int size, const std::string& prefix, int keyElement, const std::string& key)
{
    kennel::TextArray record;
    for (int i = 0; i < size; ++i)
        record.push_back(i == keyElement ? key : prefix + std::to_string(i));
    return record;
}

void expectPlaced(const ado::Recordset& row, std::span<const Placement> placements, const std::string& prefix,
                  int keyElement, const std::string& key)
{
    // Each column must hold what numberedRecord put at that index, so the same prefix, keyElement
    // and key must be passed to both.
    for (const auto& [column, element] : placements) {
        SCOPED_TRACE(column);
        EXPECT_EQ(row.Field(column).toString(), element == keyElement ? key : prefix + std::to_string(element));
    }
}

ado::RecordsetPtr storedRow(testing_support::TempDatabase& database, const std::string& table,
                            const std::string& keyColumn, const std::string& key)
{
    auto rows = database.execute("SELECT * FROM " + table + " WHERE " + keyColumn + " = ?", {key});
    // A count other than one fails the test but the rows are still returned.
    EXPECT_EQ(rows->RecordCount(), 1) << key;
    return rows;
}

void refuseChanges(testing_support::TempDatabase& database, const std::string& table,
                   std::initializer_list<const char*> events)
{
    // Each event gets its own BEFORE trigger that aborts the statement with kRefused as its
    // message.
    for (const std::string event : events)
        database.execute("CREATE TRIGGER refuse" + event + " BEFORE " + event + " ON " + table +
                         " BEGIN SELECT RAISE(ABORT, '" + kRefused + "'); END");
}

std::string errorPrompt(long number, const std::string& description, const std::string& member)
{
    return "ERROR # " + std::to_string(number) + "\r\n\r\n" + description + "\r\nIn the Dynamic Link Library\r\n" +
           "Function: " + member;
}

void expectRefusalLogged(const testing_support::ScriptedMsgBox& boxes, const std::filesystem::path& folder,
                         const std::string& member)
{
    EXPECT_EQ(boxes.last().prompt, errorPrompt(-2147467259, kRefused, member));
    const std::string log = readLog(folder);
    EXPECT_NE(log.find(std::string(14, ' ') + "Woofinch - Error Log\r\n"), std::string::npos);
    EXPECT_NE(log.find(member + " - DLL Function\r\n"), std::string::npos);
}

void expectOnlyErrorBox(const testing_support::ScriptedMsgBox& boxes, const kennel::Woofinch& library,
                        long number, const std::string& description, const std::string& member)
{
    // ASSERT stops here unless exactly one box was shown, so last() is never read from an empty
    // list.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, errorPrompt(number, description, member));
    EXPECT_EQ(library.strFunction(), member);
}

std::vector<std::string> columnValues(ado::Recordset& rows, const std::string& name)
{
    std::vector<std::string> values;
    // Rewinds first and leaves the recordset at its end.
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext())
        values.push_back(rows.Field(name).toString());
    return values;
}

void expectBox(const testing_support::ShownBox& box, const std::string& prompt, unsigned style,
               const std::string& title)
{
    EXPECT_EQ(box.prompt, prompt);
    EXPECT_EQ(box.style, style);
    EXPECT_EQ(box.title, title);
}

std::string readLog(const std::filesystem::path& folder)
{
    // Binary mode keeps the "\r\n" line ends that the log checks search for.
    std::ifstream in(folder / "error.log", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace library_testing
