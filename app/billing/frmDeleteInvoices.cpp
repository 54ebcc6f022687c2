/*
 * Describes the invoices to DeleteReviewWindow and registers the window by its class name. The
 * window keeps a reference to kInvoices, which lives for the whole program. With amountAsMoney
 * false, InvTotal shows as stored, and a delete goes through DeleteInvoice.
 */
#include "app/billing/frmDeleteInvoices.h"

#include "app/kit/WindowCatalog.h"

namespace {

// The five fields must follow the list's columns: number, client, name, date, amount.
const billing::ReviewedRecords kInvoices{
    .ownText = ".2   Delete Invoices",
    .heading = "Review / Print / Delete Invoice Records",
    .recordHeader = "Invoice",
    .numberCaption = "Invoice No.",
    .load = &kennel::Woofinch::LoadInvoices,
    .fields = {"InvoiceID", "ClientID", "Client", "InvDate", "InvTotal"},
    .amountAsMoney = false,
    .remove = &kennel::Woofinch::DeleteInvoice,
    .report = reports::ReportId::rptInvoice,
    .deletedText = "Invoice Record Deleted! ",
    .anotherQuestion = "Do you want to delete another Invoice record? ",
    .emptyListText = "No more Invoice records exist! ",
    .notDeletedText = "Invoice Record was NOT Deleted! ",
};

}  // namespace

// lvInvoices is the same list the base class built.
frmDeleteInvoices::frmDeleteInvoices(LibraryFactory newLibraryObject, QWidget* parent)
    : billing::DeleteReviewWindow(kInvoices, newLibraryObject, parent), lvInvoices(list())
{
}

namespace {

// Registration runs during static initialization, before any window is asked for by name.
[[maybe_unused]] const bool registered = kit::registerWindow<frmDeleteInvoices>(QStringLiteral("frmDeleteInvoices"));

}  // namespace
