#pragma once
// What the start-up tests share: an installation folder with a real database,
// the user's runtime and configuration folders of their own, the program's
// globals put back afterwards, and for the paths that end the process, boxes
// written to standard error, where the death test reads them.

#include "platform/msgbox/msgbox.h"
#include "tests/platform/ScopedEnvironment.h"
#include "tests/support/TempDatabase.h"

#include <QString>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>

namespace startup_testing {

class InstallationTest : public testing::Test {
protected:
    InstallationTest();
    ~InstallationTest() override;

    QString folder() const { return QString::fromStdString(database.folder().string()); }
    std::filesystem::path path(const std::string& relative) const { return database.folder() / relative; }

    testing_support::TempDatabase database;
    testing_support::TempFolder runtime;
    testing_support::TempFolder config;
    testing_support::TempFolder elsewhere;  // a folder that is not the installation folder

private:
    ScopedEnvironment runtimeFolder_;
    ScopedEnvironment configFolder_;
    std::filesystem::path previousCurrentFolder_;
};

// Writes every box to standard error as "[title|style] prompt" ("\r\n" shown as
// "|"), one a line, and answers from a queue (the default button when empty).
// For a death test's child, whose boxes the parent sees only in its output.
class EchoingMsgBox : public msgbox::Presenter {
public:
    EchoingMsgBox();
    ~EchoingMsgBox() override;
    EchoingMsgBox& answer(msgbox::Answer next);
    msgbox::Answer present(const std::string& prompt, unsigned style, const std::string& title) override;

private:
    std::deque<msgbox::Answer> answers_;
    msgbox::Presenter* previous_;
};

// A box as EchoingMsgBox writes it.
std::string echoed(const std::string& title, unsigned style, const std::string& prompt);

// Registers a handler that the process's quick end runs: it writes the current
// folder ("current folder: ...") and whether objWoofinch and conRptData are
// still held, so a death test sees what the process ended with.
void reportStateAtExit();

// A script at `program` that writes its arguments, one a line, to `output`
// and its environment to `output` + ".env" once it runs; and the text it wrote,
// waited for while events go on.
void writeRecordingProgram(const std::filesystem::path& program, const std::filesystem::path& output);
std::string recordedArguments(const std::filesystem::path& output);
std::string recordedEnvironment(const std::filesystem::path& output);

std::string fileText(const std::filesystem::path& file);

}  // namespace startup_testing
