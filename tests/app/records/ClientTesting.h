#pragma once
// What the client window tests share: the windows in an MDI area over a fresh
// database that holds two veterinarians, stored clients, clicks in lists and
// the words of the datasheet's preview.

#include "app/kit/ChildWindows.h"
#include "app/kit/Hourglass.h"
#include "library/Woofinch.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <QMdiArea>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class QTreeWidget;

namespace client_testing {

// A stored client; every field has a value unless a test says otherwise.
struct StoredClient {
    std::string key;
    std::string last = "Smith";
    std::string first = "Anna";
    std::string add1 = "1 Elm Street";
    std::string add2 = "Flat 2";
    std::string city = "Springfield";
    std::string state = "MS";
    std::string zip = "AB1 2CD";
    std::string homePhone = "555-0101";
    std::string otherPhone = "555-0102";
    std::string email = "anna@example.com";
    std::string notes = "Prefers mornings";
    std::string dayCare = "NO";
    std::string vet = "Dr Ames";
};

// Notes whether the hourglass shows at each box, and leaves the answer to the script.
class PointerAtBoxes : public msgbox::Presenter {
public:
    explicit PointerAtBoxes(msgbox::Presenter& script) : script_(script), previous_(msgbox::installPresenter(this)) {}
    ~PointerAtBoxes() override { msgbox::installPresenter(previous_); }
    PointerAtBoxes(const PointerAtBoxes&) = delete;
    PointerAtBoxes& operator=(const PointerAtBoxes&) = delete;

    msgbox::Answer present(const std::string& prompt, unsigned style, const std::string& title) override
    {
        hourglass.push_back(kit::hourglassShowing());
        return script_.present(prompt, style, title);
    }

    std::vector<bool> hourglass;

private:
    msgbox::Presenter& script_;
    msgbox::Presenter* previous_;
};

class ClientWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the window as the main window's command does, over the test's database.
    template <class W>
    W* open()
    {
        return windows.show<W>([this] { return libraryObject(); });
    }
    template <class W>
    bool isOpen()
    {
        settle();
        return windows.find<W>() != nullptr;
    }
    std::unique_ptr<kennel::Woofinch> libraryObject() const;

    void insertClient(const StoredClient& client);
    // A stored column of a client, as text.
    std::string stored(const std::string& key, const std::string& column);
    std::string errorLog() const;

    // The texts of one column, top to bottom.
    static QStringList columnTexts(const QTreeWidget* list, int column);
    // A left click on the row with the key, as the user clicks it.
    static void clickRow(QTreeWidget* list, const QString& key);
    // A click on a column header.
    static void clickHeader(QTreeWidget* list, int column);

    // The words of the datasheet's preview; empty when none shows. previews:
    // how many previews show.
    QString datasheetWords(int* previews = nullptr);

    // Runs deferred deletions, as the event loop would.
    static void settle();

    testing_support::TempDatabase database;
    testing_support::ScriptedMsgBox boxes;
    QMdiArea area;
    kit::ChildWindows windows{&area};
};

}  // namespace client_testing
