// The payment window over a real database: the list of clients who owe, taking
// a row, Save's checks in their order, what a payment stores, the questions
// after it, and the receipt it prints.

#include "app/kit/Money.h"
#include "app/kit/OptionPair.h"
#include "app/kit/ReportList.h"
#include "app/reports/Report.h"
#include "app/reports/ReportOutput.h"
#include "app/reports/ReportPreview.h"
#include "tests/app/billing/PaymentTesting.h"
#include "tests/app/reports/ReportTesting.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

using payment_testing::LookAtEachBox;
using payment_testing::PaymentTest;

namespace {

// Index of each payment option in window->optPayment. kCash is the one that stores "Cash"; kNoType
// tells the tests to leave every option as it is.
constexpr int kCreditCard = 0;
constexpr int kCheck = 1;
constexpr int kCash = 2;
constexpr int kNoType = -1;

// Prompts the window must show word for word, trailing spaces and CR-LF pairs included. The tests
// compare them with ==, so any change to the window's wording has to be made here as well.
const char* const kNoClient = "Select a Client before creating a receipt! ";
const char* const kBadAmount = "Payent Amount is missing or contains non-numeric characters! ";
const char* const kTypeMissing = "Select a Payment Type! \r\n\r\nCredit Card, Check or Cash ";
const char* const kPrint = "Do you want to print this payment record? ";
const char* const kAnother = "Payment Record Saved! \r\n\r\nDo you want to add another Payment? ";
const char* const kNotSaved = "Payment Record was NOT Saved! ";

// Opens the payment window before each test, so every test starts with the list of clients who owe
// already loaded, no row taken and no type chosen.
class PaymentsTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        open();
    }

    // Runs a query with one bound key and reads its single value as a double; std::stod throws
    // std::invalid_argument when the text does not begin with a number.
    double number(const std::string& sql, const std::string& key)
    {
        return std::stod(database.scalar(sql, {key}));
    }
    double owed(const std::string& custID)
    {
        return number("SELECT BalDue FROM tblClients WHERE CustID = ?", custID);
    }
    // Seconds between a stored date and time and now.
    double secondsAgo(const std::string& column, const std::string& table, const std::string& where,
                      const std::string& key)
    {
        // The julianday difference is in days, so times 86400 gives seconds; a value stored 30
        // seconds ago gives about 0.000347 × 86400 = 30. fabs keeps the result positive even if
        // the stored time is slightly ahead of now. Only key is bound; column, table and where are
        // pasted into the SQL.
        return std::fabs(number("SELECT (julianday('now', 'localtime') - julianday(" + column + ")) * 86400 FROM " +
                                    table + " WHERE " + where + " = ?",
                                key));
    }
    // Keys in displayed row order, so comparing these lists checks the sort order as well as which
    // clients are listed.
    QStringList listedKeys() const
    {
        QStringList keys;
        for (int i = 0; i < window->lvClients->topLevelItemCount(); ++i)
            keys << kit::ReportList::keyOf(window->lvClients->topLevelItem(i));
        return keys;
    }
    // Texts of lblData in array order, which kJaneLabels spells out: key, name, two address lines,
    // city, state, zip and balance.
    QStringList labels() const
    {
        QStringList texts;
        for (QLabel* label : window->lblData)
            texts << label->text();
        return texts;
    }
    // True only when the receipt report exists and has an open preview; find can return null
    // before any receipt has been made.
    bool receiptShown() const
    {
        const reports::Report* receipt = reports::Report::find(reports::ReportId::rptReceipt);
        return receipt && receipt->preview();
    }
};

// The labels after C-1 is taken. The balance shows as "40.00", in the money format, not as stored.
const QStringList kJaneLabels{"C-1", "Smith, Jane", "12 Elm St", "Apt 4", "Dayton", "OH", "45402", "40.00"};

}  // namespace

