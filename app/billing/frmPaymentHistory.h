#pragma once
// frmPaymentHistory: every client in a list; Review previews the chosen
// client's payment history.

#include "app/billing/ReviewWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/shell/modGlobal.h"

class frmPaymentHistory : public billing::ReviewWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmPaymentHistory(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    kit::ReportList* const lvClients;

private:
    // False when the clients could not be read.
    bool FillList();
};
