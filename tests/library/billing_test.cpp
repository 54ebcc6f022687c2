// Invoices, payments and the client's running account: what a client owes after
// each write and delete, the questions the deletes ask, and failures undone.

#include "library/Woofinch.h"
#include "tests/library/LibraryTesting.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

using namespace testing_support;
using namespace library_testing;
using kennel::Woofinch;

namespace {

// The first question of a delete is Yes/No with No as the default button, so pressing Enter
// without thought keeps the record.
constexpr unsigned kDeleteStyle = msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2;
// The second question, about correcting the balance, is Yes/No with Yes as the default.
constexpr unsigned kCorrectionStyle = msgbox::vbYesNo + msgbox::vbQuestion;

// An invoice as the invoice window hands it over: charges, tax, the existing
// balance shown, the total with it, the amount paid and what is left.
struct Invoice {
    // Holds fourteen amounts, twelve texts and the days boarded. invoice() sets the elements the
    // assertions read and leaves the rest as constructed.
    kennel::SingleArray fees = kennel::SingleArray(14);
    kennel::TextArray text = kennel::TextArray(12);
    short days = 3;
};

// Derives the figures a window would: total = past due + subtotal + tax, and left = total - paid.
// So invoice(..., 93.46, 6.54, 40, 50) carries a total of 140 with 90 left. fees[11] becomes the
// stored TotalBoard, text[9] the ClientID and text[10] OtherCharges.
Invoice invoice(const std::string& key, float subTotal, float tax, float pastDue, float paid)
{
    Invoice made;
    made.text[0] = key;
    made.text[1] = "O'Neil, Pat";
    made.text[7] = "Rex";
    made.text[9] = "C-1";
    made.text[10] = "Bath";
    made.fees[0] = 20.0f;
    made.fees[5] = subTotal;
    made.fees[6] = tax;
    made.fees[7] = pastDue;
    made.fees[8] = pastDue + subTotal + tax;
    made.fees[9] = paid;
    made.fees[10] = made.fees[8] - paid;
    made.fees[11] = 60.0f;
    return made;
}

// Ten texts: the receipt key, the client key, the client name, and the payment type at element 8.
kennel::TextArray receipt(const std::string& key, const std::string& customer)
{
    kennel::TextArray made(10);
    made[0] = key;
    made[1] = customer;
    made[2] = "O'Neil, Pat";
    made[8] = "Cash";
    return made;
}

// The client C-1: owing 40, 10 paid so far, 2 days boarded.
void addClient(TempDatabase& database)
{
    // Every test starts from this row, so each expected balance is 40 plus or minus the effect
    // under test.
    database.execute("INSERT INTO tblClients (CustID, FullName, BalDue, TotalPaid, Days) "
                     "VALUES ('C-1', 'O''Neil, Pat', 40, 10, 2)");
}

// Reads one column of client C-1 as text.
std::string account(TempDatabase& database, const std::string& column)
{
    return database.scalar("SELECT " + column + " FROM tblClients WHERE CustID = 'C-1'");
}

}  // namespace

