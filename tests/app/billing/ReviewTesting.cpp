/*
 * Extends the booking list fixture with a business profile row and with helpers that write
 * receipts, invoices and account figures straight into the database for the review window to read.
 * Each insert fills the client's name by a subquery on tblClients, so the client must already
 * exist, or SQL stores a null name. labelTexts collects the window's result labels in their array
 * order.
 */
#include "tests/app/billing/ReviewTesting.h"

#include <QLabel>

namespace review_testing {

void ReviewTest::SetUp()
{
    BookingListTest::SetUp();
    // The sheets print one copy per business profile row.
    database.execute("INSERT INTO tblConfig (Company, City, State, Zip) VALUES ('Happy Tails Kennel', "
                     "'Springfield', 'IL', '62701')");
}

void ReviewTest::insertReceipt(const std::string& key, const std::string& custId, const std::string& payment,
                               const ado::DateTime& paid)
{
    // The payment is bound as text and turned into a REAL by CAST inside SQL, so a figure such as
    // 25.5 reaches the table as the test spelled it.
    database.execute("INSERT INTO tblreceipts (ReceiptID, CustID, Client, Payment, PayDate, PayType) "
                     "VALUES (?, ?, (SELECT FullName FROM tblClients WHERE CustID = ?), CAST(? AS REAL), ?, 'Cash')",
                     {key, custId, custId, payment, paid});
}

void ReviewTest::insertInvoice(const std::string& key, const std::string& custId, double subTotal, double tax,
                               double paid, double total)
{
    // Every invoice is dated at midnight on the day of kPaidAt, not at the afternoon moment
    // itself.
    database.execute("INSERT INTO tblInvoices (InvoiceID, ClientID, Client, SubTotal, Tax, AmtPaid, InvTotal, "
                     "InvDate) VALUES (?, ?, (SELECT FullName FROM tblClients WHERE CustID = ?), ?, ?, ?, ?, ?)",
                     {key, custId, custId, subTotal, tax, paid, total, kPaidAt.midnight()});
}

void ReviewTest::setAccount(const std::string& custId, const std::string& balance, const std::string& totalPaid,
                            const ado::DateTime& lastDate)
{
    // Balance and total paid are cast from text in the same way as receipts, while the last
    // payment is bound as a date value.
    database.execute("UPDATE tblClients SET BalDue = CAST(? AS REAL), TotalPaid = CAST(? AS REAL), LastDate = ? "
                     "WHERE CustID = ?",
                     {balance, totalPaid, lastDate, custId});
}

std::string ReviewTest::account(const std::string& custId, const std::string& column)
{
    // As with the invoice fixture, the column is spliced into the SQL and only the key is bound.
    return database.scalar("SELECT " + column + " FROM tblClients WHERE CustID = ?", {custId});
}

QStringList ReviewTest::labelTexts(const billing::ReviewWindow& window)
{
    QStringList texts;
    for (const QLabel* label : window.lblData)
        texts.append(label->text());
    return texts;
}

}  // namespace review_testing
