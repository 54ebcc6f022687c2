/*
 * Writes the program's error blocks to error.log and shows the program's error box. Start-up
 * passes its fixed label and title indent through appendProgramErrorBlock, which fills a
 * kennel::ErrorBlock and hands it to kennel::appendErrorBlock. The box reads the global
 * strProcedure at the moment it is shown.
 */
#include "app/shell/modGlobal.h"

#include "library/ErrorLog.h"
#include "platform/msgbox/msgbox.h"


namespace {

constexpr const char* kLabel = "SubMain Load Procedure";
// The number of leading blanks on a new log's title line for start-up errors.
constexpr int kTitleBlanks = 11;

// The number as the program's text conversion gives it: a blank where a
// negative number has its minus sign.
std::string signedNumber(long number)
{
    // 5 gives " 5" and -5 gives "-5", so the stamp reads "Error: 5" or "Error:-5".
    return (number < 0 ? "" : " ") + std::to_string(number);
}

}  // namespace

void appendStartupErrorBlock(const std::filesystem::path& folder, long number,
                             const std::string& description)
{
    appendProgramErrorBlock(folder, kLabel, kTitleBlanks, number, description);
}

void appendProgramErrorBlock(const std::filesystem::path& folder, const std::string& label,
                             int titleBlanks, long number, const std::string& description)
{
    kennel::ErrorBlock block{titleBlanks, label, number, description};
    block.stampTail = "Error:" + signedNumber(number);
    block.labelRule = "---";
    kennel::appendErrorBlock(folder, block);
}

void showProgramErrorBox(long number, const std::string& description, const std::string& module)
{
    // Unlike signedNumber, std::to_string adds no blank, so the box shows "ERROR #5".
    msgbox::MsgBox("ERROR #" + std::to_string(number) + "\r\n\r\n" + description + "\r\nIn the: " + module +
                       " code module\r\nProcedure: " + strProcedure.toStdString(),
                   msgbox::vbCritical + msgbox::vbOKOnly, msgbox::kApplicationTitle);
}
