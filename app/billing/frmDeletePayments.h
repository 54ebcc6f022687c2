#pragma once
// frmDeletePayments: every payment receipt, to preview again or delete.

#include "app/billing/DeleteReviewWindow.h"
#include "library/ClassFactory.h"

class frmDeletePayments : public billing::DeleteReviewWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmDeletePayments(LibraryFactory newLibraryObject = kennel::newWoofinch, QWidget* parent = nullptr);

    kit::ReportList* const lvPayments;
};
