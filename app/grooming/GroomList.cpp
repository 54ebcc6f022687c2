#include "app/grooming/GroomList.h"

#include "app/kit/ListRows.h"
#include "app/kit/MoneyCell.h"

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
    "Tail", "Ears", "RegBlade", "StripBlade", "TimeOut", "Groomer", "Breed",
};

std::optional<QDate> dateIn(const ado::Recordset& record)
{
    if (!record.hasField("DateIn"))
        return std::nullopt;
    const std::optional<ado::DateTime> when = record.Field("DateIn").toDateTime();
    if (!when)
        return std::nullopt;
    return QDate(when->year, when->month, when->day);
}

// A fee in the money format; empty for none.
QString feeText(const ado::Recordset& record, const char* column)
{
    return record.hasField(column) ? kit::moneyCell(record.Field(column)) : QString();
}

QStringList cellsOf(const ado::Recordset& record)
{
    QStringList cells;
    cells.reserve(std::size(kFields));
    for (int column = 0; column < static_cast<int>(std::size(kFields)); ++column) {
        if (column == colDateIn) {
            const auto date = dateIn(record);
            cells.append(date ? QLocale::system().toString(*date, QLocale::ShortFormat)
                              : kit::fieldText(record, kFields[column]));
        } else if (column >= colFirstFee && column <= colLastFee) {
            cells.append(feeText(record, kFields[column]));
        } else {
            cells.append(kit::fieldText(record, kFields[column]));
        }
    }
    return cells;
}

void keepStored(QTreeWidgetItem* row, const ado::Recordset& record)
{
    if (const auto date = dateIn(record))
        row->setData(colDateIn, kStoredRole, *date);
    row->setData(colCustomer, kStoredRole, kit::fieldText(record, "CustID"));
}

}  // namespace

GroomList::GroomList(QWidget* parent) : kit::ReportList(parent)
{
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

void GroomList::addGrooms(ado::Recordset& records)
{
    kit::addRows(*this, records, cellsOf, keepStored);
}

std::optional<QDate> GroomList::storedDate(const QTreeWidgetItem& row)
{
    const QVariant stored = row.data(colDateIn, kStoredRole);
    if (!stored.isValid())
        return std::nullopt;
    return stored.toDate();
}

QString GroomList::clientKey(const QTreeWidgetItem& row)
{
    return row.data(colCustomer, kStoredRole).toString();
}

}  // namespace grooming
