// Identifier allocators: one row, one column, the number the next key follows.
// The number is the highest counter the table has ever given, not the highest
// left, so a deleted record's key is never issued again. Null while the table
// has never held a row.

#include "library/Woofinch.h"

namespace kennel {
namespace {

// The engine's sequence table matches names by case: tables are named here as
// they were created. Naming the table itself keeps a missing table an error.
std::string allocatorStatement(const std::string& table, const std::string& column)
{
    return "SELECT (SELECT seq FROM sqlite_sequence WHERE name = ?) AS " + column +
           " FROM (SELECT MAX(ID) FROM " + table + ")";
}

}  // namespace

RecordsetPtr Woofinch::FetchInventoryID()
{
    return readFrame(Handling::BoxOnly, {"FetchInventoryID"},
                     allocatorStatement("tblInventory", "NewInventoryID"), {"tblInventory"});
}

RecordsetPtr Woofinch::FetchVendorID()
{
    return readFrame(Handling::BoxOnly, {"FetchVendorID"},
                     allocatorStatement("tblVendor", "NewVendorID"), {"tblVendor"});
}

RecordsetPtr Woofinch::GetNewBookingID()
{
    return readFrame(Handling::BoxOnly, {"GetNewBookingID"},
                     allocatorStatement("tblBookings", "NewBookingID"), {"tblBookings"});
}

RecordsetPtr Woofinch::FetchNewGroomID()
{
    return readFrame(Handling::BoxOnly, {"FetchNewGroomID"},
                     allocatorStatement("tblGrooming", "NewGroomID"), {"tblGrooming"});
}

RecordsetPtr Woofinch::FetchNewUserID()
{
    return readFrame(Handling::BoxOnly, {"FetchNewUserID"},
                     allocatorStatement("tblUsers", "NewUserID"), {"tblUsers"});
}

RecordsetPtr Woofinch::GetNewClientID()
{
    return readFrame(Handling::BoxOnly, {"GetNewClientID"},
                     allocatorStatement("tblClients", "NewClientID"), {"tblClients"});
}

RecordsetPtr Woofinch::GetNewVetID()
{
    return readFrame(Handling::BoxOnly, {"GetNewVetID"},
                     allocatorStatement("tblVets", "NewVetID"), {"tblVets"});
}

RecordsetPtr Woofinch::GetNewInvoiceID()
{
    return readFrame(Handling::BoxOnly, {"GetNewInvoiceID"},
                     allocatorStatement("tblInvoices", "NewInvoiceID"), {"tblInvoices"});
}

RecordsetPtr Woofinch::GetNewReceiptID()
{
    return readFrame(Handling::BoxOnly, {"GetNewReceiptID"},
                     allocatorStatement("tblreceipts", "NewReceiptID"), {"tblreceipts"});
}

}  // namespace kennel