TEST(AddInvoice, RaisesTheBalanceByTheInvoicesOwnChargesLessThePayment)
{
    struct Case { float paid; std::string balance; std::string totalPaid; };
    // The balance rises by the invoice's own charges, 93.46 + 6.54 = 100, not by its total of 140,
    // which already holds the 40 owed. So 40 + 100 - 50 = 90, and TotalPaid is 10 + 50 = 60. The
    // 0.001 case shows that amounts are kept to the thousandth rather than cut to cents.
    const Case cases[] = {
        {0.0f, "140", "10"},
        {50.0f, "90", "60"},
        {0.001f, "139.999", "10.001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paid);
        TempDatabase database;
        addClient(database);
        Woofinch library{database.folder()};
        ScriptedMsgBox boxes;  // nothing may be shown
        auto record = invoice("V-1", 93.46f, 6.54f, 40.0f, c.paid);

        // The stamp must lie, as text, between the two readings taken around the call.
        const auto before = ado::DateTime::now().toText();
        ASSERT_TRUE(library.AddInvoice(record.fees, record.text, record.days));
        const auto after = ado::DateTime::now().toText();

        EXPECT_EQ(account(database, "BalDue"), c.balance);
        EXPECT_EQ(account(database, "TotalPaid"), c.totalPaid);
        // Days adds the invoice's 3 to the client's 2.
        EXPECT_EQ(account(database, "Days"), "5");
        // The member doubles the apostrophe in the caller's own array, yet the stored row keeps a
        // single one.
        EXPECT_EQ(record.text[1], "O''Neil, Pat");

        const auto row = database.execute("SELECT * FROM tblInvoices");
        ASSERT_EQ(row->RecordCount(), 1);
        EXPECT_EQ(row->Field("InvoiceID").toString(), "V-1");
        EXPECT_EQ(row->Field("Client").toString(), "O'Neil, Pat");
        EXPECT_EQ(row->Field("ClientID").toString(), "C-1");
        EXPECT_EQ(row->Field("OtherCharges").toString(), "Bath");
        EXPECT_EQ(row->Field("SubTotal").toString(), "93.46");
        EXPECT_EQ(row->Field("TotalBoard").toString(), "60");
        EXPECT_EQ(row->Field("PastDue").toString(), "40");
        EXPECT_EQ(row->Field("InvTotal").toString(), "140");
        // Amounts that may carry float error are compared against kennel::money of the same float
        // rather than as text.
        EXPECT_EQ(row->Field("AmtPaid").toDouble(), kennel::money(c.paid));
        EXPECT_EQ(row->Field("BalDue").toDouble(), kennel::money(140.0f - c.paid));
        EXPECT_EQ(row->Field("Days").toString(), "3");
        const auto stamped = row->Field("InvDate").toString();
        EXPECT_LE(before, stamped);
        EXPECT_GE(after, stamped);
    }
}

TEST(DeleteInvoice, AsksTwiceAndTakesBackOnlyWhatTheInvoiceAdded)
{
    struct Case {
        const char* name;
        float paid;
        std::vector<msgbox::Answer> answers;
        bool result;
        long invoicesLeft;
        std::string balance;
    };
    // With 50 paid, the add left 90. Deleting with Yes then Yes gives 40, so 50 is taken back: the
    // 100 charged less the 50 paid. Yes then No deletes the invoice but leaves 140. A first No
    // deletes nothing and returns false.
    const Case cases[] = {
        {"unpaid, Yes Yes", 0.0f, {msgbox::vbYes, msgbox::vbYes}, true, 0, "40"},
        {"paid 50, Yes Yes", 50.0f, {msgbox::vbYes, msgbox::vbYes}, true, 0, "40"},
        {"Yes No", 0.0f, {msgbox::vbYes, msgbox::vbNo}, true, 0, "140"},
        {"No", 0.0f, {msgbox::vbNo}, false, 1, "140"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDatabase database;
        addClient(database);
        Woofinch library{database.folder()};
        ScriptedMsgBox boxes;
        auto record = invoice("V-1", 93.46f, 6.54f, 40.0f, c.paid);
        ASSERT_TRUE(library.AddInvoice(record.fees, record.text, record.days));
        // This is TotalPaid after the add. A delete must leave it unchanged, even when the invoice
        // recorded a payment.
        const auto totalPaid = account(database, "TotalPaid");

        for (const auto answer : c.answers)
            boxes.answer(answer);
        // The listed total (140) holds the earlier 40 as well; the invoice's own effect is what goes.
        EXPECT_EQ(library.DeleteInvoice("V-1", record.fees[8], "C-1"), c.result);

        EXPECT_EQ(database.count("tblInvoices"), c.invoicesLeft);
        EXPECT_EQ(account(database, "BalDue"), c.balance);
        EXPECT_EQ(account(database, "TotalPaid"), totalPaid);
        EXPECT_EQ(account(database, "Days"), "5");
        // One box is shown per scripted answer: a No to the first question ends the member before
        // the second question.
        ASSERT_EQ(boxes.shown().size(), c.answers.size());
        expectBox(boxes.shown()[0], "Delete this Invoice Record? \r\n\r\nOnce deleted it can't be recovered! ",
                  kDeleteStyle, "** WARNING **");
        if (c.answers.size() > 1)
            expectBox(boxes.shown()[1],
                      "Subtract the amount of this deleted invoice \r\nfrom the Client's balance due amount? ",
                      kCorrectionStyle, "Woofinch");
    }
}

TEST(AddReceipt, LowersTheBalanceAndADeletedPaymentPutsItBack)
{
    TempDatabase database;
    addClient(database);
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    auto record = receipt("P-1", "C-1");

    const auto before = ado::DateTime::now().toText();
    // A stale figure from the window: the receipt shows the stored balance less the payment.
    ASSERT_TRUE(library.AddReceipt(30.0f, record, 99.0f));
    const auto after = ado::DateTime::now().toText();

    // 40 - 30 = 10 is taken from the stored balance, not 99 - 30. TotalPaid becomes 10 + 30 = 40.
    EXPECT_EQ(account(database, "BalDue"), "10");
    EXPECT_EQ(account(database, "TotalPaid"), "40");
    const auto lastDate = account(database, "LastDate");
    EXPECT_LE(before, lastDate);
    EXPECT_GE(after, lastDate);
    // As with invoices, the name in the caller's array comes back with its apostrophe doubled.
    EXPECT_EQ(record[2], "O''Neil, Pat");
    const auto row = database.execute("SELECT * FROM tblreceipts");
    ASSERT_EQ(row->RecordCount(), 1);
    EXPECT_EQ(row->Field("ReceiptID").toString(), "P-1");
    EXPECT_EQ(row->Field("Client").toString(), "O'Neil, Pat");
    EXPECT_EQ(row->Field("Payment").toString(), "30");
    EXPECT_EQ(row->Field("BalDue").toString(), "10");
    EXPECT_EQ(row->Field("CustID").toString(), "C-1");
    EXPECT_EQ(row->Field("PayType").toString(), "Cash");
    // The receipt's date and the client's LastDate are the same value.
    EXPECT_EQ(row->Field("PayDate").toString(), lastDate);

    // Two Yes answers: delete the payment, then add it back to the balance.
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes);
    EXPECT_TRUE(library.DeletePayment("P-1", 30.0f, "C-1"));
    EXPECT_EQ(database.count("tblreceipts"), 0);
    EXPECT_EQ(account(database, "BalDue"), "40");
    EXPECT_EQ(account(database, "TotalPaid"), "40");
    // Undoing the payment restores BalDue but leaves TotalPaid and LastDate as the receipt set
    // them.
    EXPECT_EQ(account(database, "LastDate"), lastDate);
    ASSERT_EQ(boxes.shown().size(), 2u);
    expectBox(boxes.shown()[0], "Delete this Payment Record? \r\n\r\nOnce deleted it can't be recovered! ",
              kDeleteStyle, "** WARNING **");
    expectBox(boxes.shown()[1],
              "Add the amount of this deleted Payment \r\nback into the Client's balance due amount? ",
              kCorrectionStyle, "Woofinch");
}

TEST(DeletePayment, PutsBackTheStoredPaymentWhateverAmountIsPassed)
{
    struct Case { const char* stored; float passed; };
    // The passed amount is never what goes back: 10.01 against a stored 10.005, 0 against 25.5,
    // and 99 against 0.0001. Each balance starts at 40 less the stored payment, so restoring the
    // stored amount brings it to exactly 40.
    const Case cases[] = {
        {"10.005", 10.01f},  // the list shows the stored amount to the cent
        {"25.5", 0.0f},
        {"0.0001", 99.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TempDatabase database;
        addClient(database);
        database.execute(std::string("INSERT INTO tblreceipts (ReceiptID, CustID, Payment) VALUES ('P-1', 'C-1', ") +
                         c.stored + ")");
        // Sets the balance as the payment's write would have left it: 40 - 10.005 gives 29.995
        // after rounding to four places.
        database.execute(std::string("UPDATE tblClients SET BalDue = ROUND(BalDue - ") + c.stored + ", 4)");
        Woofinch library{database.folder()};
        ScriptedMsgBox boxes;
        boxes.answer(msgbox::vbYes).answer(msgbox::vbYes);

        EXPECT_TRUE(library.DeletePayment("P-1", c.passed, "C-1"));
        EXPECT_EQ(database.count("tblreceipts"), 0);
        // The comparison is done in SQL so the check does not depend on how the balance prints.
        // "1" is the comparison's true.
        EXPECT_EQ(database.scalar("SELECT BalDue = 40 FROM tblClients WHERE CustID = 'C-1'"), "1");
        EXPECT_EQ(account(database, "TotalPaid"), "10");
    }
}

TEST(AddReceipt, AReceiptForNoKnownClientKeepsTheWindowsFigure)
{
    TempDatabase database;
    addClient(database);
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;  // nothing may be shown
    auto record = receipt("P-1", "C-9");
    ASSERT_TRUE(library.AddReceipt(30.0f, record, 12.5f));
    // With no client C-9, the receipt stores the window's 12.5 as its balance, and C-1 stays at
    // 40.
    EXPECT_EQ(database.scalar("SELECT BalDue FROM tblreceipts"), "12.5");
    EXPECT_EQ(account(database, "BalDue"), "40");
}

TEST(Billing, CentsAddUpToExactlyZero)
{
    TempDatabase database;
    database.execute("INSERT INTO tblClients (CustID) VALUES ('C-1')");
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;  // nothing may be shown
    // Charges of 0.10 + 0.20 with nothing owed or paid, then a payment of 0.30. In float, 0.1f +
    // 0.2f does not equal 0.3f, yet both balances must come out exactly 0.
    auto record = invoice("V-1", 0.10f, 0.20f, 0.0f, 0.0f);
    ASSERT_TRUE(library.AddInvoice(record.fees, record.text, record.days));
    auto payment = receipt("P-1", "C-1");
    ASSERT_TRUE(library.AddReceipt(0.30f, payment, 0.0f));

    EXPECT_EQ(database.scalar("SELECT BalDue = 0 FROM tblClients WHERE CustID = 'C-1'"), "1");
    EXPECT_EQ(database.scalar("SELECT BalDue = 0 FROM tblreceipts"), "1");
    // No client may show a leftover fraction above zero.
    EXPECT_EQ(database.execute("SELECT CustID FROM tblClients WHERE BalDue > 0")->RecordCount(), 0);
}

TEST(Billing, DeletingAKeyThatIsGoneChangesNoBalance)
{
    TempDatabase database;
    addClient(database);
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    auto record = invoice("V-1", 93.46f, 6.54f, 40.0f, 0.0f);
    ASSERT_TRUE(library.AddInvoice(record.fees, record.text, record.days));
    auto payment = receipt("P-1", "C-1");
    ASSERT_TRUE(library.AddReceipt(30.0f, payment, 110.0f));
    // In round one, the add raised the balance to 140 and the payment lowered it to 110, so
    // deleting both gives 110 - 100 + 30 = 40. Round two finds neither key, still returns true,
    // and must not subtract or add again.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Four Yes answers cover both questions of both deletes.
        for (int i = 0; i < 4; ++i)
            boxes.answer(msgbox::vbYes);
        EXPECT_TRUE(library.DeleteInvoice("V-1", record.fees[8], "C-1"));
        EXPECT_TRUE(library.DeletePayment("P-1", 30.0f, "C-1"));
        EXPECT_EQ(account(database, "BalDue"), "40");
    }
}

TEST(Billing, ADeleteThatCannotRunAsksNothingAndFails)
{
    struct Case { const char* table; bool (*remove)(Woofinch&); const char* function; };
    const Case cases[] = {
        {"tblInvoices", [](Woofinch& l) { return l.DeleteInvoice("V-1", 100.0f, "C-1"); }, "DeleteInvoice"},
        {"tblreceipts", [](Woofinch& l) { return l.DeletePayment("P-1", 30.0f, "C-1"); }, "DeletePayment"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        TempDatabase database;
        addClient(database);
        // With the table gone, the delete cannot run. The single box must be the error box naming
        // the member, which shows no question was asked first.
        database.execute(std::string("DROP TABLE ") + c.table);
        Woofinch library{database.folder()};
        ScriptedMsgBox boxes;
        boxes.answerDefault();
        EXPECT_FALSE(c.remove(library));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.last().prompt.rfind("ERROR # ", 0), 0u);
        EXPECT_NE(boxes.last().prompt.find(std::string("Function: ") + c.function), std::string::npos);
        EXPECT_EQ(account(database, "BalDue"), "40");
    }
}

TEST(AddInvoice, AFailureKeepsNeitherTheInvoiceNorTheBalanceAndIsLogged)
{
    TempDatabase database;
    addClient(database);
    // Only the client update is refused, so the invoice insert would succeed on its own. A row
    // count of 0 shows that both writes are undone together.
    refuseChanges(database, "tblClients", {"UPDATE"});
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    boxes.answerDefault();
    auto record = invoice("V-1", 93.46f, 6.54f, 40.0f, 0.0f);

    EXPECT_FALSE(library.AddInvoice(record.fees, record.text, record.days));
    EXPECT_EQ(database.count("tblInvoices"), 0);
    EXPECT_EQ(account(database, "BalDue"), "40");
    // Days stays at 2 as well.
    EXPECT_EQ(account(database, "Days"), "2");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.last().prompt.find("The change was refused.\r\nIn the Dynamic Link Library\r\n"
                                       "Function: AddInvoice"),
              std::string::npos);
    // The log entry names the member in its frame line, and strFunction keeps the failed member's
    // name after the call.
    EXPECT_NE(readLog(database.folder()).find("\r\nAddInvoice - DLL Function\r\n"), std::string::npos);
    EXPECT_EQ(library.strFunction(), "AddInvoice");
}

