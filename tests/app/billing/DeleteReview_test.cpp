// The invoice and payment review windows: their lists, the row a click or Enter
// takes, Delete with the library's two questions and what it leaves in the
// client's account, and Review opening the record's sheet.

#include "app/billing/frmDeleteInvoices.h"
#include "app/billing/frmDeletePayments.h"
#include "app/kit/ReportList.h"
#include "app/reports/DataReport.h"
#include "app/reports/Report.h"
#include "tests/app/billing/ReviewTesting.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <filesystem>
#include <vector>

using review_testing::kPaidAt;
using review_testing::ReviewTest;

namespace {

// Style expected for plain notices: the exclamation icon with an OK button only, the msgbox flags
// combined by adding them.
constexpr unsigned kExclamation = msgbox::vbExclamation + msgbox::vbOKOnly;
// Style expected for the question about deleting another record: Yes and No, the question icon,
// and No as the default button.
constexpr unsigned kAnotherStyle = msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2;

// Compared exactly, the trailing blank and the two CRLF pairs included.
const std::string kPaymentDeleted = "Payment Record Deleted! \r\n\r\nDo you want to delete another Payment record? ";
const std::string kInvoiceDeleted = "Invoice Record Deleted! \r\n\r\nDo you want to delete another Invoice record? ";

// Shown lets one case table drive either review window through the shared DeleteReviewWindow base
// and its list, so a case only picks which kind to open.
class DeleteReviewTest : public ReviewTest {
protected:
    // The open review window of either kind, its list and its commands.
    struct Shown {
        billing::DeleteReviewWindow* window;
        kit::ReportList* list;
    };
    Shown openPayments()
    {
        auto* window = open<frmDeletePayments>();
        return {window, window->lvPayments};
    }
    Shown openInvoices()
    {
        auto* window = open<frmDeleteInvoices>();
        return {window, window->lvInvoices};
    }
    // A case may open either kind, and closing must leave neither open.
    bool anyOpen() { return isOpen<frmDeletePayments>() || isOpen<frmDeleteInvoices>(); }
};

}  // namespace

