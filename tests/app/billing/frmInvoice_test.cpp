// The invoice statement: its load and controls, taking a client, the three
// calculations, Save with its checks, the client's account it moves, and the
// questions that follow a save.

#include "app/billing/InvoiceClientList.h"
#include "app/kit/WindowCatalog.h"
#include "app/reports/Report.h"
#include "app/reports/ReportOutput.h"
#include "app/reports/ReportPreview.h"
#include "app/shell/modGlobal.h"
#include "tests/app/billing/InvoiceTesting.h"
#include "tests/app/reports/ReportTesting.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

using invoice_testing::InvoiceWindowTest;
using invoice_testing::kAnna;
using invoice_testing::kBob;
using invoice_testing::kOtherAnna;

namespace {

// This is the style every refusal and error box is compared against: a critical icon with an OK
// button only.
const unsigned kCritical = msgbox::vbCritical + msgbox::vbOKOnly;
// Prompts are compared whole, with their trailing spaces and line breaks, so each must match the
// window's text exactly.
const char* const kNonNumeric = "Non-Numeric characters found in fields requiring numbers only! ";
const char* const kZeroTotal = "Invoice Total = $0.00 ";
const char* const kNotSaved = "Invoice Record was NOT Saved! ";
const char* const kAddAnother = "Invoice Record Saved! \r\n\r\nDo you want to add another Invoice? ";
const char* const kPrint = "Do you want to print this invoice? ";

// Every test here starts with the invoice window open and no client taken.
class InvoiceTest : public InvoiceWindowTest {
protected:
    void SetUp() override
    {
        InvoiceWindowTest::SetUp();
        open();
    }

    // Saves, answering the add-another question and then the print question.
    void save(msgbox::Answer another = msgbox::vbYes, msgbox::Answer print = msgbox::vbNo)
    {
        // Answers are queued in the order the boxes appear, add-another first and then print. The
        // defaults, Yes then No, keep the window open and print nothing.
        boxes.answer(another).answer(print);
        window->cmdSave->click();
    }

    // Gives the prompts of every box shown since the scripted boxes were last cleared, in the
    // order they came.
    QStringList prompts() const
    {
        QStringList shown;
        for (const auto& box : boxes.shown())
            shown.append(QString::fromStdString(box.prompt));
        return shown;
    }

    void expectNothingStored() { EXPECT_EQ(database.count("tblInvoices"), 0); }

    // Clicks Save and returns what the window shows (client, pet name, the
    // results) when the box with the prompt comes; the queued answers answer.
    QStringList saveSeeing(const char* prompt)
    {
        // Watcher stands in as the presenter for one Save. When the box with the given prompt
        // comes, it snapshots the client box, the pet name box and the four results. It hands
        // every box on to the scripted boxes, so the queued answers still apply.
        class Watcher : public msgbox::Presenter {
        public:
            Watcher(InvoiceTest& test, const char* prompt) : test_(test), prompt_(prompt) {}
            msgbox::Answer present(const std::string& text, unsigned style, const std::string& title) override
            {
                if (text == prompt_)
                    seen << test_.window->txtBox[0]->text() << test_.window->txtBox[6]->text() << test_.results();
                return test_.boxes.present(text, style, title);
            }
            QStringList seen;

        private:
            InvoiceTest& test_;
            std::string prompt_;
        } watcher(*this, prompt);
        msgbox::installPresenter(&watcher);
        window->cmdSave->click();
        // The scripted boxes are reinstalled after Save, so boxes later in the test reach them
        // directly rather than a Watcher that is about to go out of scope.
        msgbox::installPresenter(&boxes);
        return watcher.seen;
    }
};

}  // namespace

