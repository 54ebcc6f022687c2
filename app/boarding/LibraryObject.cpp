/*
 * Guards the shared objWoofinch: a factory or member that throws a std::exception leaves the
 * stored object unchanged or yields false instead of propagating.
 */
#include "app/boarding/LibraryObject.h"

#include "app/shell/modGlobal.h"

#include <exception>

namespace boarding {

void loadLibraryObject(const LibraryFactory& newLibraryObject)
{
    try {
        if (auto object = newLibraryObject())
            objWoofinch = std::move(object);
    } catch (const std::exception&) {
    }
}

bool callLibrary(const std::function<bool(kennel::Woofinch&)>& member)
{
    try {
        return objWoofinch && member(*objWoofinch);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace boarding
