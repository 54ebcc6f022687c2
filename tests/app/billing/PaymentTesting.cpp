/*
 * Seeds the payment fixture's database with a business profile and three clients, one with no
 * address and nothing owed, and gives tests a pay() step that drives the window stored by open().
 * LookAtEachBox wraps whatever message box presenter was installed. Constructing it installs
 * itself and keeps the previous presenter. Each box first runs the supplied callback and then
 * forwards to that previous presenter, and destruction puts it back.
 */
#include "tests/app/billing/PaymentTesting.h"

#include "app/kit/ReportList.h"
#include "app/shell/modGlobal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace payment_testing {

void PaymentTest::SetUp()
{
    WindowTest::SetUp();
    database.execute("INSERT INTO tblConfig (Company, Add1, Add2, City, State, Zip) VALUES (?, ?, ?, ?, ?, ?)",
                     {"Happy Tails Kennel", "1 Kennel Road", "Unit 2", "Springfield", "IL", "62701"});
    const char* insertClient = "INSERT INTO tblClients (CustID, FullName, LName, FName, Add1, Add2, City, State, "
                               "Zip, BalDue, TotalPaid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    database.execute(insertClient, {"C-1", "Smith, Jane", "Smith", "Jane", "12 Elm St", "Apt 4", "Dayton", "OH",
                                    "45402", 40.0, 10.0});
    database.execute(insertClient, {"C-2", "Brown, Bob", "Brown", "Bob", "9 Oak Ave", ado::Null{}, "Akron", "OH",
                                    "44301", 25.5, 0.0});
    database.execute(insertClient, {"C-3", "Zed, Zoe", "Zed", "Zoe", ado::Null{}, ado::Null{}, ado::Null{},
                                    ado::Null{}, ado::Null{}, 0.0, 0.0});
}

frmPayments* PaymentTest::open()
{
    window = WindowTest::open<frmPayments>();
    return window;
}

void PaymentTest::pay(const QString& key, const QString& amount, int type)
{
    clickRow(window->lvClients, key);
    window->txtBox->setText(amount);
    // A negative type leaves the payment type buttons as they stand, so a test can save with no
    // type chosen.
    if (type >= 0)
        window->optPayment[type]->setChecked(true);
    window->cmdSave->click();
}

bool PaymentTest::windowOpen() const
{
    return windows.find<frmPayments>() != nullptr;
}

LookAtEachBox::LookAtEachBox(std::function<void()> look)
    : look_(std::move(look)), answering_(msgbox::installPresenter(this))
{
}

LookAtEachBox::~LookAtEachBox()
{
    msgbox::installPresenter(answering_);
}

msgbox::Answer LookAtEachBox::present(const std::string& prompt, unsigned style, const std::string& title)
{
    look_();
    return answering_->present(prompt, style, title);
}

}  // namespace payment_testing
