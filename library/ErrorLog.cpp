/*
 * Appends one error block to "error.log" in the given folder, stamped with the local date and time
 * in the system's formats. A new or empty file first gets the header of rule, indented title, rule
 * and blank frame row. An existing file gets only the frame row, plus "% Error Information %" for
 * the creation handler.
 */
#include "library/ErrorLog.h"

#include <clocale>
#include <ctime>
#include <fstream>
#include <locale.h>

namespace kennel {

std::string errorlog::stamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The system's formats, without changing the process's own locale.
    locale_t system = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    if (!system)
        system = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(nullptr));
    char buffer[128];
    // A stamp that would not fit in 128 bytes makes strftime_l return 0, leaving the stamp empty.
    const std::size_t length = strftime_l(buffer, sizeof buffer, "%x%X", &local, system);
    freelocale(system);
    return std::string(buffer, length);
}

void appendErrorBlock(const std::filesystem::path& folder, const ErrorBlock& block)
{
    using namespace errorlog;
    const auto file = folder / "error.log";
    // An empty file (a full disk cut it short) gets the header like a new one.
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // A file_size error, such as no file, or a size of 0 both count as a new file.
    const bool existed = !error && size > 0;
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out)
        return;

    const auto line = [&out](const std::string& text) { out << text << kLineEnd; };
    if (!existed) {
        line(kRule);
        line(std::string(static_cast<std::size_t>(block.titleBlanks), ' ') + kTitle);
        line(kRule);
        line(kFrameRow);
    } else {
        line(kFrameRow);
        if (block.initializeLayout)
            line("% Error Information %");
    }
    // Without stampTail, number 5 gives "Error: 5" when appending and " Error: 5" in a new file.
    line(stamp() + (block.stampTail.empty()
                         ? (existed ? "Error: " : " Error: ") + std::to_string(block.number)
                         : block.stampTail));
    line(block.label);
    line(block.labelRule.empty() ? kRule : block.labelRule);
    line(block.description);
    line(block.initializeLayout ? kShortRule : kRule);
}

}  // namespace kennel
