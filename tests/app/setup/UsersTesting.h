#pragma once
// What the tests of the login and user windows share: a temporary installation
// with a real database that every window's load uses, the scripted message
// boxes, and the shared state put back as a fresh program has it.

#include "app/shell/modGlobal.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace users_testing {

// Boxes in a process that a death test ends: written to standard error, where
// the test matches them, and answered with one fixed answer.
class EchoedMsgBox : public msgbox::Presenter {
public:
    explicit EchoedMsgBox(msgbox::Answer answer) : answer_(answer), previous_(msgbox::installPresenter(this)) {}
    ~EchoedMsgBox() override { msgbox::installPresenter(previous_); }
    EchoedMsgBox(const EchoedMsgBox&) = delete;
    EchoedMsgBox& operator=(const EchoedMsgBox&) = delete;
    msgbox::Answer present(const std::string& prompt, unsigned, const std::string& title) override
    {
        std::cerr << "[" << title << "] " << prompt << std::endl;
        return answer_;
    }

private:
    msgbox::Answer answer_;
    msgbox::Presenter* previous_;
};

class UsersWindowTest : public testing::Test {
protected:
    UsersWindowTest()
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // A death test's child runs this test again and ends without removing its
        // temporary folders: it makes them inside this test's folder instead.
        if (const char* previous = std::getenv("TMPDIR"))
            previousTemporaries_ = previous;
        setenv("TMPDIR", db.folder().c_str(), 1);
        setInstallationFolder(QString::fromStdString(db.folder().string()));
        unsetenv("WOOFINCH_MASTER_PASSWORD");
        unsetenv("WOOFINCH_SUPPORT_ADDRESS");
        strPasswordProtection.clear();
        intSkipProtectionPrompt = 0;
    }
    ~UsersWindowTest() override
    {
        objWoofinch.reset();
        setInstallationFolder(QString());
        if (previousTemporaries_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", previousTemporaries_.c_str(), 1);
    }

    void addUser(const std::string& key, const std::string& name, const std::string& passCode)
    {
        db.execute("INSERT INTO tblUsers (UserID, UserName, Passcode) VALUES (?, ?, ?)", {key, name, passCode});
    }
    // The installation's settings file, one "key = value" line each.
    void writeSettings(const std::string& lines)
    {
        std::ofstream(db.folder() / "woofinch.conf") << lines;
    }
    std::string passCodeOf(const std::string& key)
    {
        return db.scalar("SELECT Passcode FROM tblUsers WHERE UserID = ?", {key});
    }
    // Shows a window as the user would have it: visible, active, events handled.
    static void present(QWidget& window)
    {
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    testing_support::TempDatabase db;
    testing_support::ScriptedMsgBox boxes;

private:
    std::string previousTemporaries_;
};

}  // namespace users_testing
