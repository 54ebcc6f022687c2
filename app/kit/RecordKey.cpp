/*
 * Builds a new record key: calls the library's allocator member, reads the highest number, and
 * returns the prefix with that number plus one; any failure gives no key.
 */
#include "RecordKey.h"

#include <cstdint>
#include <exception>
#include <limits>

namespace kit {

std::optional<QString> newRecordKey(const QString& prefix, const LibraryObject& library, KeyAllocator allocator,
                                    const char* column)
{
    if (!library)
        return std::nullopt;
    try {
        const ado::RecordsetPtr highest = ((*library).*allocator)();
        if (!highest || highest->Eof())
            return std::nullopt;
        const ado::Variant& field = highest->Field(column);
        const std::int64_t number = field.isNull() ? 0 : field.toInt();
        // Keeps number plus one within 32-bit range; 41 gives "C-42".
        if (number < 0 || number >= std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return prefix + QString::number(number + 1);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace kit
