#pragma once
// What the grooming window tests share: the windows in an MDI area over a fresh
// database holding three clients, two of them named alike.

#include "app/grooming/GroomingEditor.h"
#include "tests/app/kit/WindowTesting.h"

#include <string>

class QPushButton;

namespace grooming_testing {

// Entries of the client list, sorted by name: "Brown, Bob" (C-3), then the two
// clients named "Smith, Anna" in the library's order (C-1, C-2).
inline constexpr int kBobEntry = 0;
inline constexpr int kFirstAnnaEntry = 1;
inline constexpr int kSecondAnnaEntry = 2;

// The editor's boxes that the amount tests type into and read.
inline constexpr int kBrushBath = 2;
inline constexpr int kHotOil = 5;
inline constexpr int kSubTotal = 17;
inline constexpr int kTotal = 18;
inline constexpr int kGroomer = 28;

class GroomingWindowTest : public window_testing::WindowTest {
protected:
    void SetUp() override;

    // Opens the window as the main window's command does, over the test's database;
    // null when its load could not read the records.
    template <class W>
    W* open()
    {
        W* window = WindowTest::open<W>();
        editor_ = window ? window->editor() : nullptr;
        return window;
    }

    // Every field that the checks ask for: the first "Smith, Anna", "Rex", Time In
    // 8:45 PM, groomer "Kim", fees 20 (Brush / Bath) and 5 (Hot Oil).
    void fillValidAppointment();

    grooming::GroomingEditor& editor() const { return *editor_; }
    std::string stored(const std::string& key, const std::string& column);

private:
    grooming::GroomingEditor* editor_ = nullptr;
};

// The two windows, each with the appointment G-9 of Bob (Brush / Bath 20, Hot
// Oil 5) before it: the add window stores it anew, the update window has its
// row copied into the editor.
enum class Form { Add, Update };

class GroomingFormsTest : public GroomingWindowTest {
protected:
    // Closes every window, leaves G-9 the only appointment stored and opens
    // the window of form, ready to save.
    void start(Form form);
    void save();
    void closeAll();
    // The appointment that a save through the window of form writes.
    std::string savedKey(Form form);

private:
    QPushButton* save_ = nullptr;
};

}  // namespace grooming_testing