// Worked through the table: deleting a receipt of 25.5 from a balance of 14.5 gives 40. Deleting
// invoice V-1 moves the balance by its 100 less what was paid, so 140 becomes 40 and, with 50
// paid, 90 becomes 40; it never moves by the listed 140.
TEST_F(DeleteReviewTest, ADeleteMovesTheBalanceByWhatTheRecordStoredAndShowsItsBoxes)
{
    using Answers = std::vector<msgbox::Answer>;
    struct Case {
        const char* name;
        bool invoice;          // V-1 of 100 (with its tax) listed at 140; otherwise the receipt P-1
        const char* payment;   // the receipt's stored payment
        double paid;           // on the invoice
        const char* before;    // C-1's balance with the record
        Answers answers;       // to the library's questions
        std::string balance;   // C-1's balance after, compared exactly
        long recordsLeft;
        std::string lastPrompt;
    };
    const Answers yesYes{msgbox::vbYes, msgbox::vbYes};
    // Yes then No removes the record yet leaves the balance at 14.5. No alone keeps the record and
    // gives the NOT Deleted notice. A stored 10.005 must come back to exactly 40.
    const Case cases[] = {
        {"payment 25.50, Yes Yes", false, "25.5", 0, "14.5", yesYes, "40", 0, kPaymentDeleted},
        {"payment 25.50, Yes No", false, "25.5", 0, "14.5", {msgbox::vbYes, msgbox::vbNo}, "14.5", 0,
         kPaymentDeleted},
        {"payment 25.50, No", false, "25.5", 0, "14.5", {msgbox::vbNo}, "14.5", 1,
         "Payment Record was NOT Deleted! "},
        {"stored payment 10.005, Yes Yes", false, "10.005", 0, "29.995", yesYes, "40", 0, kPaymentDeleted},
        {"invoice for a client owing 40, Yes Yes", true, "", 0, "140", yesYes, "40", 0, kInvoiceDeleted},
        {"invoice with 50 paid, Yes Yes", true, "", 50, "90", yesYes, "40", 0, kInvoiceDeleted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are emptied each round, so the window lists only this case's record and the
        // count after Delete is 0 or 1.
        database.execute("DELETE FROM tblreceipts");
        database.execute("DELETE FROM tblInvoices");
        if (c.invoice)
            insertInvoice("V-1", "C-1", 93.46, 6.54, c.paid, 140);
        else
            insertReceipt("P-1", "C-1", c.payment, kPaidAt);
        // The account carries TotalPaid 25.5 and LastDate kPaidAt before the delete; the checks
        // below require both unchanged whatever the answers.
        setAccount("C-1", c.before, "25.5", kPaidAt);
        const std::string totalPaid = account("C-1", "TotalPaid");
        const Shown shown = c.invoice ? openInvoices() : openPayments();
        const QString key = QString::fromLatin1(c.invoice ? "V-1" : "P-1");
        clickRow(shown.list, key);
        // Dropping the boxes shown while opening the window makes the count and indexes below
        // start at this Delete.
        boxes.clear();
        for (const msgbox::Answer answer : c.answers)
            boxes.answer(answer);
        // Answers are queued in order. When the record goes, one more box asks about another and
        // is told No; otherwise the closing notice takes its default.
        if (c.recordsLeft == 0)
            boxes.answer(msgbox::vbNo);  // no other record
        else
            boxes.answerDefault();

        shown.window->cmdDelete->click();

        // The balance is compared inside SQL against the expected text cast to REAL, so 40 stored
        // as a real still matches "40". On failure the stored balance is printed.
        EXPECT_EQ(database.scalar("SELECT BalDue = CAST(? AS REAL) FROM tblClients WHERE CustID = 'C-1'",
                                  {c.balance}),
                  "1")
            << account("C-1", "BalDue");
        EXPECT_EQ(account("C-1", "TotalPaid"), totalPaid);
        EXPECT_EQ(account("C-1", "LastDate"), kPaidAt.toText());
        EXPECT_EQ(database.count(c.invoice ? "tblInvoices" : "tblreceipts"), c.recordsLeft);
        // One box per queued answer plus the closing one: Yes Yes gives three, No gives two, and
        // the first is the warning in every case.
        ASSERT_EQ(boxes.shown().size(), c.answers.size() + 1);
        EXPECT_EQ(boxes.shown()[0].title, "** WARNING **");
        EXPECT_EQ(boxes.last().prompt, c.lastPrompt);
        if (c.recordsLeft == 0) {
            EXPECT_EQ(boxes.last().style, kAnotherStyle);
            EXPECT_EQ(boxes.last().title, "Record Removed Successfully");
            EXPECT_FALSE(anyOpen());  // No to another closes
        } else {
            EXPECT_EQ(boxes.last().style, kExclamation);
            EXPECT_EQ(boxes.last().title, "Woofinch");
            EXPECT_EQ(labelTexts(*shown.window)[0], key);  // ready to try again
            EXPECT_EQ(shown.list->topLevelItemCount(), 1);
            shown.window->close();
            EXPECT_FALSE(anyOpen());
        }
    }
}

// Answers Yes, No, Yes: P-1 goes and its balance is left alone. Yes to another keeps the window
// open, with the list refilled to P-2, the details blank and the focus on the list.
TEST_F(DeleteReviewTest, YesToAnotherRefillsTheListAndAfterTheLastOneSaysSoAndCloses)
{
    insertReceipt("P-1", "C-1", "25.5", kPaidAt);
    insertReceipt("P-2", "C-2", "12", kPaidAt);
    const Shown shown = openPayments();

    clickRow(shown.list, QStringLiteral("P-1"));
    boxes.answer(msgbox::vbYes).answer(msgbox::vbNo).answer(msgbox::vbYes);
    shown.window->cmdDelete->click();
    ASSERT_TRUE(isOpen<frmDeletePayments>());
    EXPECT_EQ(columnTexts(shown.list, 0), QStringList{"P-2"});
    EXPECT_EQ(labelTexts(*shown.window), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(shown.window->focusWidget(), shown.list);

    clickRow(shown.list, QStringLiteral("P-2"));
    boxes.clear();
    // For the last record, three Yes answers and a default: the fourth box says no more records
    // exist and the window closes.
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes).answer(msgbox::vbYes).answerDefault();
    shown.window->cmdDelete->click();
    ASSERT_EQ(boxes.shown().size(), 4U);
    EXPECT_EQ(boxes.last().prompt, "No more Payment records exist! ");
    EXPECT_EQ(boxes.last().style, kExclamation);
    EXPECT_EQ(boxes.last().title, "Woofinch");
    EXPECT_FALSE(isOpen<frmDeletePayments>());
}

// Runs Delete and Review on both windows after a row is taken and then cleared; each must show
// only the no-record notice.
TEST_F(DeleteReviewTest, DeleteOrReviewWithNoRecordTakenSaysSo)
{
    insertReceipt("P-1", "C-1", "25.5", kPaidAt);
    insertInvoice("V-1", "C-1", 100, 0, 0, 100);
    for (const bool invoices : {false, true}) {
        const Shown shown = invoices ? openInvoices() : openPayments();
        for (QPushButton* command : {shown.window->cmdDelete, shown.window->cmdPrint}) {
            SCOPED_TRACE(command->text().toStdString() + (invoices ? " invoices" : " payments"));
            // Taken, then cleared: as good as never taken.
            clickRow(shown.list, columnTexts(shown.list, 0).first());
            shown.window->cmdClear->click();
            EXPECT_EQ(labelTexts(*shown.window), (QStringList{"", "", "", "", ""}));
            EXPECT_EQ(shown.window->focusWidget(), shown.list);
            boxes.clear();
            boxes.answerDefault();
            command->click();
            ASSERT_EQ(boxes.shown().size(), 1U);
            EXPECT_EQ(boxes.last().prompt, "No record selected! ");
            EXPECT_EQ(boxes.last().style, kExclamation);
        }
    }
    // Nothing was deleted and neither report was opened by the refused commands.
    EXPECT_EQ(database.count("tblreceipts"), 1);
    EXPECT_EQ(database.count("tblInvoices"), 1);
    EXPECT_EQ(reports::Report::find(reports::ReportId::rptReceipt), nullptr);
    EXPECT_EQ(reports::Report::find(reports::ReportId::rptInvoice), nullptr);
}

// P-2 is inserted before P-10, but the lists order by key text, where P-10 comes first since 1
// sorts before 2; the same holds for V-10 and V-2.
TEST_F(DeleteReviewTest, TheListsShowEveryRecordInKeyTextOrderAndHeadersDoNotSort)
{
    insertReceipt("P-2", "C-2", "25.5", kPaidAt);
    insertReceipt("P-10", "C-1", "7", kPaidAt.midnight());
    insertInvoice("V-2", "C-2", 100, 0, 0, 125.5);
    insertInvoice("V-10", "C-1", 100, 0, 0, 80);
    // Dates are expected in the system locale's short format, so the expectations follow whatever
    // locale the runner sets.
    const QLocale locale = QLocale::system();
    const QString day = locale.toString(QDate(2026, 3, 5), QLocale::ShortFormat);

    struct Case {
        const char* name;
        bool invoices;
        const char* recordHeader;
        const char* numberCaption;
        const char* heading;
        const char* caption;
        QStringList keys;
        QStringList amounts;
    };
    const Case cases[] = {
        {"payments", false, "Payment", "Payment No.", "Review / Print / Delete Payment Records",
         ".2   Delete Payments", {"P-10", "P-2"}, {"7.00", "25.50"}},
        {"invoices", true, "Invoice", "Invoice No.", "Review / Print / Delete Invoice Records",
         ".2   Delete Invoices", {"V-10", "V-2"}, {"80", "125.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown shown = c.invoices ? openInvoices() : openPayments();
        EXPECT_TRUE(shown.window->windowTitle().endsWith(QLatin1String(c.caption)));
        EXPECT_EQ(shown.window->lblHeader->text(), QLatin1String(c.heading));
        const QStringList headers{c.recordHeader, "Client ID", "Client", "Date", "Amount"};
        ASSERT_EQ(shown.list->columnCount(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(shown.list->headerItem()->text(i), headers[i]);
        EXPECT_EQ(columnTexts(shown.list, 0), c.keys);
        EXPECT_EQ(columnTexts(shown.list, 1), (QStringList{"C-1", "C-2"}));
        EXPECT_EQ(columnTexts(shown.list, 2), (QStringList{"Jane Smith", "Bob Brown"}));
        // Payments show two decimals (7.00) and invoices their shortest form (80, 125.5).
        EXPECT_EQ(columnTexts(shown.list, 4), c.amounts);
        EXPECT_EQ(shown.list->topLevelItem(0)->textAlignment(4) & Qt::AlignHorizontal_Mask, Qt::AlignRight);

        // Row 0 is P-10, stored at midnight, and shows the date alone. Row 1 is P-2 at kPaidAt and
        // shows the date, a blank, then more.
        const QString earlier = shown.list->topLevelItem(0)->text(3);
        const QString afternoon = shown.list->topLevelItem(1)->text(3);
        if (c.invoices) {
            EXPECT_EQ(earlier, day);  // invoices here are dated at midnight
        } else {
            EXPECT_EQ(earlier, day);
            EXPECT_TRUE(afternoon.startsWith(day + QLatin1Char(' '))) << afternoon.toStdString();
        }

        // Header clicks on the key, the amount and the key again would reorder a sorting list; the
        // order must stay as loaded.
        for (const int column : {0, 4, 0})
            clickHeader(shown.list, column);
        EXPECT_EQ(columnTexts(shown.list, 0), c.keys);
        shown.window->close();
    }
}

TEST_F(DeleteReviewTest, EnterTakesTheRowAndKeepsTheFocusInTheListALetterDoesNot)
{
    insertReceipt("P-1", "C-1", "25.5", kPaidAt.midnight());
    insertReceipt("P-2", "C-2", "7", kPaidAt.midnight());
    const Shown shown = openPayments();
    const QString day = QLocale::system().toString(QDate(2026, 3, 5), QLocale::ShortFormat);

    // A letter key on P-2 fills nothing, while Return on P-1 fills all five detail labels and
    // leaves the focus in the list.
    pressInList(shown.list, QStringLiteral("P-2"), Qt::Key_B);
    EXPECT_EQ(labelTexts(*shown.window), (QStringList{"", "", "", "", ""}));

    pressInList(shown.list, QStringLiteral("P-1"), Qt::Key_Return);
    EXPECT_EQ(labelTexts(*shown.window), (QStringList{"P-1", "C-1", "Jane Smith", day, "25.50"}));
    EXPECT_EQ(shown.window->focusWidget(), shown.list);
    EXPECT_TRUE(isOpen<frmDeletePayments>());

    clickRow(shown.list, QStringLiteral("P-2"));
    EXPECT_EQ(labelTexts(*shown.window), (QStringList{"P-2", "C-2", "Bob Brown", day, "7.00"}));
    EXPECT_EQ(shown.window->focusWidget(), shown.list);
    // The amount label is right-aligned like the list's amount column.
    EXPECT_EQ(shown.window->lblData[4]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// After each Review the report's recordset must hold exactly one row whose key field equals the
// clicked key, so a second Review replaces the first sheet's data.
TEST_F(DeleteReviewTest, ReviewShowsOnePreviewOfTheRecordsSheetAndASecondReplacesIt)
{
    insertReceipt("P-1", "C-1", "25.5", kPaidAt);
    insertReceipt("P-2", "C-2", "7", kPaidAt);
    insertInvoice("V-1", "C-1", 100, 0, 0, 100);
    insertInvoice("V-2", "C-2", 50, 0, 0, 50);
    struct Case {
        bool invoices;
        reports::ReportId report;
        reports::Command command;
        const char* key;
    };
    const Case cases[] = {
        {false, reports::ReportId::rptReceipt, reports::Command::cmdReceipt, "ReceiptID"},
        {true, reports::ReportId::rptInvoice, reports::Command::cmdInvoice, "InvoiceID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Shown shown = c.invoices ? openInvoices() : openPayments();
        for (const QString& key : columnTexts(shown.list, 0)) {
            clickRow(shown.list, key);
            shown.window->cmdPrint->click();
            int previews = 0;
            previewWords(c.report, &previews);
            EXPECT_EQ(previews, c.invoices ? 2 : 1);  // the receipt's preview stays beside the invoice's
            const auto rows = reports::DataReport::instance().recordset(c.command);
            ASSERT_TRUE(rows);
            ASSERT_EQ(rows->RecordCount(), 1);
            EXPECT_EQ(QString::fromStdString(rows->Field(c.key).toString()), key);
        }
        // Neither window shows a box during Review, and the window stays open.
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_TRUE(isOpen<frmDeletePayments>() || isOpen<frmDeleteInvoices>());
    }
}

// Removing the database file after the row is taken makes Review's read fail. The one OK-only box
// starts with Error: and holds the two-blank dash separator, and no preview opens.
TEST_F(DeleteReviewTest, AReviewThatCannotReadTheDatabaseShowsTheErrorPlainly)
{
    insertReceipt("P-1", "C-1", "25.5", kPaidAt);
    const Shown shown = openPayments();
    clickRow(shown.list, QStringLiteral("P-1"));
    std::filesystem::remove(database.file());
    boxes.answerDefault();

    shown.window->cmdPrint->click();

    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt.rfind("Error: ", 0), 0U) << boxes.last().prompt;
    EXPECT_NE(boxes.last().prompt.find("  -  "), std::string::npos);
    EXPECT_EQ(boxes.last().style, static_cast<unsigned>(msgbox::vbOKOnly));
    EXPECT_EQ(boxes.last().title, "Woofinch");
    int previews = 0;
    previewWords(reports::ReportId::rptReceipt, &previews);
    EXPECT_EQ(previews, 0);
}
