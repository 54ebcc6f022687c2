#pragma once
// The library object of the boarding windows: the new one each window's load
// makes, and the calls the windows make on it.

#include "library/Woofinch.h"

#include <functional>
#include <memory>

namespace boarding {

// Makes the library object that a window's load stores in objWoofinch (null: none made).
using LibraryFactory = std::function<std::unique_ptr<kennel::Woofinch>()>;

// Stores a new library object in objWoofinch. When no new object can be made,
// the one before stays.
void loadLibraryObject(const LibraryFactory& newLibraryObject);

// Runs a member on objWoofinch. A call that fails counts as false, and so does
// having no object to call.
bool callLibrary(const std::function<bool(kennel::Woofinch&)>& member);

}  // namespace boarding
