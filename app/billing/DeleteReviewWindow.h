#pragma once
// The invoice and payment review windows: every record of one kind in a list,
// Review to preview its sheet again, and Delete through the library member that
// asks whether to delete and whether to correct the client's balance due. The
// two differ only in the data of ReviewedRecords.

#include "app/billing/ReviewWindow.h"
#include "app/kit/LibraryObject.h"

#include <array>
#include <string>

namespace billing {

// What makes a review window the invoices' or the payments'.
struct ReviewedRecords {
    const char* ownText;        // ".2   Delete Invoices"
    const char* heading;
    const char* recordHeader;   // over the list's first column
    const char* numberCaption;  // over lblData[0]
    ado::RecordsetPtr (kennel::Woofinch::*load)();
    std::array<const char*, 5> fields;  // the list's columns, left to right
    bool amountAsMoney;         // the amount in "####0.#0"; otherwise as stored
    bool (kennel::Woofinch::*remove)(const std::string& strID, float amount, const std::string& strCustID);
    reports::ReportId report;
    const char* deletedText;
    const char* anotherQuestion;
    const char* emptyListText;
    const char* notDeletedText;
};

class DeleteReviewWindow : public ReviewWindow {
    Q_OBJECT
public:
    QPushButton* cmdDelete = nullptr;

protected:
    // The load: the library object, the heading, the list filled.
    DeleteReviewWindow(const ReviewedRecords& records, const kit::LibraryFactory& newLibraryObject,
                       QWidget* parent);

private:
    // Empties the list and fills it again; false when the records could not be read.
    bool FillList();
    void remove();

    const ReviewedRecords& records_;
};

}  // namespace billing
