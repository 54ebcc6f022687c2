#pragma once
// A stored amount as a list cell shows it: the money format "####0.#0", and an
// empty cell for Null (or anything that is not a number).
//
//     kit::moneyCell(record.Field("BalDue"))   // "108.85"

#include "platform/ado/variant.h"

#include <QString>

namespace kit {

QString moneyCell(const ado::Variant& value);

}  // namespace kit
