// Invoice and payment writes, and the client's running account in tblClients.
//
// A client's BalDue is what the client owes: an invoice raises it by its own
// charges and tax less what was paid on it (the existing balance printed on the
// invoice is already in BalDue and is not added again), a payment lowers it.
// Every figure changes only by arithmetic on its stored value, rounded to four
// decimals in the statement, so a balance paid off reads exactly 0.

#include "library/RecordWrites.h"
#include "library/Woofinch.h"

#include "platform/msgbox/msgbox.h"

namespace kennel {
namespace {

constexpr unsigned kDeleteQuestion = msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2;
constexpr unsigned kCorrectionQuestion = msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton1;
constexpr std::size_t kInvoiceFees = 13;    // sngFees(0) to sngFees(12)
constexpr std::size_t kInvoiceTexts = 11;   // strText(0) to strText(10)
constexpr std::size_t kReceiptTexts = 9;    // strText(0) to strText(8)

// Asks whether to delete and then whether to correct the client's balance due;
// on two Yes answers moves BalDue by balanceChange, but only when the DELETE
// removed a row. Returns false when the user refuses the delete, so the frame
// rolls it back. Runs inside the confirm frame's transaction.
bool confirmAndCorrect(Session& session, long rowsDeleted, const std::string& deleteLine,
                       const std::string& correctionQuestion, double balanceChange,
                       const std::string& strCustID)
{
    if (msgbox::MsgBox(deleteLine + "\r\n\r\nOnce deleted it can't be recovered! ", kDeleteQuestion,
                       "** WARNING **") == msgbox::vbNo)
        return false;
    if (msgbox::MsgBox(correctionQuestion, kCorrectionQuestion, msgbox::kApplicationTitle) == msgbox::vbYes &&
        rowsDeleted > 0)
        session.execute("UPDATE tblClients SET BalDue = ROUND(BalDue + ?, 4) WHERE CustID = ?",
                        {balanceChange, strCustID});
    return true;
}

}  // namespace

// Stores an invoice and moves its client's account in one transaction: BalDue
// by sub total plus tax less the amount paid, TotalPaid by the amount paid,
// Days by the days boarded. True when committed; False after the logging
// handler ran (nothing kept). sngFees 0..12 and strText 0..10 are read; the
// typed texts come back escaped in strText.
bool Woofinch::AddInvoice(SingleArray& sngFees, TextArray& strText, short intDays)
{
    return writeFrame(Handling::Logging, {"AddInvoice", "AddInvoice - DLL Function", 14}, [&](Session& session) {
        requireElements(sngFees, kInvoiceFees);
        requireElements(strText, kInvoiceTexts);
        const auto fee = [&sngFees](std::size_t i) { return ado::Variant(money(sngFees[i])); };
        const int days = intDays;
        session.execute(
            "INSERT INTO tblInvoices (InvoiceID, Client, Add1, Add2, City, State, Zip, PetName, Notes, "
            "BoardFee, Feed, Vet, Accessory, Other, SubTotal, TotalBoard, Tax, PastDue, InvTotal, "
            "AmtPaid, BalDue, Days, OtherCharges, Training, ClientID, InvDate) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {strText[0], escape(strText[1]), escape(strText[2]), escape(strText[3]),
             escape(strText[4]), escape(strText[5]), escape(strText[6]), escape(strText[7]),
             escape(strText[8]), fee(0), fee(1), fee(2), fee(3), fee(4), fee(5), fee(11), fee(6),
             fee(7), fee(8), fee(9), fee(10), days, escape(strText[10]), fee(12), strText[9],
             ado::DateTime::now()});
        session.execute(
            "UPDATE tblClients SET TotalPaid = ROUND(TotalPaid + ?, 4), "
            "BalDue = ROUND(BalDue + ? + ? - ?, 4), Days = Days + ? WHERE CustID = ?",
            {fee(9), fee(5), fee(6), fee(9), days, strText[9]});
    });
}

// Stores a receipt and lowers its client's BalDue by the payment, raises
// TotalPaid by it and stamps LastDate, in one transaction. The receipt's BalDue
// is the client's stored balance less the payment; sngBalDue only stands in
// where no client row matches. True when committed; False after the logging
// handler ran. strText 0..8 are read; the typed texts come back escaped.
bool Woofinch::AddReceipt(float sngPayment, TextArray& strText, float sngBalDue)
{
    return writeFrame(Handling::Logging, {"AddReceipt", "AddReceipt - DLL Function", 14}, [&](Session& session) {
        requireElements(strText, kReceiptTexts);
        const double payment = money(sngPayment);
        const auto now = ado::DateTime::now();
        session.execute(
            "INSERT INTO tblreceipts (ReceiptID, Client, Add1, Add2, City, State, Zip, Payment, BalDue, "
            "CustID, PayType, PayDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
            "IFNULL((SELECT ROUND(BalDue - ?, 4) FROM tblClients WHERE CustID = ?), ?), ?, ?, ?)",
            {strText[0], escape(strText[2]), escape(strText[3]), escape(strText[4]),
             escape(strText[5]), escape(strText[6]), escape(strText[7]), payment, payment, strText[1],
             money(sngBalDue), strText[1], strText[8], now});
        session.execute(
            "UPDATE tblClients SET TotalPaid = ROUND(TotalPaid + ?, 4), LastDate = ?, "
            "BalDue = ROUND(BalDue - ?, 4) WHERE CustID = ?",
            {payment, now, payment, strText[1]});
    });
}

// Deletes an invoice after the user's confirmation; on a second Yes takes the
// invoice's own effect back off its client's BalDue, as stored in the deleted
// row (the listed total the caller passes also holds the earlier balance).
// True when the delete was committed; False on No or after the error box.
bool Woofinch::DeleteInvoice(const std::string& strID, float /*sngInvTotal*/, const std::string& strCustID)
{
    return confirmFrame("DeleteInvoice", [&](Session& session) {
        const auto effect = session.execute(
            "SELECT ROUND(TOTAL(SubTotal + Tax - AmtPaid), 4) AS Effect FROM tblInvoices WHERE InvoiceID = ?",
            {strID});
        long deleted = 0;
        session.execute("DELETE FROM tblInvoices WHERE InvoiceID = ?", {strID}, &deleted);
        return confirmAndCorrect(session, deleted, "Delete this Invoice Record? ",
                                 "Subtract the amount of this deleted invoice \r\n"
                                 "from the Client's balance due amount? ",
                                 -effect->Field("Effect").toDouble(), strCustID);
    });
}

// Deletes a receipt after the user's confirmation; on a second Yes adds the
// payment back to its client's BalDue, as stored in the deleted row (the listed
// amount the caller passes is rounded to cents). True when the delete was
// committed; False on No or after the error box.
bool Woofinch::DeletePayment(const std::string& strID, float /*sngPayment*/, const std::string& strCustID)
{
    return confirmFrame("DeletePayment", [&](Session& session) {
        const auto payment = session.execute(
            "SELECT ROUND(TOTAL(Payment), 4) AS Payment FROM tblreceipts WHERE ReceiptID = ?", {strID});
        long deleted = 0;
        session.execute("DELETE FROM tblreceipts WHERE ReceiptID = ?", {strID}, &deleted);
        return confirmAndCorrect(session, deleted, "Delete this Payment Record? ",
                                 "Add the amount of this deleted Payment \r\n"
                                 "back into the Client's balance due amount? ",
                                 payment->Field("Payment").toDouble(), strCustID);
    });
}

}  // namespace kennel
