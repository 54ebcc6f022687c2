// The grooming editor on the new-appointment window: the client list, the
// sums, the other-work boxes, the Enter chain and Clear.

#include "app/grooming/frmAddGroom.h"
#include "app/kit/MultiLineTextBox.h"
#include "app/shell/modGlobal.h"
#include "tests/app/grooming/GroomingTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using grooming_testing::GroomingWindowTest;
using grooming_testing::kBobEntry;
using grooming_testing::kFirstAnnaEntry;
using grooming_testing::kSecondAnnaEntry;

namespace {

// Fixture for the new-appointment window over the shared three-client database. Each test reaches
// the grooming editor through editor(), which the open<>() call in SetUp sets.
class GroomingEditorTest : public GroomingWindowTest {
protected:
    void SetUp() override
    {
        GroomingWindowTest::SetUp();
        // open<>() also records the window's editor for editor(). It gives null when the load
        // cannot read the records, and SetUp does not check for that.
        window = open<frmAddGroom>();
        // Makes this window the active one, because the tests move focus with clicks and key
        // presses and then read where it landed.
        window->activateWindow();
    }

    // The window's focus child, which is the widget the last focus move reached. The tests compare
    // it against editor widgets to follow the Enter chain and each check's focus.
    QWidget* focused() const { return window->focusWidget(); }

    // Set by SetUp and left null if the window failed to open.
    frmAddGroom* window = nullptr;
};

// One row of the sums table: the fee boxes to type into, the tax rate, and the exact texts
// expected in Sub Total (box 17), the tax label and Total (box 18).
struct SumCase {
    // Each pair is an index into the editor's txtBox and the text typed there. Fee boxes not named
    // stay empty after Clear.
    std::vector<std::pair<int, const char*>> fees;  // box, text
    // Assigned to the global sngTaxRate before Sub Total is clicked, so the row's tax is its sub
    // total times this rate.
    float taxRate;
    const char* subTotal;
    const char* tax;
    const char* total;
};

}  // namespace

