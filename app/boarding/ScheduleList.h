#pragma once
// The eleven columns of a list of reservations by arrival, which the advance
// bookings and the arrivals windows show: the key, the client, arrival and
// departure dates and times, the pet, its breed, gender and type, the run/cage.

#include "platform/ado/recordset.h"

#include <QString>

namespace kit {
class ReportList;
}

namespace boarding {

// The columns that the windows read back.
enum ScheduleColumn : int { schedKey = 0, schedClient = 1, schedArriveOn = 2, schedArriveTime = 3, schedPetName = 6 };

// Sets the headers and widths (twips); the key column is left-aligned, the others centred.
void setScheduleColumns(kit::ReportList& list, const QString& keyHeader, int keyWidth, int clientWidth);

// Appends a row for each record of a load, in its order: every cell the field's
// default text, a date with its time of day only when it carries one.
void addScheduleRows(kit::ReportList& list, ado::Recordset& records);

}  // namespace boarding