TEST_F(InvoiceTest, TheLoadShowsTheBusinessAndEveryClientWithTheProfilesFees)
{
    // The title is checked only at its two ends, so the text between them is free to vary.
    EXPECT_TRUE(window->windowTitle().startsWith(QLatin1String("Woofinch  -  ")));
    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(".2   Invoice Statement and Billing")));
    EXPECT_EQ(window->lblHeader->text(), QLatin1String("Happy Tails Kennel"));
    // The client key label is kept hidden, and later tests read it to see which client is taken.
    EXPECT_FALSE(window->lblID->isVisible());

    const QStringList headers{"Account No.", "Client", "Address", "Address", "City", "State", "Zip Code",
                              "Balance", "SmallDog Fee", "Medium Dog Fee", "Large Dog Fee", "Cat Fee", "Notes",
                              "Day Care Fee", "DayCare"};
    ASSERT_EQ(window->lvClients->columnCount(), headers.size());
    for (int column = 0; column < headers.size(); ++column)
        EXPECT_EQ(window->lvClients->headerItem()->text(column), headers[column]);

    // There are three rows with Bob first, since the list is ordered by last name. Both Smith,
    // Anna rows appear because each row is keyed by its account number.
    ASSERT_EQ(window->lvClients->topLevelItemCount(), 3);
    EXPECT_EQ(window->lvClients->topLevelItem(0)->text(0), QLatin1String(kBob));
    const QTreeWidgetItem* bob = window->lvClients->rowWithKey(QString::fromLatin1(kBob));
    // Bob's null second address and notes show as empty cells, money shows to two places, and the
    // profile's fees repeat on every client row before his YES flag.
    const QStringList cells{"C-2", "Brown, Bob", "9 Oak Ave", "", "Riverton", "IL", "62561", "40.00",
                            "15.00", "20.00", "25.00", "10.00", "", "12.50", "YES"};
    for (int column = 0; column < cells.size(); ++column)
        EXPECT_EQ(bob->text(column), cells[column]) << column;
    EXPECT_EQ(bob->textAlignment(billing::colBalance) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(InvoiceTest, TheBoxesHaveTheirLengthsLocksAlignmentsCaptionsAndTips)
{
    struct Expected {
        int box;
        int maxLength;
        bool locked;
        Qt::Alignment alignment;
        const char* caption;
    };
    const Qt::Alignment left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;
    // Boxes 0 to 5 are locked because they hold the client's copied details. Box 16 is the locked
    // balance due result, and it has no caption to check.
    const Expected table[] = {
        {0, 72, true, left, " Client"},       {1, 35, true, left, " Address"},
        {2, 35, true, left, " Address"},      {3, 35, true, left, " City"},
        {4, 25, true, centre, " State/Prov"}, {5, 25, true, left, " Post Code"},
        {6, 25, false, left, " Pet Name"},    {7, 10, false, right, " Daily Fee (Board or DayCare)"},
        {8, 3, false, centre, " Days Boarded"}, {9, 10, false, right, " Special Feed / Medication"},
        {10, 10, false, right, " Veterinarian Fees "}, {11, 10, false, right, " Accessories"},
        {12, 10, false, right, " * Grooming & Other Charges"}, {13, 10, false, right, " Training Fee"},
        {14, 10, false, right, " Existing Account Balance"}, {15, 10, false, right, " Amount Paid"},
        {16, 10, true, right, nullptr},       {17, 200, false, left, " * Other Charges"},
    };
    for (const Expected& expected : table) {
        SCOPED_TRACE(expected.box);
        const QLineEdit* box = window->txtBox[expected.box];
        EXPECT_EQ(box->maxLength(), expected.maxLength);
        EXPECT_EQ(box->isReadOnly(), expected.locked);
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, expected.alignment);
        // A null caption skips the caption check for that box.
        if (expected.caption) {
            EXPECT_EQ(window->lblCaption[expected.box]->text(), QString::fromLatin1(expected.caption));
        }
    }
    for (const QLabel* result : window->lblData)
        EXPECT_EQ(result->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(window->lblTax->text(), QLatin1String(" Tax"));
    EXPECT_EQ(window->lblNotes->text(), QLatin1String(" Notes"));

    // Each of these tips is expected both on its box and on that box's caption.
    const QString otherTip = QStringLiteral(" Brief details about \"Other\" amount ");
    const QString feeTip = QStringLiteral(" Includes day care fee if applicable ");
    EXPECT_EQ(window->txtBox[17]->toolTip(), otherTip);
    EXPECT_EQ(window->lblCaption[17]->toolTip(), otherTip);
    EXPECT_EQ(window->txtBox[7]->toolTip(), feeTip);
    EXPECT_EQ(window->lblCaption[7]->toolTip(), feeTip);
    EXPECT_EQ(window->cmdSubTotal->text(), QLatin1String("Click For Sub Total"));
    EXPECT_EQ(window->cmdSubTotal->toolTip(), QLatin1String(" Click for Sub Total Amount "));
    EXPECT_EQ(window->cmdTotal->text(), QLatin1String("Click For INVOICE TOTAL"));
    EXPECT_EQ(window->cmdTotal->toolTip(), QLatin1String(" Click for Invoice Total AMount "));
    EXPECT_EQ(window->cmdBalanceDue->text(), QLatin1String("Click For Balance Due"));
    EXPECT_EQ(window->cmdSave->text(), QLatin1String("&Save"));
    EXPECT_EQ(window->cmdCancel->text(), QLatin1String("&Clear"));
    EXPECT_EQ(window->cmdExit->text(), QLatin1String("e&Xit"));
}

TEST_F(InvoiceTest, TakingAClientCopiesItAndKeepsWhatWasTyped)
{
    // These values are typed, and a result label is set by hand, before any client is taken. All
    // of them must survive the take.
    type(6, QStringLiteral("Rex"));
    type(9, QStringLiteral("5"));
    window->lblData[0]->setText(QStringLiteral("5.00"));

    take(kAnna);

    // Boxes 0 to 5 receive the client's name and address block in order.
    const QStringList block{"Smith, Anna", "1 Elm St", "Flat 2", "Springfield", "IL", "62704"};
    for (int i = 0; i < block.size(); ++i)
        EXPECT_EQ(window->txtBox[i]->text(), block[i]) << i;
    EXPECT_EQ(window->lblID->text(), QLatin1String(kAnna));
    EXPECT_EQ(window->rtBox->toPlainText(), QLatin1String("Likes long walks"));
    // Anna is not on day care, so the fee box gets 20.00, and box 14 gets her balance of 100 shown
    // as 100.00.
    EXPECT_EQ(window->txtBox[7]->text(), QLatin1String("20.00"));
    EXPECT_EQ(window->txtBox[14]->text(), QLatin1String("100.00"));
    EXPECT_EQ(window->txtBox[6]->text(), QLatin1String("Rex"));
    EXPECT_EQ(window->txtBox[9]->text(), QLatin1String("5"));
    EXPECT_EQ(window->lblData[0]->text(), QLatin1String("5.00"));
    EXPECT_EQ(focused(), window->txtBox[0]);
}

TEST_F(InvoiceTest, OnlyExactlyYesProposesTheDayCareRate)
{
    // The day-care rate of 12.50 is proposed only for the exact text YES. Lower case, NO and empty
    // all fall back to 20.00.
    const std::pair<const char*, const char*> cases[] = {
        {"YES", "12.50"}, {"yes", "20.00"}, {"NO", "20.00"}, {"", "20.00"},
    };
    for (const auto& [flag, fee] : cases) {
        SCOPED_TRACE(flag);
        database.execute("UPDATE tblClients SET XtraText1 = ? WHERE CustID = ?", {flag, kBob});
        // The window is reopened each round so that its list reflects the flag just changed in the
        // table.
        window->close();
        settle();
        open();
        take(kBob);
        EXPECT_EQ(window->txtBox[7]->text(), QLatin1String(fee));
    }
}

TEST_F(InvoiceTest, AKeyInTheListTakesTheRowSelectedAsItArrives)
{
    // A character key and Return each take the row that is current when the key arrives.
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        // Clear runs first, so the key label is empty before each key and a filled label proves
        // the take.
        window->cmdCancel->click();
        window->lvClients->setCurrentItem(window->lvClients->rowWithKey(QString::fromLatin1(kOtherAnna)));
        window->lvClients->setFocus();

        QTest::keyClick(window->lvClients, key);

        EXPECT_EQ(window->lblID->text(), QLatin1String(kOtherAnna));
        EXPECT_EQ(window->txtBox[1]->text(), QLatin1String("77 Pine Rd"));
        EXPECT_EQ(focused(), window->txtBox[0]);
    }
    window->cmdCancel->click();
    window->lvClients->setFocus();
    QTest::keyClick(window->lvClients, Qt::Key_Down);  // no character: nothing taken
    EXPECT_EQ(window->lblID->text(), QString());
}

