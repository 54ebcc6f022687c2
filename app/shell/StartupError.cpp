#include "app/shell/StartupError.h"

#include "app/shell/modGlobal.h"
#include "library/ErrorLog.h"
#include "platform/msgbox/msgbox.h"

#include <fstream>
#include <system_error>

namespace {

constexpr const char* kLabel = "SubMain Load Procedure";
constexpr int kTitleBlanks = 11;

// The number as the program's text conversion gives it: a blank where a
// negative number has its minus sign.
std::string signedNumber(long number)
{
    return (number < 0 ? "" : " ") + std::to_string(number);
}

}  // namespace

void appendStartupErrorBlock(const std::filesystem::path& folder, long number,
                             const std::string& description)
{
    using namespace kennel::errorlog;
    const auto file = folder / "error.log";
    std::error_code error;
    const bool existed = std::filesystem::exists(file, error);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out)
        return;

    const auto line = [&out](const std::string& text) { out << text << kLineEnd; };
    if (!existed) {
        line(kRule);
        line(std::string(kTitleBlanks, ' ') + kTitle);
        line(kRule);
    }
    line(kFrameRow);
    line(stamp() + "Error:" + signedNumber(number));
    line(kLabel);
    line("---");
    line(description);
    line(kRule);
}

void showProgramErrorBox(long number, const std::string& description)
{
    msgbox::MsgBox("ERROR #" + std::to_string(number) + "\r\n\r\n" + description +
                       "\r\nIn the: ModMain code module\r\nProcedure: " + strProcedure.toStdString(),
                   msgbox::vbCritical + msgbox::vbOKOnly, msgbox::kApplicationTitle);
}
