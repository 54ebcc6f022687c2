#pragma once
// Records that could not be read where a command or a window's load would open
// something: one box says so, with the cause, and nothing opens. A read that
// ran and found nothing is no failure.
//
// A window's load reads through readAtLoad, which throws ReadFailure out of the
// load (the window's constructor), so the window is never made; the opening
// catches it and shows the box:
//
//     void frmAddBooking::load(...)
//     {
//         kit::readAtLoad(objWoofinch, [this] { return editor_->FillClientList(); });
//         kit::readAtLoad(objWoofinch, [this] { return editor_->FillVetList(); });
//     }
//
//     kit::openReadable([&] { windows.show<frmAddBooking>(); });
//
// A list read again after a save or a delete reads through readAtReload: when it
// cannot read, the box says so and the window closes, so it never shows an empty
// list as "no records":
//
//     clear();
//     if (!kit::readAtReload(*this, objWoofinch, [this] { return LoadVendorList(); }))
//         return;

#include "LibraryObject.h"

#include <functional>
#include <stdexcept>
#include <string>

class QWidget;

namespace kit {

// A read that gave no records; what() is the cause, in the user's words.
class ReadFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why the library gave no recordset: the cause of its last failed read (busy,
// damaged, no permission ...), or that there is no library object.
std::string readFailureCause(const kennel::Woofinch* library);

// The box: "The records could not be read, so nothing was opened.", an empty
// line and the cause.
void showReadFailure(const std::string& cause);

// One read of a window's load, under the hourglass: read() fills from the
// library and says whether the library gave its records (none at all counts).
// When it did not, or when it throws, throws ReadFailure with the cause.
void readAtLoad(const LibraryObject& library, const std::function<bool()>& read);

// A window's list read again after a save or a delete, under the hourglass, as
// readAtLoad reads it. When the records could not be read: the box "The change
// was stored, but the records could not be read again, so the window closes.",
// an empty line and the cause; then the window closes, and false.
bool readAtReload(QWidget& window, const LibraryObject& library, const std::function<bool()>& read);

// Runs an opening, the window's load included. When a load could not read its
// records no window is left and the box says why; false then.
bool openReadable(const std::function<void()>& opening);

}  // namespace kit