// Fee 20 for 2 days gives 40. Feed 5 and training 10 bring that to 55, and tax at 0.07 is 3.85.
// Anna's balance of 100 gives 158.85, and 50 paid leaves 108.85.
TEST_F(InvoiceTest, TheWorkedExampleShowsStoresAndMovesTheClientsAccount)
{
    take(kAnna);
    typeExample();
    // Box 4 is read-only to the user, but setText still changes it. The stored State reads ON.
    type(4, QStringLiteral("on"));

    workOut();

    EXPECT_EQ(results(), (QStringList{"55.00", "3.85", "158.85", "108.85"}));
    // The calculation rewrites typed amounts to two decimals and fills an empty amount box with
    // 0.00, while the days box keeps its text.
    EXPECT_EQ(window->txtBox[7]->text(), QLatin1String("20.00"));
    EXPECT_EQ(window->txtBox[9]->text(), QLatin1String("5.00"));
    EXPECT_EQ(window->txtBox[10]->text(), QLatin1String("0.00"));
    EXPECT_EQ(window->txtBox[8]->text(), QLatin1String("2"));

    save();

    const std::pair<const char*, const char*> stored[] = {
        {"Client", "Smith, Anna"}, {"ClientID", "C-1"}, {"State", "ON"}, {"Notes", "Likes long walks"},
        {"BoardFee", "20"},        {"Days", "2"},      {"TotalBoard", "40"}, {"Feed", "5"},
        {"Vet", "0"},              {"Training", "10"}, {"SubTotal", "55"},   {"Tax", "3.85"},
        {"PastDue", "100"},        {"InvTotal", "158.85"}, {"AmtPaid", "50"}, {"BalDue", "108.85"},
    };
    for (const auto& [column, value] : stored)
        EXPECT_EQ(invoice(column), value) << column;
    // The account takes the invoice's balance due and shows 50 paid, and the other Anna's balance
    // of 7 does not move.
    EXPECT_EQ(client(kAnna, "BalDue"), "108.85");
    EXPECT_EQ(client(kAnna, "TotalPaid"), "50");
    EXPECT_EQ(client(kAnna, "Days"), "2");
    EXPECT_EQ(client(kOtherAnna, "BalDue"), "7");
}