// C-2 (Brown) is listed before C-1 (Smith), so the rows follow last name, not key.
TEST_F(PaymentsTest, LoadListsTheClientsWhoOweByLastName)
{
    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(".2   Receive and Record Payments")));
    EXPECT_EQ(window->lblHeader->text(), QLatin1String("Happy Tails Kennel"));
    EXPECT_EQ(listedKeys(), (QStringList{"C-2", "C-1"}));
    const QTreeWidgetItem* bob = window->lvClients->topLevelItem(0);
    // Cell order in a row is key, balance, name, two address lines, city, state and zip; an empty
    // second address line stays an empty cell.
    const QStringList cells{"C-2", "25.50", "Brown, Bob", "9 Oak Ave", "", "Akron", "OH", "44301"};
    for (int column = 0; column < cells.size(); ++column)
        EXPECT_EQ(bob->text(column), cells[column]) << column;
    EXPECT_EQ(labels(), QStringList(8, QString()));
    for (QRadioButton* option : window->optPayment)
        EXPECT_FALSE(option->isChecked());
    EXPECT_EQ(window->datBox->date(), QDate::currentDate());
    EXPECT_EQ(window->txtBox->maxLength(), 10);
    EXPECT_TRUE(window->txtBox->alignment().testFlag(Qt::AlignRight));
    // The window's frame is checked for the minimize hint, so the payment window can't be
    // minimized.
    EXPECT_FALSE(window->parentWidget()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(PaymentsTest, AClickTakesTheRowAndMovesToTheAmount)
{
    clickRow(window->lvClients, QStringLiteral("C-1"));

    EXPECT_EQ(labels(), kJaneLabels);
    EXPECT_EQ(window->focusWidget(), window->txtBox);
}

// A click moves the focus to the amount; both a letter and Return take the selected row yet leave
// the focus in the list. Cancel resets the window before each key.
TEST_F(PaymentsTest, ACharacterKeyTakesTheSelectedRowAndKeepsTheFocusInTheList)
{
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        window->cmdCancel->click();
        window->lvClients->setCurrentItem(window->lvClients->rowWithKey(QStringLiteral("C-1")));
        window->lvClients->setFocus();

        QTest::keyClick(window->lvClients, key);

        EXPECT_EQ(labels(), kJaneLabels);
        EXPECT_EQ(window->focusWidget(), window->lvClients);
    }
}

