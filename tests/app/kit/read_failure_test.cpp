// A window's load reads under the hourglass; a read that gives no records stops
// the load with its cause, and the opening shows that cause in one box. A list
// read again that gives no records says why, and its window closes.

#include "app/kit/Hourglass.h"
#include "app/kit/ReadFailure.h"
#include "platform/settings.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// What a window's load holds when it reads.
enum class Library { OverTheDatabase, OverAFolderWithout, None };

// One case: a library setup, a read run inside readAtLoad, and the ReadFailure message expected,
// if any.
struct Read {
    const char* what;
    Library library;
    std::function<bool(kennel::Woofinch*)> read;
    std::string cause;  // empty: the load goes on
};

}  // namespace

TEST(ReadAtLoad, AReadThatGivesNoRecordsStopsTheLoadWithItsCause)
{
    testing_support::TempDatabase database;
    testing_support::TempFolder empty;
    // Cover a read that finds records, a read that touches nothing, a library over an empty
    // folder, a missing library and a read that throws.
    const Read reads[] = {
        {"records", Library::OverTheDatabase,
         [](kennel::Woofinch* library) { return library->LoadVetNames() != nullptr; }, ""},
        {"none at all", Library::OverTheDatabase, [](kennel::Woofinch*) { return true; }, ""},
        {"a failed read", Library::OverAFolderWithout,
         [](kennel::Woofinch* library) { return library->LoadClients() != nullptr; },
         "Could not find file '" + settings::databaseFile(empty.path()).string() + "'."},
        {"no library object", Library::None, [](kennel::Woofinch*) { return false; },
         "The library object is missing."},
        {"a read that throws", Library::OverTheDatabase,
         [](kennel::Woofinch*) -> bool { throw std::runtime_error("Out of memory"); }, "Out of memory"},
    };
    // Each case gets a fresh library so one case's failure cannot carry into the next.
    for (const Read& r : reads) {
        SCOPED_TRACE(r.what);
        // Left empty for Library::None, so readAtLoad sees no library object at all.
        kit::LibraryObject library;
        if (r.library != Library::None)
            library = std::make_unique<kennel::Woofinch>(r.library == Library::OverTheDatabase ? database.folder()
                                                                                               : empty.path());
        bool hourglassDuringRead = false;
        std::string cause;
        try {
            // The read records whether the hourglass shows while it runs, so the check does not
            // rely on the outcome.
            kit::readAtLoad(library, [&] {
                hourglassDuringRead = kit::hourglassShowing();
                return r.read(library.get());
            });
        } catch (const kit::ReadFailure& failure) {
            cause = failure.what();
            // A ReadFailure always carries a cause; an empty one would be indistinguishable from
            // success here.
            EXPECT_FALSE(cause.empty());
        }
        // An exception other than ReadFailure from the read reaches the test as its message, here
        // "Out of memory".
        EXPECT_EQ(cause, r.cause);
        EXPECT_TRUE(hourglassDuringRead);
        // The hourglass is gone after readAtLoad returns, whether it threw or not.
        EXPECT_FALSE(kit::hourglassShowing());
    }
}

TEST(OpenReadable, ALoadThatCannotReadShowsItsCauseInOneBoxOverTheDefaultPointer)
{
    testing_support::ScriptedMsgBox boxes;
    boxes.answerDefault();
    // Held through the call, yet openReadable must still take the hourglass down before the box
    // appears.
    const kit::Hourglass busy;

    EXPECT_FALSE(kit::openReadable([] { throw kit::ReadFailure("The database is damaged."); }));

    // The cause appears once, inside the general message, not in a second box.
    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, "The records could not be read, so nothing was opened.\r\n\r\n"
                                   "The database is damaged.");
    EXPECT_EQ(boxes.last().style, static_cast<unsigned>(msgbox::vbExclamation));
    EXPECT_EQ(boxes.last().title, msgbox::kApplicationTitle);
    EXPECT_FALSE(kit::hourglassShowing());
    // A load that throws nothing opens and shows no further box.
    EXPECT_TRUE(kit::openReadable([] {}));
    EXPECT_EQ(boxes.shown().size(), 1U);
}

TEST(ReadAtReload, AReloadThatCannotReadSaysWhyAndClosesTheWindowOneThatFindsNothingKeepsItOpen)
{
    testing_support::ScriptedMsgBox boxes;
    testing_support::TempDatabase database;
    testing_support::TempFolder empty;
    QWidget window;
    window.show();

    kit::LibraryObject library = std::make_unique<kennel::Woofinch>(database.folder());
    // A reread that returns records keeps the window open without any box.
    EXPECT_TRUE(kit::readAtReload(window, library, [&] { return library->LoadClients() != nullptr; }));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(window.isVisible());

    // Replaces the library with one over a folder without the database file, so the next reread
    // fails.
    library = std::make_unique<kennel::Woofinch>(empty.path());
    // Answers the one box the failing reread shows.
    boxes.answerDefault();
    EXPECT_FALSE(kit::readAtReload(window, library, [&] { return library->LoadClients() != nullptr; }));
    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, "The change was stored, but the records could not be read again, so the window closes.\r\n\r\nCould not find file '" +
                                       settings::databaseFile(empty.path()).string() + "'.");
    EXPECT_EQ(boxes.last().style, static_cast<unsigned>(msgbox::vbExclamation));
    // The failing reread hides the window and leaves no hourglass showing.
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(kit::hourglassShowing());
}
