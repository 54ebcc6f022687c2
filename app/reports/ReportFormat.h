#pragma once
// Display formats of report fields: the text a value prints as.
//
//   numbers  "####0.#0", "0.00", "0", "0.00;(0.00)" (a second section is the
//            negative form, printed without a minus sign); rounded half away
//            from zero on the value's decimal digits
//   dates    "M/d/yyyy", "MM/dd/yyyy", "MMMM d, yyyy" (month names of the system)
//   times    "h:mm AMPM", also on time text such as "10:30 AM"
//   none     the general form: text as stored, numbers as they are, dates and
//            times in the system's short date and long time
//
// A Null prints nothing; a value the format cannot read prints as stored.

#include "platform/ado/variant.h"

#include <QString>

namespace reports {

QString formatValue(const ado::Variant& value, const QString& format);

// The value rounded to the number of decimal places, half away from zero on
// its shortest decimal text (so 1.005 gives "1.01"), with '.' and a leading
// '-' for a negative result that is not zero.
QString decimalText(double value, int places);

}  // namespace reports
