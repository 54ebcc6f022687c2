#pragma once
// What the review window tests share: the list fixture of the boarding tests
// (clients C-1 Jane Smith and C-2 Bob Brown, an MDI area, scripted boxes, list
// clicks and keys, report previews) with invoices, receipts and accounts.

#include "app/billing/ReviewWindow.h"
#include "tests/app/boarding/BookingListTesting.h"

#include <string>

namespace review_testing {

class ReviewTest : public booking_testing::BookingListTest {
protected:
    void SetUp() override;

    // A receipt of the client; payment as SQL's number text ("25.5").
    void insertReceipt(const std::string& key, const std::string& custId, const std::string& payment,
                       const ado::DateTime& paid);
    // An invoice of the client: its charges and tax, the amount paid, the total as listed.
    void insertInvoice(const std::string& key, const std::string& custId, double subTotal, double tax,
                       double paid, double total);
    // Sets the client's balance due, total paid and last payment.
    void setAccount(const std::string& custId, const std::string& balance, const std::string& totalPaid,
                    const ado::DateTime& lastDate);
    std::string account(const std::string& custId, const std::string& column);

    // Any window, not only the new-reservation window the boarding fixture opens.
    using WindowTest::open;

    static QStringList labelTexts(const billing::ReviewWindow& window);
};

// A fixed moment in the past, in the afternoon.
inline const ado::DateTime kPaidAt{2026, 3, 5, 14, 30, 0};

}  // namespace review_testing
