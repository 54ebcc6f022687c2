#include "app/billing/InvoiceClientList.h"

#include "app/kit/ListRows.h"
#include "app/kit/MoneyCell.h"

namespace billing {
namespace {

struct Cell {
    const char* field;
    bool money;
};

// The fields shown, in column order.
constexpr Cell kCells[] = {
    {"CustID", false},      {"FullName", false},     {"Add1", false},          {"Add2", false},
    {"City", false},        {"State", false},        {"Zip", false},           {"BalDue", true},
    {"SmallDogFee", true},  {"MediumDogFee", true},  {"LargeDogFee", true},    {"CatFee", true},
    {"Notes", false},       {"XtraSng2", true},      {"XtraText1", false},
};

QStringList cellsOf(const ado::Recordset& record)
{
    QStringList cells;
    cells.reserve(std::size(kCells));
    for (const Cell& cell : kCells) {
        if (!cell.money)
            cells.append(kit::fieldText(record, cell.field));
        else
            cells.append(record.hasField(cell.field) ? kit::moneyCell(record.Field(cell.field)) : QString());
    }
    return cells;
}

}  // namespace

InvoiceClientList::InvoiceClientList(QWidget* parent) : kit::ReportList(parent)
{
    const Qt::Alignment centre = Qt::AlignHCenter;
    const Qt::Alignment right = Qt::AlignRight;
    setColumns({
        {QStringLiteral("Account No."), 1440},
        {QStringLiteral("Client"), 3000, centre},
        {QStringLiteral("Address"), 2500, centre},
        {QStringLiteral("Address"), 2000, centre},
        {QStringLiteral("City"), 2500, centre},
        {QStringLiteral("State"), 800, centre},
        {QStringLiteral("Zip Code"), 1200},
        {QStringLiteral("Balance"), 1200, right},
        {QStringLiteral("SmallDog Fee"), 1000, right},
        {QStringLiteral("Medium Dog Fee"), 1440, right},
        {QStringLiteral("Large Dog Fee"), 1440, right},
        {QStringLiteral("Cat Fee"), 1000, right},
        {QStringLiteral("Notes"), 1440},
        {QStringLiteral("Day Care Fee"), 1440, right},
        {QStringLiteral("DayCare"), 1000, centre},
    });
    sortOnHeaderClick();
}

void InvoiceClientList::addClients(ado::Recordset& records)
{
    kit::addRows(*this, records, cellsOf);
}

}  // namespace billing
