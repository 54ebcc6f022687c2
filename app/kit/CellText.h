#pragma once
// A record's value as a list cell or list entry shows it: Null as empty text,
// a date in the system's short date form (with the time when it is not midnight),
// a number in the system's decimal form without grouping, text as it is.

#include "platform/ado/variant.h"

#include <QString>

namespace kit {

QString cellText(const ado::Variant& value);

}  // namespace kit
