#pragma once
// What every window test shares: the windows open in a shown MDI area over a
// fresh database in a temp folder, every message box is scripted, and the
// program's globals point at that folder until the test ends.

#include "app/kit/ChildWindows.h"
#include "app/kit/ReadFailure.h"
#include "app/reports/ReportDefinitions.h"
#include "library/Woofinch.h"
#include "tests/app/kit/ListTesting.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <QMdiArea>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace window_testing {

// The scripted boxes, each also noting whether the hourglass showed over it.
class Boxes : public testing_support::ScriptedMsgBox {
public:
    msgbox::Answer present(const std::string& prompt, unsigned style, const std::string& title) override;
    std::vector<bool> hourglass;
};

// A client (C-1 "Smith, Jane"), a veterinarian and her reservation B-1, arrived
// yesterday and not departed: what the reservation windows open on.
void addOneOpenReservation(testing_support::TempDatabase& database);

class WindowTest : public ::testing::Test, protected list_testing::ListActions {
protected:
    // The installation folder is the database's; the company is "Happy Tails Kennel".
    void SetUp() override;
    // Closes every window, drops the reports and puts the globals and the pointer back.
    void TearDown() override;

    // Opens the window as the main window's command does, over the test's database;
    // null when its load could not read the records (the box says so).
    template <class W>
    W* open()
    {
        W* window = nullptr;
        kit::openReadable([&] { window = windows.show<W>([this] { return libraryObject(); }); });
        return window;
    }
    template <class W>
    bool isOpen()
    {
        settle();
        return windows.find<W>() != nullptr;
    }
    // A library object over the test's installation folder.
    std::unique_ptr<kennel::Woofinch> libraryObject() const;

    // The words of a report's preview; empty when it shows none. previews: how many show.
    QString previewWords(reports::ReportId id, int* previews = nullptr);

    // Runs deferred deletions, as the event loop would.
    static void settle();

    testing_support::TempDatabase database;
    Boxes boxes;
    QMdiArea area;
    kit::ChildWindows windows{&area};
};

}  // namespace window_testing
