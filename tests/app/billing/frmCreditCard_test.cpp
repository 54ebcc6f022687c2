// The card-entry window: what it shows, Cancel, and how it hands back to the
// payment window.

#include "app/billing/frmCreditCard.h"
#include "tests/app/billing/PaymentTesting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Opens the card window on its own, over the payment fixture's database and MDI area, so the
// payment window it hands back to may or may not already exist.
class CreditCardTest : public payment_testing::PaymentTest {
protected:
    frmCreditCard* openCard()
    {
        card = WindowTest::open<frmCreditCard>();
        return card;
    }
    void fillCard()
    {
        // Index 2 is American Express in the order the load test checks, so Cancel's return to
        // Visa is a visible change.
        card->cboBox->setCurrentIndex(2);
        // There is one text per box, in box order: a holder name and a number, then three short
        // fields that fit the 2, 2 and 4 character limits.
        const char* texts[5] = {"JANE SMITH", "4111111111111111", "07", "31", "2029"};
        for (int i = 0; i < 5; ++i)
            card->txtBox[i]->setText(QString::fromLatin1(texts[i]));
    }

    frmCreditCard* card = nullptr;
};

TEST_F(CreditCardTest, LoadShowsNoCaptionNoIconAndTheCardTypes)
{
    openCard();

    EXPECT_TRUE(card->windowTitle().isEmpty());
    EXPECT_TRUE(card->parentWidget()->windowTitle().isEmpty());
    EXPECT_FALSE(card->cboBox->isEditable());
    QStringList types;
    for (int i = 0; i < card->cboBox->count(); ++i)
        types << card->cboBox->itemText(i);
    EXPECT_EQ(types, (QStringList{"Visa", "Master Card", "American Express", "Discover"}));
    EXPECT_EQ(card->cboBox->currentText(), QLatin1String("Visa"));
    EXPECT_TRUE(card->lblText->text().isEmpty());
    // These are the limits of boxes 0 to 4, the same boxes fillCard types into.
    const int lengths[5] = {45, 20, 2, 2, 4};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(card->txtBox[i]->maxLength(), lengths[i]) << i;
    for (int i = 2; i < 5; ++i)
        EXPECT_TRUE(card->txtBox[i]->alignment().testFlag(Qt::AlignHCenter)) << i;
    EXPECT_EQ(card->txtBox[1]->echoMode(), QLineEdit::Password);
}

TEST_F(CreditCardTest, CancelEmptiesTheBoxesAndChoosesVisa)
{
    openCard();
    fillCard();
    // Focus is moved to Cancel first, so ending on the card type box shows that Cancel moved it.
    card->cmdCancel->setFocus();

    card->cmdCancel->click();

    for (QLineEdit* box : card->txtBox)
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(card->cboBox->currentText(), QLatin1String("Visa"));
    EXPECT_EQ(card->focusWidget(), card->cboBox);
}

TEST_F(CreditCardTest, ProcessAndExitCloseItAndShowThePaymentWindow)
{
    // Save and Exit are each tried from a freshly opened card window, and closing every sub window
    // and settling first keeps the previous round's windows out of the find calls.
    for (const bool process : {true, false}) {
        SCOPED_TRACE(process);
        area.closeAllSubWindows();
        settle();
        openCard();
        fillCard();

        (process ? card->cmdSave : card->cmdExit)->click();
        settle();

        EXPECT_EQ(windows.find<frmCreditCard>(), nullptr);
        frmPayments* payments = windows.find<frmPayments>();
        ASSERT_NE(payments, nullptr);
        EXPECT_EQ(area.activeSubWindow(), payments->parentWidget());
    }
    // Neither button writes a receipt, even after a full set of card details.
    EXPECT_EQ(database.count("tblreceipts"), 0);
}

TEST_F(CreditCardTest, AnOpenPaymentWindowComesForwardAsItStands)
{
    // A payment window already open with a typed amount must be the one brought forward, not a new
    // one, and its amount must survive.
    open();
    window->txtBox->setText(QStringLiteral("12"));
    openCard();

    card->cmdSave->click();
    settle();

    EXPECT_EQ(windows.find<frmPayments>(), window);
    EXPECT_EQ(window->txtBox->text(), QLatin1String("12"));
}

TEST_F(CreditCardTest, TheNumberShowsMasked)
{
    openCard();
    fillCard();

    const QString shown = card->txtBox[1]->displayText();
    // The masked display keeps one character for each of the 16 typed digits, and none of them is
    // a digit.
    EXPECT_EQ(shown.size(), 16);
    EXPECT_FALSE(shown.contains(QRegularExpression(QStringLiteral("[0-9]"))));
}

}  // namespace
