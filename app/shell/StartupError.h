#pragma once
// What the program's own error handlers leave behind: a block in error.log and
// the program's error box. Start-up writes under its own label; other handlers
// (the business profile windows) name theirs.

#include <filesystem>
#include <string>

// Appends the program's block for an error to "error.log" in the folder, with
// the log's header first when the file is new. A folder that cannot be written
// loses the block quietly.
void appendStartupErrorBlock(const std::filesystem::path& folder, long number,
                             const std::string& description);

// The same block under another handler's label; a new log's title line gets
// titleBlanks leading blanks.
void appendProgramErrorBlock(const std::filesystem::path& folder, const std::string& label,
                             int titleBlanks, long number, const std::string& description);

// The program's error box: "ERROR #" and the number, an empty line, the
// description, "In the: " module " code module", and strProcedure on the
// "Procedure: " line.
void showProgramErrorBox(long number, const std::string& description,
                         const std::string& module = "ModMain");
