// The payment history window: every client listed once at load, the row a click
// or Enter takes, and Review previewing the chosen client's payments with
// their total.

#include "app/billing/frmPaymentHistory.h"
#include "app/kit/ReportList.h"
#include "app/reports/Report.h"
#include "tests/app/billing/ReviewTesting.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

using review_testing::kPaidAt;
using review_testing::ReviewTest;

namespace {

constexpr auto kHistory = reports::ReportId::rptPaymentHistory;

class PaymentHistoryTest : public ReviewTest {
protected:
    void SetUp() override
    {
        ReviewTest::SetUp();
        // Adds a third client with every address field filled; the last name Adams sorts ahead of
        // the fixture's clients, which is why C-3 is expected first in the list.
        database.execute("INSERT INTO tblClients (CustID, FullName, LName, FName, Add1, City, State) "
                         "VALUES ('C-3', 'Ann Adams', 'Adams', 'Ann', '9 Elm St', 'Shelbyville', 'IL')");
    }
    // Keeps the opened window in the member so review() and the tests can reach it; call this
    // before review(), since window is null until then.
    frmPaymentHistory* open()
    {
        window = ReviewTest::open<frmPaymentHistory>();
        return window;
    }
    // Selects the row whose key matches, then presses Review (cmdPrint), the same path a user
    // takes.
    void review(const char* key)
    {
        clickRow(window->lvClients, QString::fromLatin1(key));
        window->cmdPrint->click();
    }

    frmPaymentHistory* window = nullptr;
};

}  // namespace

TEST_F(PaymentHistoryTest, EveryClientIsListedByLastNameAndHeadersDoNotSort)
{
    // C-1 is the only client with a receipt, yet all three clients are expected in the list, so
    // the list does not depend on payments.
    insertReceipt("P-1", "C-1", "10", kPaidAt);
    open();

    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(".2   Payment History")));
    EXPECT_EQ(window->lblHeader->text(), QLatin1String("Review  Client  Payment  History"));
    const QStringList headers{"Client No.", "Client", "Address", "City", "State/Prov"};
    ASSERT_EQ(window->lvClients->columnCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window->lvClients->headerItem()->text(i), headers[i]);
    EXPECT_EQ(columnTexts(window->lvClients, 0), (QStringList{"C-3", "C-2", "C-1"}));
    const QTreeWidgetItem* adams = window->lvClients->topLevelItem(0);
    EXPECT_EQ(adams->text(1), QLatin1String("Ann Adams"));
    EXPECT_EQ(adams->text(2), QLatin1String("9 Elm St"));
    EXPECT_EQ(adams->text(3), QLatin1String("Shelbyville"));
    EXPECT_EQ(adams->text(4), QLatin1String("IL"));
    // The mask drops any vertical alignment flags, so only the centring of the State/Prov column
    // is compared.
    EXPECT_EQ(adams->textAlignment(4) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Nothing is selected at load, so all three detail labels start blank.
    EXPECT_EQ(labelTexts(*window), (QStringList{"", "", ""}));

    // Clicks the Client header and then the Client No. header; the unchanged order afterwards
    // shows that neither header re-sorts the list.
    for (const int column : {1, 0})
        clickHeader(window->lvClients, column);
    EXPECT_EQ(columnTexts(window->lvClients, 0), (QStringList{"C-3", "C-2", "C-1"}));
}

TEST_F(PaymentHistoryTest, AClickOrEnterTakesTheClientALetterDoesNotAndClearEmpties)
{
    open();
    // A letter key on a row must not select it, unlike Enter below.
    pressInList(window->lvClients, QStringLiteral("C-2"), Qt::Key_J);
    EXPECT_EQ(labelTexts(*window), (QStringList{"", "", ""}));

    pressInList(window->lvClients, QStringLiteral("C-3"), Qt::Key_Enter);
    EXPECT_EQ(labelTexts(*window), (QStringList{"C-3", "Ann Adams", "9 Elm St"}));
    EXPECT_EQ(window->focusWidget(), window->lvClients);

    clickRow(window->lvClients, QStringLiteral("C-1"));
    // C-1 has no address stored, so the third label stays empty rather than keeping the previous
    // client's address.
    EXPECT_EQ(labelTexts(*window), (QStringList{"C-1", "Jane Smith", ""}));
    EXPECT_EQ(window->focusWidget(), window->lvClients);

    window->cmdClear->click();
    EXPECT_EQ(labelTexts(*window), (QStringList{"", "", ""}));
    EXPECT_EQ(window->focusWidget(), window->lvClients);

    // With the selection cleared, Review must raise the exclamation box and build no report.
    boxes.answerDefault();
    window->cmdPrint->click();
    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, "No record selected! ");
    EXPECT_EQ(boxes.last().style, msgbox::vbExclamation + msgbox::vbOKOnly);
    EXPECT_EQ(reports::Report::find(kHistory), nullptr);
}

TEST_F(PaymentHistoryTest, ReviewPreviewsTheClientsPaymentsAndASecondClientReplacesThem)
{
    insertReceipt("P-1", "C-1", "10", kPaidAt);
    // A receipt at midnight is expected without a time, while the others show theirs.
    insertReceipt("P-2", "C-1", "20.5", kPaidAt.midnight());
    insertReceipt("P-3", "C-1", "30", kPaidAt);
    // C-2's receipt must be kept out of C-1's report, which is checked below.
    insertReceipt("P-4", "C-2", "99", kPaidAt);
    open();

    review("C-1");
    int previews = 0;
    const QString words = previewWords(kHistory, &previews);
    EXPECT_EQ(previews, 1);
    // Both dates are formatted with the system locale, so the expectations match whatever locale
    // the run uses.
    const QString day = QLocale::system().toString(QDate(2026, 3, 5), QLocale::ShortFormat);
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat);
    // The expected total adds up as 10 + 20.5 + 30 = 60.50.
    for (const QString& expected :
         {QStringLiteral("Happy Tails Kennel"), QStringLiteral("Client Payment History"), today,
          QStringLiteral("Payment No. Client No. Client Amount Date"),
          // A date with its time is drawn smaller to fit its column, whole.
          QStringLiteral("P-1 C-1 Jane Smith 10.00 ") + day + QStringLiteral(" 14:30:00"),
          QStringLiteral("P-2 C-1 Jane Smith 20.50 ") + day,
          QStringLiteral("P-3 C-1 Jane Smith 30.00 ") + day + QStringLiteral(" 14:30:00"),
          QStringLiteral("Total Payment Amount 60.50"),
          QStringLiteral("1 of 1")}) {
        // On failure, prints the missing text and the full preview so the difference can be seen.
        EXPECT_TRUE(words.contains(expected)) << expected.toStdString() << "\n" << words.toStdString();
    }
    EXPECT_FALSE(words.contains(QLatin1String("P-4")));
    EXPECT_EQ(reports::Report::find(kHistory)->caption(), QLatin1String("Woofinch - Client Payment History"));

    // A client with no receipts: the report with no rows, and no box.
    review("C-3");
    // Reviewing a second client must produce exactly one new preview, with the first client's rows
    // gone.
    const QString empty = previewWords(kHistory, &previews);
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(empty.contains(QLatin1String("Client Payment History")));
    EXPECT_TRUE(empty.contains(QLatin1String("Total Payment Amount 0.00")));
    EXPECT_FALSE(empty.contains(QLatin1String("Jane Smith")));
    // An empty history still previews and raises no message box, unlike the case with no
    // selection.
    EXPECT_TRUE(boxes.shown().empty());
}
