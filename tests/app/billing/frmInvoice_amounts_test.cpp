// The figures the invoice stores: every amount, typed or worked out, reaches the
// library as itself, or Save stops at it; no result box shows a result cut.

#include "app/kit/ExactAmount.h"
#include "tests/app/billing/InvoiceTesting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <utility>
#include <vector>

using invoice_testing::InvoiceWindowTest;
using invoice_testing::kBob;

namespace {

enum Box : int { boxFee = 7, boxDays = 8, boxVet = 10, boxOther = 12, boxBalance = 14, boxPaid = 15, boxBalanceDue = 16 };

using Typed = std::vector<std::pair<int, const char*>>;

class InvoiceAmountsTest : public InvoiceWindowTest {
protected:
    void SetUp() override
    {
        InvoiceWindowTest::SetUp();
        open();
        take(kBob);  // owes 40
    }
    void typeAll(const Typed& typed)
    {
        for (const auto& [box, text] : typed)
            type(box, QString::fromLatin1(text));
    }
};

}  // namespace

TEST_F(InvoiceAmountsTest, AnAmountThatWouldNotCrossStopsSaveAtItsBoxAndStoresNothing)
{
    struct Case {
        const char* what;
        Typed typed;
        const char* subject;
        std::function<QWidget*(frmInvoice&)> focus;
    };
    const auto box = [](int index) { return [index](frmInvoice& w) -> QWidget* { return w.txtBox[index]; }; };
    const Case cases[] = {
        {"a fee", {{boxFee, "123456.78"}}, "Daily Fee", box(boxFee)},
        {"other charges", {{boxOther, "123456.78"}}, "Grooming & Other Charges", box(boxOther)},
        {"the board", {{boxFee, "50000"}, {boxDays, "3"}}, "Board (Daily Fee times Days Boarded)", box(boxDays)},
        {"the sub total", {{boxFee, "60000"}, {boxVet, "50000"}}, "Sub Total",
         [](frmInvoice& w) -> QWidget* { return w.cmdSubTotal; }},
        {"the existing balance", {{boxBalance, "-100000"}}, "Existing Account Balance", box(boxBalance)},
        // 93420.56 + tax 6539.44 + the balance of 40 reach 100000.00.
        {"the total", {{boxFee, "93420.56"}}, "Invoice Total", [](frmInvoice& w) -> QWidget* { return w.cmdTotal; }},
        {"the amount paid", {{boxPaid, "123456.78"}}, "Amount Paid", box(boxPaid)},
        // 53540.00 less -60000 paid.
        {"the balance due", {{boxFee, "50000"}, {boxPaid, "-60000"}}, "Balance Due", box(boxBalanceDue)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A shown total first: Save refuses a total of 0 before anything else.
        window->cmdCancel->click();
        take(kBob);
        typeAll({{boxFee, "20"}, {boxDays, "1"}, {boxPaid, "0"}});
        workOut();
        typeAll(c.typed);
        boxes.clear();
        boxes.answerDefault();

        window->cmdSave->click();

        ASSERT_EQ(boxes.shown().size(), 1U);
        EXPECT_EQ(boxes.last().prompt, kit::tooLargeMessage(QString::fromLatin1(c.subject)).toStdString());
        EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
        EXPECT_EQ(focused(), c.focus(*window));
        EXPECT_EQ(database.count("tblInvoices"), 0);
        EXPECT_EQ(client(kBob, "BalDue"), "40");
        // Every refusal leaves the balance due box empty: it is worked out from
        // the refused figure, or is the refused figure itself.
        EXPECT_EQ(window->txtBox[boxBalanceDue]->text(), QString());
    }
}

// The buttons refuse as Save does, instead of showing a result that cannot be stored.
TEST_F(InvoiceAmountsTest, TheCalculationsRefuseWhatTheyCouldNotStore)
{
    typeAll({{boxFee, "99999.99"}, {boxDays, "1"}});
    boxes.answerDefault();

    window->cmdSubTotal->click();
    window->cmdTotal->click();

    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, kit::tooLargeMessage(QStringLiteral("Invoice Total")).toStdString());
    EXPECT_EQ(results(), (QStringList{"99999.99", "7000.00", "", ""}));
    EXPECT_EQ(focused(), window->cmdTotal);
}

