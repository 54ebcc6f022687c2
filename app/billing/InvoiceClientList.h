#pragma once
// The client list of the invoice window: every client with the business
// profile's daily fees, fifteen columns, one row per client keyed by its
// account number. Amounts show in the money format, Null as an empty cell.

#include "app/kit/ReportList.h"
#include "platform/ado/recordset.h"

namespace billing {

// The columns, left to right.
enum InvoiceClientColumn : int {
    colAccount, colClient, colAdd1, colAdd2, colCity, colState, colZip, colBalance,
    colSmallDogFee, colMediumDogFee, colLargeDogFee, colCatFee, colNotes, colDayCareFee, colDayCare,
};

class InvoiceClientList : public kit::ReportList {
    Q_OBJECT
public:
    explicit InvoiceClientList(QWidget* parent = nullptr);

    // Appends a row for each record of LoadInvoiceClients, in its order.
    void addClients(ado::Recordset& records);
};

}  // namespace billing
