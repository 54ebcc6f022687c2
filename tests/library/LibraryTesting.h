#pragma once
// What the library tests share: records whose every element is its own text and
// the check that each landed in its column, a database that refuses changes,
// the library's error box, and the error log as written.

#include "library/Woofinch.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace library_testing {

// A record as the windows pass it: `size` elements, element i holding the prefix
// and i ("v3"), but the key element holding the key.
kennel::TextArray numberedRecord(int size, const std::string& prefix, int keyElement, const std::string& key);

// Where one element of a record goes.
struct Placement {
    const char* column;
    int element;
};

// Expects each placed column of `row` to hold what numberedRecord put in its element.
void expectPlaced(const ado::Recordset& row, std::span<const Placement> placements, const std::string& prefix,
                  int keyElement, const std::string& key);

// The row of `table` whose `keyColumn` is `key`; a failure unless there is exactly one.
ado::RecordsetPtr storedRow(testing_support::TempDatabase& database, const std::string& table,
                            const std::string& keyColumn, const std::string& key);

// Makes every statement of the given kinds on `table` fail as a database that
// refuses the change, with the text kRefused.
inline constexpr const char* kRefused = "The change was refused.";
void refuseChanges(testing_support::TempDatabase& database, const std::string& table,
                   std::initializer_list<const char*> events = {"INSERT", "UPDATE"});

// The prompt of the library's error box: the engine's number and text, and the member.
std::string errorPrompt(long number, const std::string& description, const std::string& member);

// Expects what a member that logs its failures does with a change refused as
// above: the last box is its error box, and the log under its title holds the
// member's frame.
void expectRefusalLogged(const testing_support::ScriptedMsgBox& boxes, const std::filesystem::path& folder,
                         const std::string& member);

// Expects the one box shown to be the library's error box for `member` and the
// library to name that member. Fatal when not exactly one box was shown: call
// it inside ASSERT_NO_FATAL_FAILURE.
void expectOnlyErrorBox(const testing_support::ScriptedMsgBox& boxes, const kennel::Woofinch& library,
                        long number, const std::string& description, const std::string& member);

// One column of every row, moving through the recordset.
std::vector<std::string> columnValues(ado::Recordset& rows, const std::string& name);

// Expects a box with this prompt, style and title.
void expectBox(const testing_support::ShownBox& box, const std::string& prompt, unsigned style,
               const std::string& title);

// The installation folder's error.log as written, CR LF and all ("" when there is none).
std::string readLog(const std::filesystem::path& folder);

}  // namespace library_testing
