/*
 * Describes payment receipts to DeleteReviewWindow and registers the window by its class name. The
 * window keeps a reference to kPayments, which lives for the whole program. With amountAsMoney
 * true, the Payment column shows in the money format, and Review opens the receipt report.
 */
#include "app/billing/frmDeletePayments.h"

#include "app/kit/WindowCatalog.h"

namespace {

// The five fields must follow the list's columns: receipt, client, name, date, amount.
const billing::ReviewedRecords kPayments{
    .ownText = ".2   Delete Payments",
    .heading = "Review / Print / Delete Payment Records",
    .recordHeader = "Payment",
    .numberCaption = "Payment No.",
    .load = &kennel::Woofinch::LoadPayments,
    .fields = {"ReceiptID", "CustID", "Client", "PayDate", "Payment"},
    .amountAsMoney = true,
    .remove = &kennel::Woofinch::DeletePayment,
    .report = reports::ReportId::rptReceipt,
    .deletedText = "Payment Record Deleted! ",
    .anotherQuestion = "Do you want to delete another Payment record? ",
    .emptyListText = "No more Payment records exist! ",
    .notDeletedText = "Payment Record was NOT Deleted! ",
};

}  // namespace

// lvPayments is the same list the base class built.
frmDeletePayments::frmDeletePayments(LibraryFactory newLibraryObject, QWidget* parent)
    : billing::DeleteReviewWindow(kPayments, newLibraryObject, parent), lvPayments(list())
{
}

namespace {

// Registration runs during static initialization.
[[maybe_unused]] const bool registered = kit::registerWindow<frmDeletePayments>(QStringLiteral("frmDeletePayments"));

}  // namespace