TEST(Billing, AShortArrayFailsInsteadOfBeingReadBeyondItsEnd)
{
    struct Case {
        const char* member;
        const char* table;
        std::function<bool(Woofinch&)> call;  // with one array one element short
    };
    // Each case cuts one array below what the member reads. The member must fail through its error
    // box and write nothing.
    const Case cases[] = {
        {"AddInvoice", "tblInvoices", [](Woofinch& library) {
             auto record = invoice("V-1", 93.46f, 6.54f, 40.0f, 0.0f);
             record.fees.resize(12);
             return library.AddInvoice(record.fees, record.text, record.days);
         }},
        {"AddInvoice", "tblInvoices", [](Woofinch& library) {
             auto record = invoice("V-1", 93.46f, 6.54f, 40.0f, 0.0f);
             record.text.resize(10);
             return library.AddInvoice(record.fees, record.text, record.days);
         }},
        {"AddReceipt", "tblreceipts", [](Woofinch& library) {
             auto record = receipt("R-1", "C-1");
             record.resize(8);
             return library.AddReceipt(25.0f, record, 15.0f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        TempDatabase database;
        addClient(database);
        Woofinch library{database.folder()};
        ScriptedMsgBox boxes;
        boxes.answerDefault();
        EXPECT_FALSE(c.call(library));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_NE(boxes.last().prompt.find("\r\nFunction: " + std::string(c.member)), std::string::npos);
        EXPECT_EQ(database.count(c.table), 0);
        EXPECT_EQ(account(database, "BalDue"), "40");
    }
}

// The windows refuse such amounts, but the class is public: infinity would
// round the client's balance into 0.
TEST(Billing, AnAmountThatIsNoNumberFailsTheWriteAndStoresNothing)
{
    struct Case {
        const char* member;
        const char* table;
        bool (*call)(Woofinch&, float amount);
    };
    // A non-number can enter in three places: the invoice subtotal, the invoice payment and the
    // receipt's payment. Each is run with +inf, -inf and NaN, nine runs in all.
    const Case cases[] = {
        {"AddInvoice", "tblInvoices",
         [](Woofinch& library, float amount) {
             auto record = invoice("V-1", amount, 6.54f, 40.0f, 0.0f);
             return library.AddInvoice(record.fees, record.text, record.days);
         }},
        {"AddInvoice", "tblInvoices",
         [](Woofinch& library, float amount) {
             auto record = invoice("V-1", 93.46f, 6.54f, 40.0f, amount);
             return library.AddInvoice(record.fees, record.text, record.days);
         }},
        {"AddReceipt", "tblreceipts",
         [](Woofinch& library, float amount) {
             auto record = receipt("P-1", "C-1");
             return library.AddReceipt(amount, record, 15.0f);
         }},
    };
    const float amounts[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
    for (const auto& c : cases) {
        for (const float amount : amounts) {
            SCOPED_TRACE(std::string(c.member) + " with " + std::to_string(amount));
            TempDatabase database;
            addClient(database);
            Woofinch library{database.folder()};
            ScriptedMsgBox boxes;
            boxes.answerDefault();

            EXPECT_FALSE(c.call(library, amount));

            ASSERT_EQ(boxes.shown().size(), 1u);
            // The prompt must begin with the error number and the finite-number text. The member
            // must be named in both the box and the log.
            EXPECT_EQ(boxes.last().prompt.rfind("ERROR # -2147467259\r\n\r\nAn amount of money must be a finite number", 0), 0u)
                << boxes.last().prompt;
            EXPECT_NE(boxes.last().prompt.find(std::string("Function: ") + c.member), std::string::npos);
            EXPECT_NE(readLog(database.folder()).find(std::string(c.member) + " - DLL Function"), std::string::npos);
            EXPECT_EQ(database.count(c.table), 0);
            // Neither BalDue nor TotalPaid may move, so nothing of the write survives.
            EXPECT_EQ(account(database, "BalDue"), "40");
            EXPECT_EQ(account(database, "TotalPaid"), "10");
        }
    }
}