TEST_F(InvoiceTest, AmountsCountAtTheCentsTheyShowAndTaxRoundsHalfAwayFromZero)
{
    struct Case {
        float rate;
        const char* fee;
        const char* days;
        const char* feeShown;
        const char* subTotal;
        const char* tax;
    };
    // Worked rows: 10 at 0.0725 is 0.725, expected as 0.73. The typed 20.005 counts as the shown
    // 20.01, so 2 days give 40.02 and tax 2.80. Days of 2.5 count as 2 and 3.5 as 4. Empty days
    // make a zero sub total.
    const Case cases[] = {
        {0.0725F, "10", "1", "10.00", "10.00", "0.73"},
        {0.07F, "20.005", "2", "20.01", "40.02", "2.80"},
        {0.0F, "20", "2", "20.00", "40.00", "0.00"},
        {0.07F, "20", "2.5", "20.00", "40.00", "2.80"},
        {0.07F, "20", "3.5", "20.00", "80.00", "5.60"},
        {0.07F, "20", "", "20.00", "0.00", "0.00"},
    };
    take(kAnna);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fee) + " x " + c.days);
        // The global rate changes between rounds, and each Sub Total click uses the new one.
        sngTaxRate = c.rate;
        type(7, QString::fromLatin1(c.fee));
        type(8, QString::fromLatin1(c.days));
        window->cmdSubTotal->click();
        EXPECT_EQ(window->txtBox[7]->text(), QLatin1String(c.feeShown));
        EXPECT_EQ(window->lblData[0]->text(), QLatin1String(c.subTotal));
        EXPECT_EQ(window->lblData[1]->text(), QLatin1String(c.tax));
    }
    // None of these inputs, the fractional and empty days included, raises a box.
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(InvoiceTest, TheStoredTotalBoardIsTheFeeAsShownTimesTheDays)
{
    take(kAnna);
    type(7, QStringLiteral("20.005"));
    type(8, QStringLiteral("2"));
    workOut();
    save();
    // The stored fee is the shown 20.01 rather than the typed 20.005, and the board is 20.01 times
    // 2.
    EXPECT_EQ(invoice("BoardFee"), "20.01");
    EXPECT_EQ(invoice("TotalBoard"), "40.02");
    EXPECT_EQ(invoice("SubTotal"), "40.02");
}

TEST_F(InvoiceTest, AnInvoiceMovesTheBalanceByItsOwnChargesNotByTheBalanceItShows)
{
    take(kBob);  // owes 40
    type(7, QStringLiteral("93.46"));
    type(8, QStringLiteral("1"));
    workOut();
    // 93.46 at 0.07 is 6.5422, shown as 6.54. Bob's 40 on top makes the total exactly 140.00, with
    // nothing paid.
    ASSERT_EQ(results(), (QStringList{"93.46", "6.54", "140.00", "140.00"}));

    save();

    // The balance goes from 40 to 140, because the invoice adds its own 100.00 of charges. Adding
    // the shown total of 140 would have given 180.
    EXPECT_EQ(client(kBob, "BalDue"), "140");
    EXPECT_EQ(client(kBob, "TotalPaid"), "0");
}

