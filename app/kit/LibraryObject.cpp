/*
 * Keeps std::exception from escaping the library. A throwing or empty load leaves the slot
 * unchanged, and an absent object or a throwing call yields false.
 */
#include "LibraryObject.h"

#include <exception>

namespace kit {

void loadLibraryObject(LibraryObject& slot, const LibraryFactory& newLibraryObject)
{
    try {
        if (auto object = newLibraryObject())
            slot = std::move(object);
    } catch (const std::exception&) {
    }
}

bool callLibrary(const LibraryObject& object, const std::function<bool(kennel::Woofinch&)>& member)
{
    try {
        return object && member(*object);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace kit
