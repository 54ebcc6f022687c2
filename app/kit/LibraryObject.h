#pragma once
// The library object a window works through: the new one each window's load
// makes, and the calls the window makes on it. The window names the slot that
// holds the object (the program's objWoofinch):
//
//     kit::loadLibraryObject(objWoofinch, newLibraryObject);
//     const bool saved = kit::callLibrary(objWoofinch, [&](kennel::Woofinch& library) {
//         return library.AddBooking(...);
//     });

#include "library/Woofinch.h"

#include <functional>
#include <memory>

namespace kit {

using LibraryObject = std::unique_ptr<kennel::Woofinch>;

// Makes the library object that a window's load stores (null: none made).
using LibraryFactory = std::function<LibraryObject()>;

// Stores a new library object in the slot. When no new object can be made, the
// one before stays.
void loadLibraryObject(LibraryObject& slot, const LibraryFactory& newLibraryObject);

// Runs a member on the object. A call that fails counts as false, and so does
// having no object to call.
bool callLibrary(const LibraryObject& object, const std::function<bool(kennel::Woofinch&)>& member);

}  // namespace kit
