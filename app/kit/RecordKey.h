#pragma once
// A new record's key: its prefix ("B-", "C-", "V-", "VS-", "G-", "P-", "WFU-")
// and one more than the highest number the library's allocator has given. When
// the allocator fails there is no key, and the save stops with the window's own
// failure message: a key the allocator did not give could repeat another's.
//
//     const std::optional<QString> key =
//         kit::newRecordKey(QStringLiteral("C-"), objWoofinch, &kennel::Woofinch::GetNewClientID, "NewClientID");
//     if (!key) { showNotSaved(); return; }

#include "LibraryObject.h"

#include <QString>

#include <optional>

namespace kit {

// The allocator member of the library object, answering one row with the highest number.
using KeyAllocator = ado::RecordsetPtr (kennel::Woofinch::*)();

// The prefix and the allocated number plus one (1 when the table never had a
// row); none without a library object, a recordset, a row, a readable number, or
// with a number out of range.
std::optional<QString> newRecordKey(const QString& prefix, const LibraryObject& library, KeyAllocator allocator,
                                    const char* column);

}  // namespace kit
