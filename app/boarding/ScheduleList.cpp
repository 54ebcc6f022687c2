/*
 * Shapes a ReportList into the eleven-column schedule and fills it. setScheduleColumns lets each
 * window choose the key column's header and the key and client widths, and addScheduleRows writes
 * one cell per entry of fields, whose order matches the columns.
 */
#include "app/boarding/ScheduleList.h"

#include "app/kit/ListRows.h"
#include "app/kit/ReportList.h"

namespace boarding {

void setScheduleColumns(kit::ReportList& list, const QString& keyHeader, int keyWidth, int clientWidth)
{
    const Qt::Alignment centre = Qt::AlignHCenter;
    // The key column is given no alignment, so it stays left-aligned while every other column is
    // centred.
    list.setColumns({
        {keyHeader, keyWidth},
        {QStringLiteral("Client"), clientWidth, centre},
        {QStringLiteral("Arrive On"), 1500, centre},
        {QStringLiteral("Time"), 1200, centre},
        {QStringLiteral("Depart On"), 1500, centre},
        {QStringLiteral("Time"), 1200, centre},
        {QStringLiteral("Pet Name"), 1800, centre},
        {QStringLiteral("Breed"), 1440, centre},
        {QStringLiteral("Gender"), 1000, centre},
        {QStringLiteral("Type"), 1000, centre},
        {QStringLiteral("Run/Cage"), 1200, centre},
    });
}

void addScheduleRows(kit::ReportList& list, ado::Recordset& records)
{
    static const char* const fields[] = {"BookingID", "Client",  "ArriveDate", "ArriveTime", "DepartDate", "DepartTime",
                                         "PetName",   "Breed",   "Sex",        "DogCat",     "RunCage"};
    kit::addRows(list, records, fields, [](const kit::RecordFields& record) {
        QStringList cells;
        // Cells are read by index into fields, so moving a field within fields moves its column
        // too.
        for (std::size_t field = 0; field < std::size(fields); ++field)
            cells.append(record.text(field));
        return cells;
    });
}

}  // namespace boarding
