#pragma once
// What the payment tests share: an MDI area over a fresh database whose
// business profile and clients the payment window and the receipt read, and a
// look at the window at each message box.

#include "app/billing/frmPayments.h"
#include "tests/app/kit/WindowTesting.h"

#include <functional>

namespace payment_testing {

// Clients with a balance due, in the list's order (by last name): Bob Brown
// (C-2) owes 25.50, Jane Smith (C-1) owes 40 and has paid 10; Zoe Zed (C-3)
// owes nothing and is not listed.
class PaymentTest : public window_testing::WindowTest {
protected:
    void SetUp() override;

    // Opens the payment window as the main window's command does.
    frmPayments* open();

    // Takes the client, types the amount, chooses the type (-1: none) and clicks Save.
    void pay(const QString& key, const QString& amount, int type);
    bool windowOpen() const;
    frmPayments* window = nullptr;
};

// While it lives, reads the window whenever a box shows, then lets the
// scripted boxes answer.
class LookAtEachBox : public msgbox::Presenter {
public:
    explicit LookAtEachBox(std::function<void()> look);
    ~LookAtEachBox() override;
    LookAtEachBox(const LookAtEachBox&) = delete;
    LookAtEachBox& operator=(const LookAtEachBox&) = delete;

    msgbox::Answer present(const std::string& prompt, unsigned style, const std::string& title) override;

private:
    std::function<void()> look_;
    msgbox::Presenter* answering_;
};

}  // namespace payment_testing
