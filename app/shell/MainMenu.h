#pragma once
// The main window's menu bar as data: the menus from left to right, their items
// in order, and what each item does. frmMain makes one action of each item.

#include "app/reports/ReportDefinitions.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mainmenu {

// A record probe (a RefreshFiles code) and the warning shown when it finds no
// row. A dated warning reads: warning, yesterday's date, warningEnd.
struct Probe {
    std::uint8_t code = 0;  // 0: no probe
    const char* warning = nullptr;
    const char* warningEnd = nullptr;
};

enum class Action {
    OpenWindow,        // the child window named by window
    OpenListReport,    // report, released before it opens again
    OpenArrivals,      // report, whose instance is kept and shown again
    Exit,
    Cascade,
    TileVertically,
    TileHorizontally,
    ArrangeIcons,
    ShowHelp,
    VisitHomePage,
    ShowAbout,
};

struct Item {
    const char* name;  // the action's object name, "mnuFileAddBooking"
    const char* caption;
    Action action;
    std::array<Probe, 2> probes{};  // run in order; the first that finds nothing ends the command
    const char* window = nullptr;
    reports::ReportId report{};
    bool hidden = false;  // hidden and disabled, for good
};

struct Menu {
    const char* name;
    const char* caption;
    bool separated;  // a separator line between each two neighbouring items
    std::vector<Item> items;
    bool listsWindows = false;  // the open child windows follow the items
};

// The menu bar, from left to right.
const std::vector<Menu>& menuBar();

}  // namespace mainmenu