TEST_F(InvoiceTest, TheChecksComeInTheirOrderAndStoreNothing)
{
    // No client: its message even with no total.
    boxes.answerDefault();
    window->cmdSave->click();
    // With no client taken, the client message comes first, even though no total is shown either.
    EXPECT_EQ(prompts(), QStringList{"Select a Client before creating the Invoice! "});
    EXPECT_EQ(boxes.last().style, kCritical);
    EXPECT_EQ(boxes.last().title, msgbox::kApplicationTitle);

    // No total, or a total of 0.00: the label reads 0.00.
    take(kAnna);
    // An empty total label and a label reading 0.00 are both refused, and the empty one is
    // rewritten as 0.00.
    for (const QString& shown : {QString(), QStringLiteral("0.00")}) {
        SCOPED_TRACE(shown.toStdString());
        boxes.clear();
        window->lblData[2]->setText(shown);
        boxes.answerDefault();
        window->cmdSave->click();
        EXPECT_EQ(prompts(), QStringList{kZeroTotal});
        EXPECT_EQ(boxes.last().style, kCritical);
        EXPECT_EQ(window->lblData[2]->text(), QLatin1String("0.00"));
    }
    expectNothingStored();
    // A refusal leaves the window open for correction.
    EXPECT_TRUE(windowOpen());
}

TEST_F(InvoiceTest, ANonNumberStopsTheCalculationThatReadsIt)
{
    struct Case {
        int box;
        QPushButton* frmInvoice::*command;
    };
    // Each box is paired with the button whose calculation reads it. Fee, days and training go
    // with Sub Total, the existing balance with Total, and the amount paid with Balance Due.
    const Case cases[] = {
        {7, &frmInvoice::cmdSubTotal}, {8, &frmInvoice::cmdSubTotal}, {13, &frmInvoice::cmdSubTotal},
        {14, &frmInvoice::cmdTotal},   {15, &frmInvoice::cmdBalanceDue},
    };
    take(kAnna);
    typeExample();
    workOut();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // The box's good text is put back after each round, so only one box holds a non-number at
        // a time.
        const QString kept = window->txtBox[c.box]->text();
        type(c.box, QStringLiteral("x"));
        boxes.clear();
        boxes.answerDefault();

        (window->*c.command)->click();

        EXPECT_EQ(prompts(), QStringList{kNonNumeric});
        EXPECT_EQ(boxes.last().style, kCritical);
        // Focus goes to the offending box so the user can correct it.
        EXPECT_EQ(focused(), window->txtBox[c.box]);
        type(c.box, kept);
    }
}

TEST_F(InvoiceTest, ANonNumberAtSaveIsReportedAndNothingIsStored)
{
    take(kAnna);
    typeExample();
    workOut();
    type(15, QStringLiteral("abc"));
    boxes.answerDefault();

    window->cmdSave->click();

    EXPECT_EQ(prompts(), QStringList{kNonNumeric});
    EXPECT_EQ(focused(), window->txtBox[15]);
    expectNothingStored();
    // Anna's balance keeps its 100, so the refused save moved no account.
    EXPECT_EQ(client(kAnna, "BalDue"), "100");
}

TEST_F(InvoiceTest, SaveWorksTheFiguresOutAgainFromTheBoxesAsTheyStand)
{
    take(kAnna);
    typeExample();
    workOut();
    type(8, QStringLiteral("3"));  // changed after Total
    // Taking Bob keeps the typed days, feed, training and payment but replaces the fee with his
    // day-care rate of 12.50 and the balance with his 40.
    take(kBob);                    // and another client: owes 40, day-care rate 12.50
    boxes.answer(msgbox::vbYes).answer(msgbox::vbNo);

    const QStringList shown = saveSeeing(kAddAnother);

    // 12.50 for 3 days is 37.50. Feed 5 and training 10 make 52.50, and tax of 3.675 shows as
    // 3.68. With the 40 the total is 96.18, and 50 paid leaves 46.18, all worked out again from
    // the boxes when Save runs.
    EXPECT_EQ(shown, (QStringList{"Brown, Bob", "", "52.50", "3.68", "96.18", "46.18"}));
    const std::pair<const char*, const char*> stored[] = {
        {"ClientID", "C-2"},    {"Days", "3"},      {"BoardFee", "12.5"}, {"TotalBoard", "37.5"},
        {"SubTotal", "52.5"},   {"Tax", "3.68"},    {"PastDue", "40"},    {"InvTotal", "96.18"},
        {"AmtPaid", "50"},      {"BalDue", "46.18"},
    };
    for (const auto& [column, value] : stored)
        EXPECT_EQ(invoice(column), value) << column;
    EXPECT_EQ(client(kBob, "BalDue"), "46.18");  // 40 + 52.50 + 3.68 - 50
    // Anna, taken first and then replaced, keeps her balance.
    EXPECT_EQ(client(kAnna, "BalDue"), "100");
}

