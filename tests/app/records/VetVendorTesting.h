#pragma once
// What the veterinarian and vendor window tests share: a fresh database, the
// scripted message boxes (which also note the pointer at each box), an MDI
// area to open the windows in, stored rows, and clicks and keys in a list.

#include "app/kit/ChildWindows.h"
#include "library/Woofinch.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <QMdiArea>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class QTreeWidget;

namespace records_testing {

inline constexpr unsigned kCritical = msgbox::vbCritical + msgbox::vbOKOnly;
inline constexpr unsigned kExclamation = msgbox::vbExclamation + msgbox::vbOKOnly;
inline constexpr unsigned kQuestion = msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2;
inline constexpr const char* kTitle = "Woofinch";

// The scripted boxes, each also noting whether the hourglass showed over it.
class Boxes : public testing_support::ScriptedMsgBox {
public:
    msgbox::Answer present(const std::string& prompt, unsigned style, const std::string& title) override;
    std::vector<bool> hourglass;
};

// A stored veterinarian; every field has a value unless a test says otherwise.
struct StoredVet {
    std::string key;
    std::string name = "Dr Ames";
    std::string clinic = "Ames Clinic";
    std::string add1 = "1 Elm St";
    std::string add2 = "Suite 2";
    std::string city = "Springfield";
    std::string state = "IL";
    std::string zip = "62701";
    std::string office = "555-0101";
    std::string other = "555-0102";
    std::string email = "ames@vet.com";
    std::string notes = "Open late";
};

// A stored vendor, likewise.
struct StoredVendor {
    std::string key;
    std::string name = "Kibble Co";
    std::string add1 = "5 Mill Rd";
    std::string add2 = "Unit 4";
    std::string city = "Leeds";
    std::string state = "WY";
    std::string zip = "LS1 4AB";
    std::string country = "UK";
    std::string phone1 = "0113 111";
    std::string phone2 = "0113 222";
    std::string fax = "0113 333";
    std::string email = "sales@kibble.co";
    std::string web = "www.kibble.co";
    std::string contact = "Ann Lee";
    std::string notes = "Delivers Mondays";
};

class RecordWindowTest : public ::testing::Test {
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

    void insertVet(const StoredVet& vet);
    void insertVendor(const StoredVendor& vendor);
    // A stored column of a row, as text.
    std::string stored(const std::string& table, const std::string& keyColumn, const std::string& key,
                       const std::string& column);

    // The last box shown was prompt with style and title.
    void expectLastBox(const std::string& prompt, unsigned style, const std::string& title = kTitle);

    // Runs deferred deletions, as the event loop would.
    static void settle();
    // The texts of one column, top to bottom.
    static QStringList columnTexts(const QTreeWidget* list, int column);
    // A left click on the row with the key, as the user clicks it.
    static void clickRow(QTreeWidget* list, const QString& key);
    // A click on a column header.
    static void clickHeader(QTreeWidget* list, int column);

    testing_support::TempDatabase database;
    Boxes boxes;
    QMdiArea area;
    kit::ChildWindows windows{&area};
};

}  // namespace records_testing
