/*
 * Builds the invoice window's client list and fills it from a recordset. kFields names the fifteen
 * record fields in the order of the headings set in the constructor. kMoneyColumns gives the
 * positions that RecordFields::texts shows as money. Both arrays and the headings must stay in
 * step with InvoiceClientColumn, which frmInvoice uses to read the cells back.
 */
#include "app/billing/InvoiceClientList.h"

#include "app/kit/ListRows.h"

namespace billing {
namespace {

// The fields shown, in column order.
constexpr const char* kFields[] = {
    "CustID", "FullName", "Add1", "Add2", "City", "State", "Zip", "BalDue",
    "SmallDogFee", "MediumDogFee", "LargeDogFee", "CatFee", "Notes", "XtraSng2", "XtraText1",
};
// The columns that show money.
constexpr int kMoneyColumns[] = {7, 8, 9, 10, 11, 13};

// Positions 7 to 11 and 13 are the balance, the four pet fees and the day care fee; the notes (12)
// and the DayCare flag (14) stay as stored.
QStringList cellsOf(const kit::RecordFields& record)
{
    return record.texts(kMoneyColumns);
}

}  // namespace

InvoiceClientList::InvoiceClientList(QWidget* parent) : kit::ReportList(parent)
{
    const Qt::Alignment centre = Qt::AlignHCenter;
    const Qt::Alignment right = Qt::AlignRight;
    // Widths are in twips, in the same order as kFields.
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
    // Clicking a heading sorts the rows by that column.
    sortOnHeaderClick();
}

void InvoiceClientList::addClients(ado::Recordset& records)
{
    kit::addRows(*this, records, kFields, cellsOf);
}

}  // namespace billing