// A refused figure, whatever the reason, leaves neither itself nor any figure
// worked out from it in view, so no later figure is built on an old one and
// Save never names a figure other than the one shown.
TEST_F(InvoiceAmountsTest, ARefusedCalculationClearsTheFigureItWouldHaveSet)
{
    const auto tooLarge = [](const char* what) { return kit::tooLargeMessage(QString::fromLatin1(what)).toStdString(); };
    const std::string nonNumeric = "Non-Numeric characters found in fields requiring numbers only! ";
    const auto subTotal = &frmInvoice::cmdSubTotal;
    const auto total = &frmInvoice::cmdTotal;
    const auto balanceDue = &frmInvoice::cmdBalanceDue;
    const auto save = &frmInvoice::cmdSave;
    struct Case {
        const char* what;
        Typed typed;
        std::vector<QPushButton* frmInvoice::*> pressed;
        std::string prompt;
        QStringList results;  // sub total, tax, total, balance due
    };
    const Case cases[] = {
        // Nothing worked out from a refused sub total stays: not the total, not the balance due.
        {"a fee", {{boxFee, "123456.78"}}, {subTotal}, tooLarge("Daily Fee"), {"", "", "", ""}},
        {"the sub total", {{boxFee, "60000"}, {boxVet, "50000"}}, {subTotal}, tooLarge("Sub Total"),
         {"", "", "", ""}},
        // A number beyond what money holds is still a number, too large for its box.
        {"a fee beyond money", {{boxFee, "1e14"}}, {subTotal}, tooLarge("Daily Fee"), {"", "", "", ""}},
        // The box keeps ten characters, whose figure is too large as well.
        {"a fee of fourteen digits", {{boxVet, "20000000000000"}}, {subTotal}, tooLarge("Veterinarian Fees"),
         {"", "", "", ""}},
        {"a fee that is no number", {{boxVet, "5x"}}, {subTotal}, nonNumeric, {"", "", "", ""}},
        {"days that are no number", {{boxDays, "two"}}, {subTotal}, nonNumeric, {"", "", "", ""}},
        {"more days than an invoice holds", {{boxFee, "1"}, {boxDays, "1e5"}}, {subTotal},
         tooLarge("Board (Daily Fee times Days Boarded)"), {"", "", "", ""}},
        // Nor the balance due worked out from a refused total.
        {"the total", {{boxFee, "99999.99"}}, {subTotal, total}, tooLarge("Invoice Total"),
         {"99999.99", "7000.00", "", ""}},
        {"the existing balance", {{boxBalance, "-100000"}}, {total}, tooLarge("Existing Account Balance"),
         {"12.35", "0.86", "", ""}},
        {"an existing balance beyond money", {{boxBalance, "1e20"}}, {total}, tooLarge("Existing Account Balance"),
         {"12.35", "0.86", "", ""}},
        {"an existing balance that is no number", {{boxBalance, "abc"}}, {total}, nonNumeric,
         {"12.35", "0.86", "", ""}},
        {"the amount paid", {{boxPaid, "123456.78"}}, {balanceDue}, tooLarge("Amount Paid"),
         {"12.35", "0.86", "13.21", ""}},
        {"an amount paid beyond money", {{boxPaid, "1e20"}}, {balanceDue}, tooLarge("Amount Paid"),
         {"12.35", "0.86", "13.21", ""}},
        {"an amount paid that is no number", {{boxPaid, "abc"}}, {balanceDue}, nonNumeric,
         {"12.35", "0.86", "13.21", ""}},
        // Save works every figure out again and stops at the refused one.
        {"a fee at Save", {{boxFee, "123456.78"}}, {save}, tooLarge("Daily Fee"), {"", "", "", ""}},
        {"a fee beyond money at Save", {{boxFee, "1e14"}}, {save}, tooLarge("Daily Fee"), {"", "", "", ""}},
        {"a fee that is no number at Save", {{boxVet, "abc"}}, {save}, nonNumeric, {"", "", "", ""}},
        {"an existing balance beyond money at Save", {{boxFee, "20"}, {boxBalance, "1e20"}}, {save},
         tooLarge("Existing Account Balance"), {"20.00", "1.40", "", ""}},
        {"an existing balance that is no number at Save", {{boxFee, "20"}, {boxBalance, "abc"}}, {save}, nonNumeric,
         {"20.00", "1.40", "", ""}},
        {"an amount paid that is no number at Save", {{boxFee, "20"}, {boxPaid, "abc"}}, {save}, nonNumeric,
         {"20.00", "1.40", "21.40", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->cmdCancel->click();
        take(kBob);
        typeAll({{boxFee, "12.35"}, {boxDays, "1"}, {boxBalance, "0"}, {boxPaid, "0"}});
        workOut();
        ASSERT_EQ(results(), (QStringList{"12.35", "0.86", "13.21", "13.21"}));
        typeAll(c.typed);
        boxes.clear();
        boxes.answerDefault();

        for (QPushButton* frmInvoice::*button : c.pressed)
            (window->*button)->click();

        ASSERT_EQ(boxes.shown().size(), 1U);
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
        EXPECT_EQ(results(), c.results);
    }
    EXPECT_EQ(database.count("tblInvoices"), 0);
}

TEST_F(InvoiceAmountsTest, TheLargestAmountsAreStoredAndPrintedExactly)
{
    typeAll({{boxFee, "92000.005"}, {boxDays, "1"}, {boxPaid, "99999.99"}});
    workOut();
    EXPECT_EQ(results(), (QStringList{"92000.01", "6440.00", "98480.01", "-1519.98"}));
    boxes.answer(msgbox::vbNo).answer(msgbox::vbYes);  // no other invoice; print this one

    window->cmdSave->click();

    ASSERT_EQ(boxes.shown().size(), 2U) << boxes.last().prompt;
    const std::pair<const char*, const char*> stored[] = {
        {"BoardFee", "92000.01"}, {"TotalBoard", "92000.01"}, {"SubTotal", "92000.01"}, {"Tax", "6440"},
        {"PastDue", "40"},        {"InvTotal", "98480.01"},  {"AmtPaid", "99999.99"},  {"BalDue", "-1519.98"},
    };
    for (const auto& [column, value] : stored)
        EXPECT_EQ(invoice(column), value) << column;
    EXPECT_EQ(client(kBob, "BalDue"), "-1519.98");
    const QString printed = previewWords(reports::ReportId::rptInvoice);
    for (const char* amount : {"92000.01", "6440.00", "98480.01", "99999.99"})
        EXPECT_TRUE(printed.contains(QLatin1String(amount))) << amount << "\n" << printed.toStdString();
}
