/*
 * Sets up the invoice window tests over a database seeded with a business profile and three
 * clients, two of whom share the name Smith, Anna. Tests call open() first, because every other
 * helper reaches the window's controls through the pointer it stores. The helpers act as a user
 * would: they pick a list row by its account key, write into numbered boxes and press the
 * calculation buttons. They then read back the shown results or single stored columns by key.
 */
#include "tests/app/billing/InvoiceTesting.h"

#include "app/billing/InvoiceClientList.h"
#include "app/shell/modGlobal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace invoice_testing {

void InvoiceWindowTest::SetUp()
{
    WindowTest::SetUp();
    // The calculations read the rate from this global, since a test changes it and sees the tax
    // change, so it is set to match the profile row's 0.07.
    sngTaxRate = 0.07F;
    database.execute(
        "INSERT INTO tblConfig (Company, Add1, Add2, City, State, Zip, SmallDogFee, MediumDogFee, LargeDogFee, "
        "CatFee, DayCareFee, TaxRate) VALUES ('Happy Tails Kennel', '12 Kennel Lane', 'Unit 3', 'Springfield', "
        "'IL', '62701', 15, 20, 25, 10, 12.5, 0.07)");
    const char* insertClient =
        "INSERT INTO tblClients (CustID, LName, FName, FullName, Add1, Add2, City, State, Zip, BalDue, Notes, "
        "XtraText1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    // The three clients cover a plain account with notes, a day-care account flagged YES with
    // nulls in optional columns, and a second Smith, Anna with a null flag, so the list and the
    // balance updates can be told apart by key alone.
    database.execute(insertClient, {kAnna, "Smith", "Anna", "Smith, Anna", "1 Elm St", "Flat 2", "Springfield",
                                    "IL", "62704", 100.0, "Likes long walks", "NO"});
    database.execute(insertClient, {kBob, "Brown", "Bob", "Brown, Bob", "9 Oak Ave", ado::Null{}, "Riverton",
                                    "IL", "62561", 40.0, ado::Null{}, "YES"});
    database.execute(insertClient, {kOtherAnna, "Smith", "Anna", "Smith, Anna", "77 Pine Rd", ado::Null{},
                                    "Chatham", "IL", "62629", 7.0, ado::Null{}, ado::Null{}});
}

frmInvoice* InvoiceWindowTest::open()
{
    window = WindowTest::open<frmInvoice>();
    return window;
}

void InvoiceWindowTest::take(const char* key)
{
    QTreeWidgetItem* row = window->lvClients->rowWithKey(QString::fromLatin1(key));
    // A fatal assertion here returns only from this helper, so a missing key is reported with the
    // key streamed, and the calling test then stops at its next check.
    ASSERT_NE(row, nullptr) << key;
    clickRow(window->lvClients, row);
}

void InvoiceWindowTest::type(int box, const QString& text)
{
    window->txtBox[box]->setText(text);
}

void InvoiceWindowTest::typeExample()
{
    type(8, QStringLiteral("2"));
    type(9, QStringLiteral("5"));
    type(13, QStringLiteral("10"));
    type(15, QStringLiteral("50"));
}

void InvoiceWindowTest::workOut()
{
    // The order matters because Total adds the shown sub total and tax, and Balance Due takes the
    // payment off the shown total.
    window->cmdSubTotal->click();
    window->cmdTotal->click();
    window->cmdBalanceDue->click();
}

QStringList InvoiceWindowTest::results() const
{
    return {window->lblData[0]->text(), window->lblData[1]->text(), window->lblData[2]->text(),
            window->txtBox[16]->text()};
}

std::string InvoiceWindowTest::invoice(const std::string& column, const std::string& key)
{
    // The column name is spliced into the SQL text while only the key is bound, so callers pass
    // fixed column names.
    return database.scalar("SELECT " + column + " FROM tblInvoices WHERE InvoiceID = ?", {key});
}

std::string InvoiceWindowTest::client(const char* key, const std::string& column)
{
    return database.scalar("SELECT " + column + " FROM tblClients WHERE CustID = ?", {key});
}

bool InvoiceWindowTest::windowOpen()
{
    return isOpen<frmInvoice>();
}

}  // namespace invoice_testing
