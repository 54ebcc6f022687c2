#pragma once
// What start-up's error handler leaves behind: its own block in error.log and
// the program's error box.

#include <filesystem>
#include <string>

// Appends the program's block for an error to "error.log" in the folder, with
// the log's header first when the file is new. A folder that cannot be written
// loses the block quietly.
void appendStartupErrorBlock(const std::filesystem::path& folder, long number,
                             const std::string& description);

// The program's error box: "ERROR #" and the number, an empty line, the
// description, the module, and strProcedure on the "Procedure: " line.
void showProgramErrorBox(long number, const std::string& description);