TEST_F(GroomingEditorTest, SubTotalAndTotalAddTheNumericFeesExactly)
{
    // Worked rows: 20+5=25 at 8% gives 2.00 and 27.00. 10 at 7.25% is 0.725, shown as 0.73. 30 at
    // 7.25% is 2.175, shown as 2.18, so halves round up. "abc" counts as nothing, leaving only 10.
    // No fees gives 0.00 everywhere. A fee of -5 subtracts. 0.1+0.2+0.7 must show exactly 1.00.
    const SumCase cases[] = {
        {{{2, "20"}, {5, "5"}}, 0.08F, "25.00", "2.00", "27.00"},
        {{{2, "10"}}, 0.0725F, "10.00", "0.73", "10.73"},
        {{{16, "30"}}, 0.0725F, "30.00", "2.18", "32.18"},
        {{{3, "abc"}, {4, "10"}}, 0.08F, "10.00", "0.80", "10.80"},
        {{}, 0.08F, "0.00", "0.00", "0.00"},
        {{{2, "20"}, {7, "-5"}}, 0.0F, "15.00", "0.00", "15.00"},
        {{{2, "0.1"}, {3, "0.2"}, {4, "0.7"}}, 0.0F, "1.00", "0.00", "1.00"},
    };
    grooming::GroomingEditor& e = editor();
    for (const SumCase& sums : cases) {
        // Labels any failure with the row's expected sub total.
        SCOPED_TRACE(sums.subTotal);
        // Clear first, so fees typed for the previous row do not add into this one.
        window->cmdClear->click();
        sngTaxRate = sums.taxRate;
        for (const auto& [box, text] : sums.fees)
            e.txtBox[box]->setText(QString::fromLatin1(text));

        // Sub Total fills box 17 and the tax label, leaves Total empty and passes focus to the
        // Total button.
        e.cmdSubTotal->click();
        EXPECT_EQ(e.txtBox[17]->text(), QLatin1String(sums.subTotal));
        EXPECT_EQ(e.lblTax->text(), QLatin1String(sums.tax));
        EXPECT_EQ(e.txtBox[18]->text(), QString());  // Total waits for its own button
        EXPECT_EQ(focused(), e.cmdTotal);

        // Total adds the shown sub total and tax, then moves focus on to the notes.
        e.cmdTotal->click();
        EXPECT_EQ(e.txtBox[18]->text(), QLatin1String(sums.total));
        EXPECT_EQ(focused(), e.txtNotes);
    }
    // No message box appears, not even for the non-numeric fee "abc".
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(GroomingEditorTest, TotalAddsOnlyWhatIsShownAndAChangedFeeWaitsForTheButtons)
{
    grooming::GroomingEditor& e = editor();
    // With nothing summed, Total still writes 0.00. It adds whatever Sub Total and the tax label
    // show, not the fees.
    e.cmdTotal->click();
    EXPECT_EQ(e.txtBox[18]->text(), QLatin1String("0.00"));

    e.txtBox[2]->setText(QStringLiteral("20"));
    e.cmdSubTotal->click();
    e.cmdTotal->click();
    // Changing a fee after the buttons recomputes nothing. The shown sums stay at 20.00, 1.60 (8%
    // of 20) and 21.60.
    e.txtBox[2]->setText(QStringLiteral("40"));
    EXPECT_EQ(e.txtBox[17]->text(), QLatin1String("20.00"));
    EXPECT_EQ(e.lblTax->text(), QLatin1String("1.60"));
    EXPECT_EQ(e.txtBox[18]->text(), QLatin1String("21.60"));
    // Total alone adds only the shown 20.00 and 1.60, so the new fee of 40 still does not count
    // until Sub Total is pressed again.
    e.cmdTotal->click();
    EXPECT_EQ(e.txtBox[18]->text(), QLatin1String("21.60"));
}

TEST_F(GroomingEditorTest, TheClientListIsSortedAndEachEntryYieldsItsOwnKeyAndTelephone)
{
    grooming::GroomingEditor& e = editor();
    // The fixture holds three clients. The list cannot be typed into and starts with no entry
    // chosen.
    ASSERT_EQ(e.cboBox[0]->count(), 3);
    EXPECT_FALSE(e.cboBox[0]->isEditable());
    EXPECT_EQ(e.cboBox[0]->currentIndex(), -1);
    EXPECT_EQ(e.cboBox[0]->itemText(kBobEntry), QLatin1String("Brown, Bob"));

    // For each entry: the client key and the telephone that choosing it must yield.
    const struct {
        int entry;
        const char* key;
        const char* phone;
    } cases[] = {{kSecondAnnaEntry, "C-2", "555-0202"}, {kFirstAnnaEntry, "C-1", "555-0101"}, {kBobEntry, "C-3", ""}};
    for (const auto& client : cases) {
        SCOPED_TRACE(client.key);
        // Text typed over the telephone first shows that choosing a client replaces it. For Bob,
        // whose HPhone is null, it is replaced with empty text.
        e.txtBox[19]->setText(QStringLiteral("typed over"));
        // The two "Smith, Anna" entries have the same text, so their key and telephone must come
        // from the entry's position, not from its name.
        e.cboBox[0]->setCurrentIndex(client.entry);
        EXPECT_EQ(e.cboBox[0]->currentText(), client.entry == kBobEntry ? QLatin1String("Brown, Bob")
                                                                        : QLatin1String("Smith, Anna"));
        EXPECT_EQ(e.clientKey(), QLatin1String(client.key));
        EXPECT_EQ(e.txtBox[19]->text(), QLatin1String(client.phone));
    }
}

TEST_F(GroomingEditorTest, TheOtherBoxesShowWhileTheirOptionIsSetAndKeepTheirText)
{
    grooming::GroomingEditor& e = editor();
    // Box 22 and its label start hidden. Box 29 is hidden as well.
    EXPECT_FALSE(e.txtBox[22]->isVisible());
    EXPECT_FALSE(e.lblData[0]->isVisible());
    EXPECT_FALSE(e.txtBox[29]->isVisible());  // no Time Out on a new appointment
    EXPECT_EQ(e.lblData[0]->text(), QLatin1String("Enter details for other Body work below"));

    // Checking option 5 shows box 22 and its label and moves focus into the box.
    e.chkBox[5]->click();
    EXPECT_TRUE(e.txtBox[22]->isVisible());
    EXPECT_TRUE(e.lblData[0]->isVisible());
    EXPECT_EQ(focused(), e.txtBox[22]);
    e.txtBox[22]->setText(QStringLiteral("Shave the belly"));
    // record() takes the text of box 22 as strText[12] while option 5 is set.
    EXPECT_EQ(e.record().strText[12], "Shave the belly");

    // Unchecking hides the box, and record() then gives an empty string. The box still keeps its
    // text, as checking again shows.
    e.chkBox[5]->click();
    EXPECT_FALSE(e.txtBox[22]->isVisible());
    EXPECT_EQ(e.record().strText[12], "");
    e.chkBox[5]->click();
    EXPECT_EQ(e.txtBox[22]->text(), QLatin1String("Shave the belly"));

    // Option 11 works the same way with box 23 and label 1.
    e.chkBox[11]->click();
    EXPECT_TRUE(e.txtBox[23]->isVisible());
    EXPECT_TRUE(e.lblData[1]->isVisible());
}

TEST_F(GroomingEditorTest, EnterMovesAlongTheChainAndIsAlwaysConsumed)
{
    grooming::GroomingEditor& e = editor();
    // Boxes 1 and 3 get text, so "whole text selected" is checked against a value that is not
    // empty.
    e.txtBox[1]->setText(QStringLiteral("C3"));
    e.txtBox[3]->setText(QStringLiteral("12"));
    // Each link gives the widget Enter is pressed in, where focus must go, and whether the
    // target's whole text must be selected. The notes and the Sub Total box 17 end the chain:
    // Enter leaves focus on them.
    const struct {
        QWidget* from;
        QWidget* to;
        bool selected;
    } links[] = {
        {e.txtBox[0], e.txtBox[1], true},   {e.txtBox[1], e.txtBox[30], true},
        {e.txtBox[30], e.txtBox[19], true}, {e.txtBox[19], e.datBox, false},
        {e.txtBox[20], e.txtBox[2], true},  {e.txtBox[2], e.txtBox[3], true},
        {e.txtBox[16], e.cmdSubTotal, false}, {e.txtBox[22], e.chkBox[6], false},
        {e.txtBox[23], e.txtBox[24], true}, {e.txtBox[27], e.txtBox[28], true},
        {e.txtBox[28], window->cmdSave, false}, {e.txtNotes, e.txtNotes, false},
        {e.txtBox[17], e.txtBox[17], false},
    };
    // Both other-work options are set, so boxes 22 and 23 are visible and can take focus. From 22
    // the chain goes on to option 6, and from 23 to box 24.
    e.chkBox[5]->setChecked(true);
    e.chkBox[11]->setChecked(true);
    for (const auto& link : links) {
        link.from->setFocus();
        // Sends a Return press and release straight to the focused widget.
        QTest::keyClick(link.from, Qt::Key_Return);
        EXPECT_EQ(focused(), link.to) << link.from->objectName().toStdString();
        // Selection is checked only where the target is a line edit and its link asks for it.
        if (auto* box = qobject_cast<QLineEdit*>(link.to); box && link.selected) {
            EXPECT_EQ(box->selectedText(), box->text());
        }
    }
    // Enter in the notes is consumed, so it adds no line break.
    EXPECT_EQ(e.txtNotes->toPlainText(), QString());  // no line break
    // Landing on box 1 from box 0 selected its whole text, "C3".
    EXPECT_EQ(e.txtBox[1]->selectedText(), QLatin1String("C3"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(GroomingEditorTest, ClearEmptiesEverythingAndChoosesNoClient)
{
    grooming::GroomingEditor& e = editor();
    // A valid appointment, then every box overwritten with "9", every option set and Sub Total
    // pressed, so Clear has something to empty everywhere.
    fillValidAppointment();
    e.datBox->setDate(QDate::currentDate().addDays(9));
    // Some slots of txtBox can be null, hence the null checks here and below.
    for (int i = 0; i <= 30; ++i) {
        if (e.txtBox[i])
            e.txtBox[i]->setText(QStringLiteral("9"));
    }
    e.txtNotes->setPlainText(QStringLiteral("Nervous"));
    for (QCheckBox* box : e.chkBox)
        box->setChecked(true);
    e.cmdSubTotal->click();

    // Clear resets the editor from this fully filled state.
    window->cmdClear->click();

    // No client is chosen afterwards, yet the list keeps all three entries and the key reads
    // empty.
    EXPECT_EQ(e.cboBox[0]->currentIndex(), -1);
    EXPECT_EQ(e.cboBox[0]->count(), 3);
    EXPECT_EQ(e.clientKey(), QString());
    for (const QLineEdit* box : e.txtBox) {
        if (box) {
            EXPECT_EQ(box->text(), QString());
        }
    }
    EXPECT_EQ(e.txtNotes->toPlainText(), QString());
    for (const QCheckBox* box : e.chkBox)
        EXPECT_FALSE(box->isChecked());
    // Neither the AM nor the PM option stays set.
    EXPECT_FALSE(e.optBox[0]->isChecked());
    EXPECT_FALSE(e.optBox[1]->isChecked());
    EXPECT_FALSE(e.txtBox[22]->isVisible());
    EXPECT_FALSE(e.txtBox[23]->isVisible());
    EXPECT_EQ(e.lblTax->text(), QString());
    // The date goes back to today, and focus returns to the client list.
    EXPECT_EQ(e.datBox->date(), QDate::currentDate());
    EXPECT_EQ(focused(), e.cboBox[0]);
}

TEST_F(GroomingEditorTest, TheNotesKeepAtMost254Characters)
{
    // 300 characters are set and only 254 are kept.
    editor().txtNotes->setPlainText(QString(300, QLatin1Char('n')));
    EXPECT_EQ(editor().txtNotes->toPlainText().size(), 254);
}
