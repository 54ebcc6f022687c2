/*
 * Fills the open-reservation list from a recordset. kFields names the fields in column order,
 * cellsOf turns each record into its 35 cell texts, and keepStored hangs the arrival and departure
 * dates and the client's key on the row under Qt::UserRole. storedDate and clientKey read those
 * values back, so copying a row into the editor does not depend on how a cell's text was
 * formatted. Because the values sit on the row itself, they stay with it when sorting on a header
 * click reorders the rows.
 */
#include "app/boarding/OpenBookingList.h"

#include "app/kit/ListRows.h"


namespace boarding {
namespace {

constexpr int kStoredRole = Qt::UserRole;  // on the date cells and the client's cell

// The fields shown, in column order, then the client's key, which a row keeps.
constexpr const char* kFields[] = {
    "BookingID", "DayCare", "Client", "PetName", "DogCat", "Breed", "Sex", "Age", "Vet", "XtraText1",
    "Rabies", "Parvo", "Distemper", "Bordetella", "HeartWorm", "Fecal",
    "AgvAnimals", "AgvPeople", "Bites", "Hyper", "Shy", "Attention", "Friendly", "Seperate",
    "ArriveDate", "ArriveTime", "DepartDate", "DepartTime", "RunCage", "Medication", "Feed", "BookedBy", "Notes",
    "XtraSng2", "Departed", "CustID",
};
// kFields positions match OpenColumn, so record.value(column) reads that column's field; entry 35,
// just past colDeparted, is the client's key, read only by keepStored.
constexpr int kColumns = colDeparted + 1;
constexpr std::size_t kClientKey = kColumns;

// Drops the time of day: an arrival stored as 3 March at 14:00 keeps only 3 March.
QDate toDate(const ado::DateTime& when)
{
    return {when.year(), when.month(), when.day()};
}


QStringList cellsOf(const kit::RecordFields& record)
{
    QStringList cells;
    cells.reserve(kColumns);
    for (int column = 0; column < kColumns; ++column) {
        // A date field that holds a date becomes short date text; any other value, such as an
        // empty field, falls back to its plain text.
        if (column == colArrive || column == colDepart) {
            const ado::Variant value = record.value(column);
            cells.append(value.isDateTime() ? record.writer().shortDate(*value.toDateTime()) : record.text(column));
        } else if (column == colFee) {
            cells.append(record.money(column));
        } else {
            cells.append(record.text(column));
        }
    }
    return cells;
}

void keepStored(QTreeWidgetItem* row, const kit::RecordFields& record)
{
    for (const int column : {colArrive, colDepart}) {
        const ado::Variant value = record.value(column);
        // Only a real date is stored; otherwise the cell has no stored value and storedDate
        // returns nothing.
        if (value.isDateTime())
            row->setData(column, kStoredRole, toDate(*value.toDateTime()));
    }
    // The key is stored even when its text is empty, so clientKey always finds a value here.
    row->setData(colClient, kStoredRole, record.text(kClientKey));
}

}  // namespace

OpenBookingList::OpenBookingList(QWidget* parent) : kit::ReportList(parent)
{
    const Qt::Alignment centre = Qt::AlignHCenter;
    setColumns({
        {QStringLiteral("Control"), 1000},
        {QStringLiteral("Day Care"), 1000, centre},
        {QStringLiteral("Client"), 3000},
        {QStringLiteral("Pet Name"), 2000},
        {QStringLiteral("Type"), 1440},
        {QStringLiteral("Breed"), 1440},
        {QStringLiteral("Sex"), 800},
        {QStringLiteral("Age"), 800, centre},
        {QStringLiteral("Veterinarian"), 1440},
        {QStringLiteral("Vacs"), 800, centre},
        {QStringLiteral("Rabies"), 800, centre},
        {QStringLiteral("Parvo"), 800, centre},
        {QStringLiteral("Distemper"), 800, centre},
        {QStringLiteral("Bordetella"), 800, centre},
        {QStringLiteral("Heart Worm"), 800, centre},
        {QStringLiteral("Dewormed"), 800, centre},
        {QStringLiteral("Agressive / Animals"), 800, centre},
        {QStringLiteral("Agressive / People"), 800, centre},
        {QStringLiteral("Bites"), 800, centre},
        {QStringLiteral("Hyper"), 800, centre},
        {QStringLiteral("Shy"), 800, centre},
        {QStringLiteral("Likes Attention"), 800, centre},
        {QStringLiteral("Friendly"), 800, centre},
        {QStringLiteral("Seperate"), 800, centre},
        {QStringLiteral("Arrive"), 1440},
        {QStringLiteral("Time"), 800},
        {QStringLiteral("Depart"), 1440},
        {QStringLiteral("Time"), 800},
        {QStringLiteral("Cage"), 800},
        {QStringLiteral("Medication"), 1440},
        {QStringLiteral("Feed"), 1440},
        {QStringLiteral("By"), 1000},
        {QStringLiteral("Notes"), 1440},
        {QStringLiteral("D C Fee"), 1000, Qt::AlignRight},
        {QStringLiteral("Departed"), 800, centre},
    });
    sortOnHeaderClick();
}

void OpenBookingList::addBookings(ado::Recordset& records)
{
    kit::addRows(*this, records, kFields, cellsOf, keepStored);
}

std::optional<QDate> OpenBookingList::storedDate(const QTreeWidgetItem& row, int column)
{
    // Only colArrive and colDepart hold dates; on colClient the stored value is the client's key
    // text.
    const QVariant stored = row.data(column, kStoredRole);
    if (!stored.isValid())
        return std::nullopt;
    return stored.toDate();
}

QString OpenBookingList::clientKey(const QTreeWidgetItem& row)
{
    return row.data(colClient, kStoredRole).toString();
}

}  // namespace boarding
