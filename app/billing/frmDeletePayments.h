#pragma once
// frmDeletePayments: every payment receipt, to preview again or delete.

#include "app/billing/DeleteReviewWindow.h"
#include "app/shell/modGlobal.h"

class frmDeletePayments : public billing::DeleteReviewWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmDeletePayments(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    kit::ReportList* const lvPayments;
};
