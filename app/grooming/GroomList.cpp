/*
 * Shows grooming records in a report list, with one column for every field in kFields except the
 * last. Each row's cells are built from a record: Date In as a short date, the fee columns as
 * money, and the rest as plain text. Alongside the cells, the Date In date and the client's key
 * are kept under Qt::UserRole on the Date In and Customer cells. storedDate and clientKey read
 * those values back from a row.
 */
#include "app/grooming/GroomList.h"

#include "app/kit/ListRows.h"

#include <QLocale>


namespace grooming {
namespace {

constexpr int kStoredRole = Qt::UserRole;  // on the Date In cell and the client's cell

// The fields shown, in column order.
constexpr const char* kFields[] = {
    "GroomID", "Customer", "PetName", "GroomCode", "Phone1", "DateIn", "TimeIn",
    "BrushBath", "BrushOnly", "Matt", "Oil", "FaceFeetTail", "MedBath", "Flea", "Teeth", "Nails",
    "Transport", "BasicCut", "StandardCut", "ShowCut", "SpecialCut", "OtherFee",
    "Notes", "LegsScissors", "LegsDeMat", "LegsBands", "BodyBands", "BodyPoms", "BodyOther", "OtherBody",
    "FaceClean", "FaceMustache", "FaceGoatee", "FeetPretty", "FeetRound", "FeetOther", "OtherFeet",
    "Tail", "Ears", "RegBlade", "StripBlade", "TimeOut", "Groomer", "Breed", "CustID",
};

// The fields read, in column order, then the client's key, which no column shows.
constexpr int kColumns = static_cast<int>(std::size(kFields)) - 1;
// With 45 field names, kColumns is 44 and kClientKey is 44. CustID is therefore read by position
// but never given a column.
constexpr int kClientKey = kColumns;

// Only the calendar date is kept. A value that toDateTime cannot read gives nullopt, and then no
// date is stored for the row.
std::optional<QDate> dateIn(const kit::RecordFields& record)
{
    const std::optional<ado::DateTime> when = record.value(colDateIn).toDateTime();
    if (!when)
        return std::nullopt;
    return QDate(when->year(), when->month(), when->day());
}


// A Date In that is not a date falls back to its plain text rather than an empty cell. The fee
// columns are colFirstFee through colLastFee inclusive.
QStringList cellsOf(const kit::RecordFields& record)
{
    QStringList cells;
    cells.reserve(kColumns);
    for (int column = 0; column < kColumns; ++column) {
        if (column == colDateIn) {
            const std::optional<ado::DateTime> when = record.value(column).toDateTime();
            cells.append(when ? record.writer().shortDate(*when) : record.text(column));
        } else if (column >= colFirstFee && column <= colLastFee) {
            cells.append(record.money(column));
        } else {
            cells.append(record.text(column));
        }
    }
    return cells;
}

// The date is stored only when present, so storedDate returns nullopt for such a row. The client
// key is set on every row.
void keepStored(QTreeWidgetItem* row, const kit::RecordFields& record)
{
    if (const auto date = dateIn(record))
        row->setData(colDateIn, kStoredRole, *date);
    row->setData(colCustomer, kStoredRole, record.text(kClientKey));
}

}  // namespace

// Headings such as Bands and Other repeat, so columns are told apart only by position, which must
// stay aligned with kFields.
GroomList::GroomList(QWidget* parent) : kit::ReportList(parent)
{
    // The fee columns align right, several style columns are centred, and the rest take the
    // default alignment.
    const Qt::Alignment centre = Qt::AlignHCenter;
    const Qt::Alignment right = Qt::AlignRight;
    setColumns({
        {QStringLiteral("Control"), 1000},
        {QStringLiteral("Customer"), 2000},
        {QStringLiteral("Pet Name"), 1440},
        {QStringLiteral("Code"), 800},
        {QStringLiteral("Telephone"), 1200},
        {QStringLiteral("Date In"), 1440},
        {QStringLiteral("Time In"), 1200},
        {QStringLiteral("Brush/Bath"), 1200, right},
        {QStringLiteral("Brush"), 1000, right},
        {QStringLiteral("Matt"), 800, right},
        {QStringLiteral("Oil"), 800, right},
        {QStringLiteral("Face/Feet/tail"), 1440, right},
        {QStringLiteral("Med Bath"), 1200, right},
        {QStringLiteral("Flea Bath"), 1200, right},
        {QStringLiteral("Teeth"), 1000, right},
        {QStringLiteral("Nails"), 800, right},
        {QStringLiteral("Transport"), 1440, right},
        {QStringLiteral("Basic Cut"), 800, right},
        {QStringLiteral("Standard Cut"), 1440, right},
        {QStringLiteral("Show Cut"), 1440, right},
        {QStringLiteral("Special Cut"), 1440, right},
        {QStringLiteral("Other"), 800, right},
        {QStringLiteral("Notes"), 1500},
        {QStringLiteral("Scissor"), 1000, centre},
        {QStringLiteral("De-Mat"), 1000, centre},
        {QStringLiteral("Bands"), 1000, centre},
        {QStringLiteral("Bands"), 1000, centre},
        {QStringLiteral("Pom"), 1000, centre},
        {QStringLiteral("Other"), 1000, centre},
        {QStringLiteral("Other"), 1440},
        {QStringLiteral("Clean"), 1000, centre},
        {QStringLiteral("Mustache"), 1000, centre},
        {QStringLiteral("Beard"), 1000, centre},
        {QStringLiteral("Standard"), 1000, centre},
        {QStringLiteral("Round"), 1000, centre},
        {QStringLiteral("Other"), 1000, centre},
        {QStringLiteral("Other"), 1440},
        {QStringLiteral("Tail"), 1000},
        {QStringLiteral("Ears"), 1000},
        {QStringLiteral("R-Blade"), 1000, centre},
        {QStringLiteral("O-Blade"), 1000, centre},
        {QStringLiteral("Time Out"), 1200},
        {QStringLiteral("Groomer"), 1440},
        {QStringLiteral("Breed"), 1500},
    });
    setToolTip(QStringLiteral(" Click to select a record to update or delete "));
}

// Hands addRows the field names and two per-record callbacks: cellsOf builds the visible cells,
// and keepStored attaches the hidden values.
void GroomList::addGrooms(ado::Recordset& records)
{
    kit::addRows(*this, records, kFields, cellsOf, keepStored);
}

// An invalid variant means keepStored stored no date for this row, so nullopt is returned instead
// of a null QDate.
std::optional<QDate> GroomList::storedDate(const QTreeWidgetItem& row)
{
    const QVariant stored = row.data(colDateIn, kStoredRole);
    if (!stored.isValid())
        return std::nullopt;
    return stored.toDate();
}

// Reads back the key that keepStored put on the Customer cell. A row without it gives an empty
// string, because toString on an invalid QVariant returns an empty string.
QString GroomList::clientKey(const QTreeWidgetItem& row)
{
    return row.data(colCustomer, kStoredRole).toString();
}

}  // namespace grooming