TEST_F(InvoiceTest, AShownTotalThatWorksOutToZeroIsRefused)
{
    take(kAnna);
    type(7, QStringLiteral("20"));
    type(8, QStringLiteral("1"));
    workOut();
    // The shown total from the earlier Total no longer matches the boxes. Save works the figures
    // out again: no days give a zero sub total, and with the balance at 0 the total comes to zero.
    type(8, QString());                // no days any more
    type(14, QStringLiteral("0.00"));  // and no earlier balance
    boxes.answerDefault();

    window->cmdSave->click();

    EXPECT_EQ(prompts(), QStringList{kZeroTotal});
    EXPECT_EQ(window->lblData[2]->text(), QLatin1String("0.00"));
    expectNothingStored();
}

TEST_F(InvoiceTest, OfTwoClientsOfOneNameOnlyTheChosenOnesBalanceMoves)
{
    take(kOtherAnna);
    type(7, QStringLiteral("10"));
    type(8, QStringLiteral("1"));
    workOut();
    save();
    EXPECT_EQ(invoice("ClientID"), "C-3");
    // 10 plus tax of 0.70 plus her 7 gives 17.70, stored as 17.7, while the first Anna stays at
    // 100.
    EXPECT_EQ(client(kOtherAnna, "BalDue"), "17.7");
    EXPECT_EQ(client(kAnna, "BalDue"), "100");
}

TEST_F(InvoiceTest, ALongClientNameIsStoredWhole)
{
    // 40 letters, a comma and space, and 30 letters make 72 characters, the full length box 0
    // allows.
    const std::string name = std::string(40, 'L') + ", " + std::string(30, 'F');
    database.execute("UPDATE tblClients SET FullName = ? WHERE CustID = ?", {name, kAnna});
    window->close();
    settle();
    open();
    take(kAnna);
    EXPECT_EQ(window->txtBox[0]->text().toStdString(), name);
    type(7, QStringLiteral("10"));
    type(8, QStringLiteral("1"));
    workOut();
    save();
    EXPECT_EQ(invoice("Client"), name);
}

TEST_F(InvoiceTest, YesToAnotherClearsTheFieldsBeforeThePrintQuestion)
{
    take(kAnna);
    typeExample();
    type(6, QStringLiteral("Rex"));
    workOut();
    boxes.answer(msgbox::vbYes).answer(msgbox::vbNo);

    const QStringList fieldsAtPrint = saveSeeing(kPrint);

    EXPECT_EQ(prompts(), (QStringList{kAddAnother, kPrint}));
    EXPECT_EQ(boxes.shown()[0].style, msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2);
    EXPECT_EQ(boxes.shown()[0].title, "Record Saved Successfully");
    EXPECT_EQ(boxes.shown()[1].style, msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton1);
    EXPECT_EQ(boxes.shown()[1].title, msgbox::kApplicationTitle);
    // By the time the print question appears, all six watched fields are already empty.
    EXPECT_EQ(fieldsAtPrint, (QStringList{"", "", "", "", "", ""}));
    EXPECT_TRUE(windowOpen());
    EXPECT_EQ(window->lblID->text(), QString());
    // After Yes, focus waits on the pet name box for the next invoice.
    EXPECT_EQ(focused(), window->txtBox[6]);
    // The reloaded list shows the client's new balance.
    EXPECT_EQ(window->lvClients->rowWithKey(QString::fromLatin1(kAnna))->text(billing::colBalance),
              QLatin1String("108.85"));
}

TEST_F(InvoiceTest, NoToAnotherAsksToPrintThenClosesTheWindow)
{
    take(kAnna);
    typeExample();
    workOut();
    save(msgbox::vbNo, msgbox::vbNo);
    EXPECT_EQ(prompts(), (QStringList{kAddAnother, kPrint}));
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(database.count("tblInvoices"), 1);
    // Answering No to print leaves no invoice sheet open.
    EXPECT_EQ(reports::Report::find(reports::ReportId::rptInvoice), nullptr);
}

TEST_F(InvoiceTest, YesToPrintPreviewsTheSavedInvoice)
{
    // A row with ID 41 is inserted and deleted before saving, and the test expects the new invoice
    // to be numbered V-42, one past that removed row.
    database.execute("INSERT INTO tblInvoices (ID, InvoiceID) VALUES (41, 'V-41')");
    database.execute("DELETE FROM tblInvoices");
    take(kAnna);
    typeExample();
    workOut();

    save(msgbox::vbNo, msgbox::vbYes);

    // Reading InvoiceID from the row keyed V-42 returns it only if that row was stored.
    EXPECT_EQ(invoice("InvoiceID", "V-42"), "V-42");
    EXPECT_FALSE(windowOpen());
    const reports::Report* sheet = reports::Report::find(reports::ReportId::rptInvoice);
    ASSERT_TRUE(sheet && sheet->preview());
    const auto* preview = qobject_cast<reports::ReportPreview*>(sheet->preview()->widget());
    // The preview's pages are rendered to a PDF in the test's database folder, and the extracted
    // words are searched.
    const QString path = QString::fromStdString((database.folder() / "invoice.pdf").string());
    reports::renderToPdf(preview->pages(), path);
    const QString words = report_testing::pdfWords(path);
    for (const char* expected : {"Invoice No: V-42", "Smith, Anna", "INVOICE TOTAL 158.85", "Balance Due 108.85"})
        EXPECT_TRUE(words.contains(QLatin1String(expected))) << expected << "\n" << words.toStdString();
}

