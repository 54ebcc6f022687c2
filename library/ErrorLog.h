#pragma once
// "error.log": one block per error, appended to the file in the installation
// folder; whichever writer finds no file, or an empty one, writes the header.
// Lines end in CR LF. A folder that cannot be written loses the block quietly.

#include <filesystem>
#include <string>

namespace kennel {

struct ErrorBlock {
    int titleBlanks = 14;      // blanks before "Woofinch - Error Log" in a new file's header
    std::string label;         // the writer's label line
    long number = 0;
    std::string description;
    bool initializeLayout = false;  // the library's creation handler: "% Error Information %"
                                    // when appending, and a short closing rule
    // The program's own writers: the text after the stamp (the library writes
    // " Error: " in a new file and "Error: " when appending, then the number),
    // and the line under the label (the library's rule).
    std::string stampTail{};
    std::string labelRule{};
};

namespace errorlog {
inline const std::string kRule = "%" + std::string(51, '-') + "%";
inline const std::string kFrameRow = "%" + std::string(51, ' ') + "%";
inline const std::string kShortRule = "%" + std::string(33, '-') + "%";
inline constexpr const char* kTitle = "Woofinch - Error Log";
inline constexpr const char* kLineEnd = "\r\n";

// The date in the system's short date format directly followed by the time in
// its long time format.
std::string stamp();
}  // namespace errorlog

void appendErrorBlock(const std::filesystem::path& folder, const ErrorBlock& block);

}  // namespace kennel
