/*
 * Gives start-up tests an installation in temporary folders that is undone afterwards, a box
 * presenter that echoes each box to standard error and answers from a queue, a report of state
 * written at quick exit, and a shell script that records its arguments. InstallationTest restores
 * the current folder, the installation folder and the globals in its destructor. EchoingMsgBox
 * puts back the presenter it found, so nested instances must end in reverse order.
 */
#include "tests/app/shell/StartupTesting.h"

#include "app/kit/Hourglass.h"
#include "app/shell/modGlobal.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace startup_testing {

// The temporary folders are declared before the ScopedEnvironment members, so they already exist
// when their paths are read here.
InstallationTest::InstallationTest()
    : runtimeFolder_("XDG_RUNTIME_DIR", runtime.path().string()),
      configFolder_("XDG_CONFIG_HOME", config.path().string()),
      previousCurrentFolder_(std::filesystem::current_path())
{
    setInstallationFolder(folder());
}

InstallationTest::~InstallationTest()
{
    // A test may change the current folder, and restoring it here keeps the next test from running
    // elsewhere.
    std::filesystem::current_path(previousCurrentFolder_);
    setInstallationFolder({});
    // The globals return to their empty state so that no test sees another test's connection,
    // report data, company or rates.
    objWoofinch.reset();
    conRptData.reset();
    rsShared.reset();
    strProcedure.clear();
    strCompany.clear();
    sngTaxRate = 0;
    sngDayCareFee = 0;
    kit::showDefaultPointer();
}

EchoingMsgBox::EchoingMsgBox() : previous_(msgbox::installPresenter(this)) {}

EchoingMsgBox::~EchoingMsgBox()
{
    msgbox::installPresenter(previous_);
}

EchoingMsgBox& EchoingMsgBox::answer(msgbox::Answer next)
{
    answers_.push_back(next);
    return *this;
}

std::string echoed(const std::string& title, unsigned style, const std::string& prompt)
{
    std::string shown = prompt;
    for (auto at = shown.find("\r\n"); at != std::string::npos; at = shown.find("\r\n", at))
        shown.replace(at, 2, "|");
    return "[" + title + "|" + std::to_string(style) + "] " + shown;
}

msgbox::Answer EchoingMsgBox::present(const std::string& prompt, unsigned style, const std::string& title)
{
    const std::string line = echoed(title, style, prompt) + "\n";
    // This is an unbuffered write to the descriptor, so the line is not lost if the process ends
    // without flushing its streams.
    [[maybe_unused]] const auto written = write(STDERR_FILENO, line.data(), line.size());
    if (answers_.empty())
        return msgbox::defaultAnswer(style);
    const msgbox::Answer next = answers_.front();
    answers_.pop_front();
    return next;
}

namespace {

void writeState()
{
    std::string text = "current folder: " + std::filesystem::current_path().string() + "\n";
    text += objWoofinch ? "objWoofinch held\n" : "objWoofinch released\n";
    text += conRptData ? "conRptData held\n" : "conRptData released\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, text.data(), text.size());
}

}  // namespace

void reportStateAtExit()
{
    // The handler runs only on std::quick_exit, not on exit or _Exit.
    std::at_quick_exit(writeState);
}

void writeRecordingProgram(const std::filesystem::path& program, const std::filesystem::path& output)
{
    // Written aside and renamed, so the test never reads half of it.
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << output.string() << ".part'\n"
                           << "mv '" << output.string() << ".part' '" << output.string() << "'\n";
    // owner_all replaces every permission with read, write and execute for the owner only.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
}

std::string recordedArguments(const std::filesystem::path& output)
{
    // The long limit only keeps a program that never runs from hanging the test.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Events are processed while waiting so that whatever the test started through the event loop
    // can go on. After 30 seconds the file is read as it stands, which is empty if it never
    // appeared.
    while (!std::filesystem::exists(output) && std::chrono::steady_clock::now() < limit) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return fileText(output);
}

std::string fileText(const std::filesystem::path& file)
{
    // Binary mode keeps line ends as they were written.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace startup_testing