TEST_F(InvoiceTest, TheTotalAddsTheBalanceShownAndTheBalanceDueTakesOffThePayment)
{
    struct Case {
        const char* subTotal;
        const char* tax;
        const char* balance;
        const char* paid;
        const char* total;
        const char* balanceDue;
    };
    // In the third row the credit of -60.005 counts as the shown -60.01. 58.85 less 60.01 is
    // -1.16, and with nothing paid the balance due matches.
    const Case cases[] = {
        {"55.00", "3.85", "100", "50", "158.85", "108.85"},
        {"55.00", "3.85", "", "", "58.85", "58.85"},          // an empty box leaves it out
        {"55.00", "3.85", "-60.005", "0", "-1.16", "-1.16"},   // a credit lowers the total
        {"", "", "100", "", "100.00", "100.00"},             // no sub total worked out yet
    };
    take(kAnna);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        window->lblData[0]->setText(QString::fromLatin1(c.subTotal));
        window->lblData[1]->setText(QString::fromLatin1(c.tax));
        type(14, QString::fromLatin1(c.balance));
        type(15, QString::fromLatin1(c.paid));
        window->cmdTotal->click();
        window->cmdBalanceDue->click();
        EXPECT_EQ(window->lblData[2]->text(), QLatin1String(c.total));
        EXPECT_EQ(window->txtBox[16]->text(), QLatin1String(c.balanceDue));
    }
    // The last round's balance of 100 is rewritten as 100.00 by the calculation.
    EXPECT_EQ(window->txtBox[14]->text(), QLatin1String("100.00"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(InvoiceTest, APrintFailureShowsItsNumberAndDescriptionAndKeepsTheInvoice)
{
    take(kAnna);
    typeExample();
    workOut();
    // The sheet's table goes away just before the answer to the print question.
    class Breaker : public msgbox::Presenter {
    public:
        Breaker(testing_support::TempDatabase& database, testing_support::ScriptedMsgBox& boxes)
            : database_(database), boxes_(boxes) {}
        // The rename happens while the print box is showing, after Save has stored the invoice, so
        // only the printing can fail.
        msgbox::Answer present(const std::string& text, unsigned style, const std::string& title) override
        {
            if (text == kPrint)
                database_.execute("ALTER TABLE tblConfig RENAME TO tblConfigAway");
            return boxes_.present(text, style, title);
        }

    private:
        testing_support::TempDatabase& database_;
        testing_support::ScriptedMsgBox& boxes_;
    } breaker(database, boxes);
    msgbox::installPresenter(&breaker);
    // The answers are Yes to another, Yes to print, and then the default for the failure box.
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes).answerDefault();
    window->cmdSave->click();
    msgbox::installPresenter(&boxes);

    ASSERT_EQ(boxes.shown().size(), 3U);
    const QString failure = QString::fromStdString(boxes.last().prompt);
    // The failure text must start with a possibly negative number and two spaces, followed by a
    // description that names the missing table.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?\\d+  \\S.*")).match(failure).hasMatch())
        << failure.toStdString();
    EXPECT_TRUE(failure.contains(QLatin1String("tblConfig"))) << failure.toStdString();
    EXPECT_EQ(boxes.last().style, msgbox::vbOKOnly);
    EXPECT_EQ(boxes.last().title, msgbox::kApplicationTitle);
    EXPECT_EQ(invoice("InvTotal"), "158.85");
    EXPECT_TRUE(windowOpen());
}

TEST_F(InvoiceTest, AFailedAllocatorOrAddInvoiceStoresNothing)
{
    struct Case {
        const char* name;
        const char* breakIt;
        const char* mendIt;
        const char* failing;
    };
    // One case breaks the lookup of the next invoice number by renaming the table. The other lets
    // the lookup work but aborts the insert with a trigger. mendIt undoes each break so the next
    // round starts whole.
    const Case cases[] = {
        {"allocator", "ALTER TABLE tblInvoices RENAME TO tblInvoicesAway",
         "ALTER TABLE tblInvoicesAway RENAME TO tblInvoices", "Function: GetNewInvoiceID"},
        {"insert", "CREATE TRIGGER refuse BEFORE INSERT ON tblInvoices BEGIN SELECT RAISE(ABORT, 'refused'); END",
         "DROP TRIGGER refuse", "Function: AddInvoice"},
    };
    take(kAnna);
    typeExample();
    workOut();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        database.execute(c.breakIt);
        // Two boxes are expected: the failing function's error, and then the not-saved message.
        boxes.answerDefault().answerDefault();

        window->cmdSave->click();

        database.execute(c.mendIt);
        ASSERT_EQ(boxes.shown().size(), 2U);
        EXPECT_NE(boxes.shown()[0].prompt.find(c.failing), std::string::npos) << boxes.shown()[0].prompt;
        EXPECT_EQ(boxes.last().prompt, kNotSaved);
        EXPECT_EQ(boxes.last().style, kCritical);
        EXPECT_EQ(boxes.last().title, " ERROR");
        expectNothingStored();
        EXPECT_EQ(client(kAnna, "BalDue"), "100");
        EXPECT_TRUE(windowOpen());
        // The typed invoice stays in the window, so the user can save again once the fault is
        // gone.
        EXPECT_EQ(window->txtBox[0]->text(), QLatin1String("Smith, Anna"));
    }
}