// Each case passes every check before the one it breaks. The single box shown therefore names the
// first failing check: the second case has an amount and a type but no client, and still gets
// kNoClient.
TEST_F(PaymentsTest, SaveChecksClientAmountAndTypeInThatOrder)
{
    struct Case {
        bool client;
        const char* amount;
        int type;
        const char* message;
        bool focusOnAmount;
    };
    // The padded " 12.50 " passes the amount check, so spaces around a number are accepted and
    // only the missing type is reported.
    const Case cases[] = {
        {false, "", kNoType, kNoClient, false},
        {false, "12", kCash, kNoClient, false},
        {true, "", kCash, kBadAmount, true},
        {true, "abc", kNoType, kBadAmount, true},
        {true, " 12.50 ", kNoType, kTypeMissing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        window->cmdCancel->click();
        if (c.client)
            clickRow(window->lvClients, QStringLiteral("C-1"));
        window->txtBox->setText(QString::fromLatin1(c.amount));
        if (c.type != kNoType)
            window->optPayment[c.type]->setChecked(true);
        // The focus starts on cmdExit, so the focus checked afterwards is where Save put it. Only
        // the amount failure moves it to txtBox.
        window->cmdExit->setFocus();
        boxes.clear();
        // Exactly one reply is queued, and the assert that follows fails if a second box appears.
        boxes.answerDefault();

        window->cmdSave->click();

        ASSERT_EQ(boxes.shown().size(), 1U);
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(boxes.last().style, msgbox::vbCritical);
        EXPECT_EQ(boxes.last().title, "Woofinch");
        EXPECT_EQ(window->focusWidget() == window->txtBox, c.focusOnAmount);
        EXPECT_EQ(database.count("tblreceipts"), 0);
        // Cancel keeps the chosen type (as the another-payment path below shows), so the options
        // are cleared here to give the next case a clean start.
        kit::clearOptions({window->optPayment[0], window->optPayment[1], window->optPayment[2]});
    }
}

TEST_F(PaymentsTest, PayingTheShownBalanceStoresTheReceiptAndClearsTheClientsBalance)
{
    // Replies are used in order: No to printing, then Yes to another payment.
    boxes.answer(msgbox::vbNo).answer(msgbox::vbYes);
    // The picker's date is not what the receipt stores.
    window->datBox->setDate(QDate(2020, 1, 31));

    pay(QStringLiteral("C-1"), QStringLiteral("40"), kCash);

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_EQ(boxes.shown()[0].prompt, kPrint);
    EXPECT_EQ(boxes.shown()[0].style, msgbox::vbYesNo + msgbox::vbQuestion);
    EXPECT_EQ(boxes.shown()[1].prompt, kAnother);
    // The second question defaults to its second button, No.
    EXPECT_EQ(boxes.shown()[1].style, msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2);
    EXPECT_EQ(boxes.shown()[1].title, "Record Saved Successfully");
    EXPECT_FALSE(receiptShown());

    auto receipt = database.execute("SELECT * FROM tblreceipts");
    ASSERT_EQ(receipt->RecordCount(), 1);
    EXPECT_EQ(receipt->Field("ReceiptID").toString(), "P-1");
    EXPECT_EQ(receipt->Field("CustID").toString(), "C-1");
    EXPECT_EQ(receipt->Field("Client").toString(), "Smith, Jane");
    EXPECT_EQ(receipt->Field("Zip").toString(), "45402");
    EXPECT_EQ(receipt->Field("Payment").toDouble(), 40.0);
    // The receipt's BalDue is the balance left after this payment: 40 − 40 = 0.
    EXPECT_EQ(receipt->Field("BalDue").toDouble(), 0.0);
    EXPECT_EQ(receipt->Field("PayType").toString(), "Cash");
    EXPECT_LT(secondsAgo("PayDate", "tblreceipts", "ReceiptID", "P-1"), 60);
    EXPECT_EQ(owed("C-1"), 0.0);
    // TotalPaid rises to 50, so the fixture starts C-1 with 10 already paid: 10 + 40.
    EXPECT_EQ(number("SELECT TotalPaid FROM tblClients WHERE CustID = ?", "C-1"), 50.0);
    EXPECT_LT(secondsAgo("LastDate", "tblClients", "CustID", "C-1"), 60);

    // Yes to another payment: cleared, the type kept, the paid client gone from the list.
    ASSERT_TRUE(windowOpen());
    EXPECT_EQ(listedKeys(), QStringList{"C-2"});
    EXPECT_EQ(labels(), QStringList(8, QString()));
    EXPECT_TRUE(window->txtBox->text().isEmpty());
    EXPECT_EQ(window->datBox->date(), QDate::currentDate());
    EXPECT_TRUE(window->optPayment[kCash]->isChecked());

    // The last client paid: the list is empty and the window stays; the type
    // chosen before Clear passes the check.
    boxes.clear();
    boxes.answer(msgbox::vbNo).answer(msgbox::vbYes);
    // kNoType leaves the Cash option checked by the first payment, and it is stored as the type of
    // the second receipt.
    pay(QStringLiteral("C-2"), QStringLiteral("25.50"), kNoType);
    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_EQ(boxes.shown()[0].prompt, kPrint);
    // The second receipt takes the next ID, P-2, after P-1.
    EXPECT_EQ(database.scalar("SELECT PayType FROM tblreceipts WHERE ReceiptID = ?", {"P-2"}), "Cash");
    EXPECT_TRUE(listedKeys().isEmpty());
    EXPECT_TRUE(windowOpen());
}

// LookAtEachBox records the list and labels while each question is open.
TEST_F(PaymentsTest, AtTheQuestionsTheListIsReloadedAndTheLabelsKeepThePaidClient)
{
    std::vector<std::pair<QStringList, QStringList>> seen;  // list keys, labels
    {
        const LookAtEachBox look([&] { seen.emplace_back(listedKeys(), labels()); });
        boxes.answer(msgbox::vbNo).answer(msgbox::vbNo);

        pay(QStringLiteral("C-1"), QStringLiteral("40"), kCheck);
    }
    // At both questions the list is already reloaded without C-1, while the labels still show the
    // client just paid.
    ASSERT_EQ(seen.size(), 2U);
    for (const auto& [keys, shown] : seen) {
        EXPECT_EQ(keys, QStringList{"C-2"});
        EXPECT_EQ(shown, kJaneLabels);
    }
    // The window closes after the No only once pending events run, so settle comes before the
    // check.
    settle();
    EXPECT_FALSE(windowOpen()) << "No to another payment closes the window";
}

// The box shows, from the print question on, the amount stored, in the money format.
TEST_F(PaymentsTest, TheAmountIsStoredAtWholeCentsAndTheBoxShowsThem)
{
    // Each case gives the typed text, the payment stored, Jane's balance left from 40, and whether
    // C-1 stays listed.
    struct Case {
        const char* typed;
        double stored;
        double owedAfter;
        bool listedAfter;
    };
    // "10.005" is stored as 10.01, leaving 40 − 10.01 = 29.99. Paying 50 leaves −10 and drops C-1
    // from the list, just as a zero balance does above.
    const Case cases[] = {
        {" 12.50 ", 12.5, 27.5, true},
        {"10.005", 10.01, 29.99, true},
        {"0.005", 0.01, 39.99, true},
        {"50", 50, -10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Every case clears the receipts, restores Jane's 40 and reopens the window, so the list
        // and labels are read fresh.
        database.execute("DELETE FROM tblreceipts");
        database.execute("UPDATE tblClients SET BalDue = 40 WHERE CustID = 'C-1'");
        window->close();
        settle();
        open();
        boxes.clear();
        boxes.answer(msgbox::vbNo).answer(msgbox::vbYes);
        QStringList amountShown;  // at each box
        {
            const LookAtEachBox look([&] { amountShown << window->txtBox->text(); });

            pay(QStringLiteral("C-1"), QString::fromLatin1(c.typed), kCreditCard);
        }

        // Querying by CustID finds one row, since the receipts were emptied at the start of this
        // case.
        const double stored = number("SELECT Payment FROM tblreceipts WHERE CustID = ?", "C-1");
        EXPECT_DOUBLE_EQ(stored, c.stored);
        ASSERT_EQ(amountShown.size(), 2);
        // The expected box text is derived from the stored value through formatMoney, so this
        // check follows the money format rather than a fixed string.
        const QString storedShown = kit::formatMoney(kit::Money::fromDouble(stored));
        EXPECT_EQ(amountShown.first().toStdString(), storedShown.toStdString());
        EXPECT_DOUBLE_EQ(owed("C-1"), c.owedAfter);
        EXPECT_EQ(listedKeys().contains(QStringLiteral("C-1")), c.listedAfter);
    }
}

// The labels show 40 from the list, but the receipt works from the 140 in the table: 140 − 40 =
// 100, both on the receipt and on the client.
TEST_F(PaymentsTest, TheReceiptBalanceFollowsTheStoredBalanceNotTheShownOne)
{
    clickRow(window->lvClients, QStringLiteral("C-1"));
    // An invoice saved elsewhere after the list was read.
    database.execute("UPDATE tblClients SET BalDue = 140 WHERE CustID = 'C-1'");
    boxes.answer(msgbox::vbNo).answer(msgbox::vbYes);

    window->txtBox->setText(QStringLiteral("40"));
    window->optPayment[kCheck]->setChecked(true);
    window->cmdSave->click();

    EXPECT_EQ(number("SELECT BalDue FROM tblreceipts WHERE ReceiptID = ?", "P-1"), 100.0);
    EXPECT_EQ(owed("C-1"), 100.0);
}

// The receipt table is renamed away, so finding a new receipt ID fails. The first box names
// GetNewReceiptID and the second says the payment was not saved. Afterwards only the earlier
// receipt is there, the balance is unchanged and the typed amount is kept.
TEST_F(PaymentsTest, AFailedAllocatorStoresNothing)
{
    database.execute("INSERT INTO tblreceipts (ReceiptID, CustID, Payment) VALUES ('P-1', 'C-9', 1)");
    database.execute("ALTER TABLE tblreceipts RENAME TO tblreceiptsAway");
    // Two replies: one for the error box and one for the not-saved box.
    boxes.answerDefault().answerDefault();

    pay(QStringLiteral("C-1"), QStringLiteral("40"), kCash);

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: GetNewReceiptID"), std::string::npos);
    EXPECT_EQ(boxes.last().prompt, kNotSaved);
    EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
    EXPECT_EQ(boxes.last().title, " ERROR");
    database.execute("ALTER TABLE tblreceiptsAway RENAME TO tblreceipts");
    EXPECT_EQ(database.count("tblreceipts"), 1);
    EXPECT_EQ(owed("C-1"), 40.0);
    ASSERT_TRUE(windowOpen());
    EXPECT_EQ(window->txtBox->text(), QLatin1String("40"));
}

TEST_F(PaymentsTest, AFailedAddReceiptIsReportedAndKeepsTheFields)
{
    // The trigger aborts every insert, so the ID is found but AddReceipt fails. Nothing is stored
    // and the window keeps the client's labels and the unchanged list.
    database.execute("CREATE TRIGGER refuse BEFORE INSERT ON tblreceipts BEGIN SELECT RAISE(ABORT, 'refused'); END");
    boxes.answerDefault().answerDefault();

    pay(QStringLiteral("C-1"), QStringLiteral("40"), kCash);

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: AddReceipt"), std::string::npos);
    EXPECT_EQ(boxes.last().prompt, kNotSaved);
    EXPECT_EQ(database.count("tblreceipts"), 0);
    EXPECT_EQ(owed("C-1"), 40.0);
    ASSERT_TRUE(windowOpen());
    EXPECT_EQ(labels(), kJaneLabels);
    EXPECT_EQ(listedKeys(), (QStringList{"C-2", "C-1"}));
}

// The preview's pages are rendered to a PDF in the test database folder, and the words read back
// must include the receipt number and the payment type.
TEST_F(PaymentsTest, YesToPrintPreviewsTheReceiptAndNoToAnotherClosesTheWindow)
{
    boxes.answer(msgbox::vbYes).answer(msgbox::vbNo);

    pay(QStringLiteral("C-1"), QStringLiteral("40"), kCash);

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_EQ(boxes.shown()[0].prompt, kPrint);
    EXPECT_EQ(boxes.shown()[1].prompt, kAnother);
    settle();
    EXPECT_FALSE(windowOpen());
    ASSERT_TRUE(receiptShown());
    const reports::Report* receipt = reports::Report::find(reports::ReportId::rptReceipt);
    const auto* preview = qobject_cast<reports::ReportPreview*>(receipt->preview()->widget());
    const QString path = QString::fromStdString((database.folder() / "receipt.pdf").string());
    reports::renderToPdf(preview->pages(), path);
    const QString text = report_testing::pdfWords(path);
    EXPECT_TRUE(text.contains(QLatin1String("Receipt No.: P-1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Paid By Cash"))) << text.toStdString();
}
