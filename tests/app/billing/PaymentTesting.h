#pragma once
// What the payment tests share: an MDI area over a fresh database whose
// business profile and clients the payment window and the receipt read.

#include "app/billing/frmPayments.h"
#include "app/kit/ChildWindows.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <QMdiArea>

#include <gtest/gtest.h>

class QTreeWidget;

namespace payment_testing {

// Clients with a balance due, in the list's order (by last name): Bob Brown
// (C-2) owes 25.50, Jane Smith (C-1) owes 40 and has paid 10; Zoe Zed (C-3)
// owes nothing and is not listed.
class PaymentTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the payment window as the main window's command does.
    frmPayments* open();
    std::unique_ptr<kennel::Woofinch> libraryObject() const;

    // Clicks the row with the key as the user does.
    static void clickRow(QTreeWidget* list, const QString& key);
    // Takes the client, types the amount, chooses the type (-1: none) and clicks Save.
    void pay(const QString& key, const QString& amount, int type);
    bool windowOpen() const;
    // Runs deferred deletions, as the event loop would.
    static void settle();

    testing_support::TempDatabase database;
    testing_support::ScriptedMsgBox boxes;
    QMdiArea area;
    kit::ChildWindows windows{&area};
    frmPayments* window = nullptr;
};

}  // namespace payment_testing