TEST_F(InvoiceTest, EnterMovesAlongTheChainAndPressesTheCalculationButtons)
{
    // Enter moves from the pet name box to other charges and then to the notes. The amount boxes
    // step through one by one, and boxes 12, 13 and 14 land on the Sub Total, Total and Balance
    // Due buttons.
    const std::pair<QWidget*, QWidget*> chain[] = {
        {window->txtBox[6], window->txtBox[17]}, {window->txtBox[17], window->rtBox},
        {window->txtBox[7], window->txtBox[8]},  {window->txtBox[8], window->txtBox[9]},
        {window->txtBox[9], window->txtBox[10]}, {window->txtBox[10], window->txtBox[11]},
        {window->txtBox[11], window->txtBox[12]}, {window->txtBox[12], window->cmdSubTotal},
        {window->txtBox[13], window->cmdTotal},  {window->txtBox[14], window->cmdBalanceDue},
    };
    for (const auto& [from, to] : chain) {
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(focused(), to) << from->objectName().toStdString();
    }
    window->txtBox[15]->setFocus();
    QTest::keyClick(window->txtBox[15], Qt::Key_Return);
    EXPECT_EQ(focused(), window->txtBox[15]);

    take(kAnna);
    type(7, QStringLiteral("20"));
    type(8, QStringLiteral("2"));
    window->txtBox[12]->setFocus();
    QTest::keyClick(window->txtBox[12], Qt::Key_Return);
    // The first Return moves focus to Sub Total, and a second Return on that button presses it: 20
    // times 2 gives 40.00.
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(window->lblData[0]->text(), QLatin1String("40.00"));
}

TEST_F(InvoiceTest, ClearEmptiesTheFieldsAndKeepsTheList)
{
    take(kAnna);
    typeExample();
    type(17, QStringLiteral("Nail trim"));
    workOut();
    // A list selection is made before Clear so that the check below can show Clear keeps it.
    window->lvClients->setCurrentItem(window->lvClients->rowWithKey(QString::fromLatin1(kAnna)));

    window->cmdCancel->click();

    for (const QLineEdit* box : window->txtBox)
        EXPECT_EQ(box->text(), QString());
    for (const QLabel* result : window->lblData)
        EXPECT_EQ(result->text(), QString());
    EXPECT_EQ(window->lblID->text(), QString());
    EXPECT_EQ(window->rtBox->toPlainText(), QString());
    EXPECT_EQ(window->lvClients->topLevelItemCount(), 3);
    // Clear empties the fields but leaves the list, its three rows and the selection in place.
    EXPECT_EQ(window->lvClients->selectedItems().size(), 1);
    EXPECT_EQ(focused(), window->txtBox[6]);
}

// The windows make their library objects as the program does, over the test's folder.
using InvoiceCatalog = window_testing::WindowTest;

TEST_F(InvoiceCatalog, TheMainWindowOpensTheWindowByItsName)
{
    // The window is found by its class name as text, the way the main window's command looks it
    // up.
    ASSERT_TRUE(kit::openWindow(windows, QStringLiteral("frmInvoice")));
    EXPECT_NE(windows.find<frmInvoice>(), nullptr);
}
