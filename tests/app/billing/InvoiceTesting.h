#pragma once
// What the invoice window tests share: the window in an MDI area over a fresh
// database that holds the business profile and three clients.

#include "app/billing/frmInvoice.h"
#include "tests/app/kit/WindowTesting.h"

#include <string>

namespace invoice_testing {

// The clients, in the list's order (by last name):
//   C-2 "Brown, Bob"    day care only ("YES"), owes 40
//   C-1 "Smith, Anna"   owes 100, notes "Likes long walks"
//   C-3 "Smith, Anna"   a second client of the same name, owes 7
inline constexpr const char* kBob = "C-2";
inline constexpr const char* kAnna = "C-1";
inline constexpr const char* kOtherAnna = "C-3";

class InvoiceWindowTest : public window_testing::WindowTest {
protected:
    void SetUp() override;

    // Opens the window as the main window's command does, over the test's database.
    frmInvoice* open();

    // Clicks the client's row, as the user does.
    void take(const char* key);
    void type(int box, const QString& text);
    // Types the figures of the worked example: 2 days at 20, feed 5, training 10, paid 50.
    void typeExample();
    // Sub Total, Total and Balance Due, in that order.
    void workOut();
    // The shown results: sub total, tax, invoice total, and the balance due box.
    QStringList results() const;

    // A column of the stored invoice, and of a client, as text ("" when none).
    std::string invoice(const std::string& column, const std::string& key = "V-1");
    std::string client(const char* key, const std::string& column);

    QWidget* focused() const { return window->focusWidget(); }
    bool windowOpen();
    frmInvoice* window = nullptr;
};

}  // namespace invoice_testing
