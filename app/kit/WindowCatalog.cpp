#include "WindowCatalog.h"

#include "ReadFailure.h"

#include <map>

namespace kit {
namespace {

// Filled by the windows' static initialisers, so it must exist before any of them runs.
std::map<QString, WindowOpener>& catalog()
{
    static std::map<QString, WindowOpener> openers;
    return openers;
}

}  // namespace

WindowOpener setWindowOpener(const QString& name, WindowOpener opener)
{
    WindowOpener& entry = catalog()[name];
    WindowOpener previous = entry;
    entry = opener;
    return previous;
}

bool openWindow(ChildWindows& windows, const QString& name)
{
    const auto found = catalog().find(name);
    if (found == catalog().end() || !found->second)
        return false;
    openReadable([&] { found->second(windows); });
    return true;
}

}  // namespace kit
