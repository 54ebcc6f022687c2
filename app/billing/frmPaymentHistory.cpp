/*
 * Builds the payment-history review window. The ReviewWindow base supplies the title, heading,
 * chosen-client labels and report, while this file sets the list's five columns, creates the
 * library object and fills the list with every client as the window loads.
 */
#include "app/billing/frmPaymentHistory.h"

#include "app/kit/Hourglass.h"
#include "app/kit/ListRows.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/ReportList.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCatalog.h"
#include "app/shell/modGlobal.h"

namespace {

// The three chosen-client labels the base shows, each with its width in twips.
constexpr billing::ChosenLabel kLabels[] = {
    {"Client ID", 1500},
    {"Client", 3500},
    {"Address", 2500},
};

}  // namespace

frmPaymentHistory::frmPaymentHistory(LibraryFactory newLibraryObject, QWidget* parent)
    : billing::ReviewWindow(QStringLiteral(".2   Payment History"), QStringLiteral("Review  Client  Payment  History"),
                            kLabels, reports::ReportId::rptPaymentHistory, parent),
      lvClients(list())
{
    // Five columns, in the order of the fields FillList copies into each row.
    lvClients->setColumns({
        {QStringLiteral("Client No."), 1500},
        {QStringLiteral("Client"), 3500},
        {QStringLiteral("Address"), 2500},
        {QStringLiteral("City"), 2000},
        {QStringLiteral("State/Prov"), 1500, Qt::AlignHCenter},
    });
    lvClients->setFixedSize(kit::twipsToPixels(11415), kit::twipsToPixels(3615));

    // FillList reads through objWoofinch, so the object is created before readAtLoad is handed the
    // fill.
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    kit::readAtLoad(objWoofinch, [this] { return FillList(); });
}

bool frmPaymentHistory::FillList()
{
    kit::showHourglass();
    try {
        // A missing library object and a thrown exception both leave rsShared null, which makes
        // FillList return false.
        rsShared = objWoofinch ? objWoofinch->LoadClients() : nullptr;
    } catch (const std::exception&) {
        rsShared = nullptr;
    }
    const bool read = rsShared != nullptr;
    if (read) {
        static constexpr const char* kFields[] = {"CustID", "FullName", "Add1", "City", "State"};
        kit::addRows(*lvClients, *rsShared, kFields);
    }
    // The shared recordset is closed on both paths, read or not.
    CloseRecordset();
    kit::showDefaultPointer();
    return read;
}

namespace {

// Registers the window class under its name during static initialisation; the flag itself is never
// read.
[[maybe_unused]] const bool registered = kit::registerWindow<frmPaymentHistory>(QStringLiteral("frmPaymentHistory"));

}  // namespace
