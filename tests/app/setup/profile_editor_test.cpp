// The business profile editor in both windows that carry it: the rate list and
// its label, the boxes, the checks before a save and the Enter chain.

#include "app/setup/frmConfig.h"
#include "app/setup/frmNewConfig.h"
#include "tests/app/setup/ProfileTesting.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>
#include <memory>

namespace {

using profile_testing::Entry;
using profile_testing::ProfileWindowTest;
using setup::ProfileEditor;

// One of the two windows, shown, with its save command.
struct ProfileWindow {
    // Shown in SCOPED_TRACE so a failure names its window.
    const char* name;
    // Owns the window; editor and save point into it and are valid only while it lives.
    std::unique_ptr<QWidget> window;
    ProfileEditor* editor;
    QPushButton* save;
    // True for frmNewConfig, which picks the captions, lengths and messages that differ between
    // the windows.
    bool firstRun;
};

ProfileWindow firstRunWindow()
{
    auto window = std::make_unique<frmNewConfig>();
    // The pointers are taken before the move; moving the unique_ptr does not move the window, so
    // they stay valid.
    ProfileEditor* editor = window->editor();
    QPushButton* save = window->cmdSave;
    return {"frmNewConfig", std::move(window), editor, save, true};
}

ProfileWindow updateWindow()
{
    auto window = std::make_unique<frmConfig>();
    ProfileEditor* editor = window->editor();
    QPushButton* save = window->cmdUpdate;
    return {"frmConfig", std::move(window), editor, save, false};
}

class ProfileEditorTest : public ProfileWindowTest {
protected:
    // Both windows in turn, each shown over the profile the table holds.
    void forBothWindows(const std::function<void(ProfileWindow&)>& check)
    {
        // Each window is destroyed at the end of its pass, before the next one is made.
        for (auto open : {firstRunWindow, updateWindow}) {
            ProfileWindow shown = open();
            SCOPED_TRACE(shown.name);
            present(*shown.window);
            check(shown);
        }
    }
};

// The rates the list must hold, by their rule: 0 to .05 by .005, then .0525 to
// .18 by .0025, without a leading zero, at least two decimals, one blank before
// the first 52 and two before the rest.
QStringList expectedRates()
{
    QStringList rates;
    // Worked through: 500 gives "0500", trimmed to "05". 0 gives "0000", then "00". 1550 gives
    // "1550", then "155". 525 keeps "0525".
    auto add = [&rates](int tenThousandths) {
        QString digits = QStringLiteral("%1").arg(tenThousandths, 4, 10, QLatin1Char('0'));
        // Trailing zeros are cut but at least two digits stay.
        while (digits.size() > 2 && digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        // The first 52 entries are 11 from 0 to 500 and 41 from 525 to 1525, with one blank. The
        // 11 from 1550 to 1800 get two, 63 in all.
        rates << (rates.size() < 52 ? QStringLiteral(" .") : QStringLiteral("  .")) + digits;
    };
    for (int rate = 0; rate <= 500; rate += 50)
        add(rate);
    for (int rate = 525; rate <= 1800; rate += 25)
        add(rate);
    return rates;
}

// Every item text in list order, so the whole list compares in one EXPECT.
QStringList listed(const QComboBox& list)
{
    QStringList entries;
    for (int index = 0; index < list.count(); ++index)
        entries << list.itemText(index);
    return entries;
}

}  // namespace

TEST_F(ProfileEditorTest, BothWindowsListTheSixtyThreeFixedRates)
{
    forBothWindows([](ProfileWindow& shown) {
        const QStringList entries = listed(*shown.editor->cboBox);
        ASSERT_EQ(entries.size(), 63);
        EXPECT_EQ(entries, expectedRates());
        EXPECT_EQ(entries[0], " .00");
        EXPECT_EQ(entries[10], " .05");
        EXPECT_EQ(entries[11], " .0525");
        EXPECT_EQ(entries[51], " .1525");
        EXPECT_EQ(entries[52], "  .155");
        EXPECT_EQ(entries[62], "  .18");
        EXPECT_TRUE(shown.editor->cboBox->isEditable());
    });
}

TEST(ReadRate, FixedEntriesReadWithAPointAndAnyOtherTextInTheUsersFormat)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale c = QLocale::c();
    struct Case {
        const char* text;
        const QLocale& locale;
        std::optional<double> rate;
    };
    // Fixed entries starting with a blank and point read in any locale. Other text uses the given
    // locale, so ".07" fails in German and "0,07" in C. "7%" and empty text give nullopt, and
    // blanks around a number are ignored.
    const Case cases[] = {
        {" .0525", german, 0.0525}, {"  .18", german, 0.18},  {"0,07", german, 0.07},
        {" 0,0525 ", german, 0.0525}, {"7", german, 7.0},     {".07", german, std::nullopt},
        {" .0525", c, 0.0525},      {"0.07", c, 0.07},        {"0,07", c, std::nullopt},
        {"7%", c, std::nullopt},    {"", c, std::nullopt},    {"abc", german, std::nullopt},
    };
    for (const Case& rule : cases) {
        SCOPED_TRACE(std::string(rule.text) + " in " + rule.locale.name().toStdString());
        EXPECT_EQ(setup::readRate(QString::fromLatin1(rule.text), rule.locale), rule.rate);
    }
}

TEST_F(ProfileEditorTest, PickingARateShowsItAsAPercentageAndTypingDoesNot)
{
    struct Case {
        const char* entry;
        const char* label;
    };
    // The label is the picked rate times 100 with three decimals: " .0525" gives 5.250%.
    const Case cases[] = {
        {" .07", "7.000%"}, {" .0525", "5.250%"}, {" .005", "0.500%"}, {"  .18", "18.000%"}, {" .00", "0.000%"},
    };
    forBothWindows([&cases](ProfileWindow& shown) {
        QComboBox* list = shown.editor->cboBox;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.entry);
            list->setCurrentIndex(list->findText(QString::fromLatin1(c.entry)));
            EXPECT_EQ(shown.editor->lblTaxRate->text(), c.label);
        }
        // The arrow keys pick the next entry.
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->currentText(), " .005");
        EXPECT_EQ(shown.editor->lblTaxRate->text(), "0.500%");
        // Typed text is not picked: the label keeps the rate last picked, and
        // the list gains no entry.
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral(".09"));
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(list->currentText(), ".09");
        EXPECT_EQ(shown.editor->lblTaxRate->text(), "0.500%");
        // The count stays 63: Return in the edit line adds no entry, and the label keeps " .005"'s
        // text.
        EXPECT_EQ(list->count(), 63);
    });
}

TEST_F(ProfileEditorTest, EachWindowGivesItsBoxesTheirCaptionsLengthsAndAlignment)
{
    struct Box {
        const char* firstRunCaption;
        const char* updateCaption;
        // 32767 is QLineEdit's default maximum, so the box sets no limit of its own.
        int firstRunLength;  // 32767: any length
        int updateLength;
        Qt::Alignment alignment;
    };
    // The fee boxes, from index 8 on, take 6 characters in the first-run window and 7 in the
    // update window. The state box alone is centred.
    const Box boxes[ProfileEditor::kBoxes] = {
        {" Business Name", " Business Name", 50, 50, Qt::AlignLeft},
        {" Address", " Address", 35, 35, Qt::AlignLeft},
        {" Address", " Address", 32767, 32767, Qt::AlignLeft},
        {" City", " City", 35, 35, Qt::AlignLeft},
        {" State / Province", " State / Province", 25, 25, Qt::AlignHCenter},
        {" Postal (ZIP) Code", " Postal (ZIP) Code", 25, 25, Qt::AlignLeft},
        {" Business Phone", " Business Phone", 25, 25, Qt::AlignLeft},
        {" Email Address", " Email Address", 50, 50, Qt::AlignLeft},
        {" Small Dog Fee", " Small Dogs", 6, 7, Qt::AlignRight},
        {" Medium Dog Fee", " Medium Dogs", 6, 7, Qt::AlignRight},
        {" Large Dog Fee", " Large Dogs", 6, 7, Qt::AlignRight},
        {" Boarding Fee (Cats)", " Boarding Fee (Cats)", 6, 7, Qt::AlignRight},
        {" Day Care Fee", " Day Care Fee", 6, 7, Qt::AlignRight},
    };
    forBothWindows([&boxes](ProfileWindow& shown) {
        for (int index = 0; index < ProfileEditor::kBoxes; ++index) {
            SCOPED_TRACE(index);
            const Box& box = boxes[index];
            EXPECT_EQ(shown.editor->lblCaption[index]->text(),
                      shown.firstRun ? box.firstRunCaption : box.updateCaption);
            EXPECT_EQ(shown.editor->txtBox[index]->maxLength(), shown.firstRun ? box.firstRunLength : box.updateLength);
            EXPECT_EQ(shown.editor->txtBox[index]->alignment() & Qt::AlignHorizontal_Mask, box.alignment);
        }
        EXPECT_EQ(shown.editor->lblDogFees->text(), " Boarding Fees  (Dogs)");
        EXPECT_EQ(shown.editor->lblDogFees->toolTip(), " Fee charged per day for boarding dogs ");
        EXPECT_EQ(shown.editor->txtBox[11]->toolTip(), " Fee charged per day for boarding cats ");
        EXPECT_EQ(shown.editor->lblDefaultFee->text(), "Default Fee Amount");
        EXPECT_EQ(shown.editor->lblHeader->text(), "Business  Profile  and  Configuration");
        // Only the first-run window has a footnote label; in the update window the pointer is
        // null.
        EXPECT_EQ(shown.editor->lblFootnote != nullptr, shown.firstRun);
        EXPECT_TRUE(shown.editor->rtBox->toPlainText().contains("Setting the sales tax rate"));
    });
}

TEST_F(ProfileEditorTest, TheFirstFaultInOrderStopsTheSaveWithItsMessageAndFocus)
{
    // Sentinel for the rate list in the focus column, since the boxes use indices 0 to 12.
    constexpr int kList = -1;
    struct Case {
        const char* what;
        std::function<void(Entry&)> change;
        std::string message;  // a fee message without its window's ending
        int focus;            // a box's index, or the list
        bool feeMessage = false;
    };
    // The checks run rate first, then boxes by index, and stop at the first fault. So "several
    // faults" reports the address, box 1, before the city and cat fee. A name of blanks counts as
    // missing, because it is trimmed before the check.
    const Case cases[] = {
        {"a rate ending in %", [](Entry& e) { e.rate = "7%"; }, "Remove the percent sign from the Tax Rate! ", kList},
        {"no business name", [](Entry& e) { e.boxes[0] = ""; }, "Business Name is missing! ", 0},
        {"a name of blanks", [](Entry& e) { e.boxes[0] = "   "; }, "Business Name is missing! ", 0},
        {"no address", [](Entry& e) { e.boxes[1] = ""; }, "Address is missing! ", 1},
        {"no city", [](Entry& e) { e.boxes[3] = ""; }, "City Name is missing! ", 3},
        {"a one-letter state", [](Entry& e) { e.boxes[4] = "I"; }, "State/Province is incomplete! ", 4},
        {"a state of two blanks", [](Entry& e) { e.boxes[4] = "  "; }, "State/Province is incomplete! ", 4},
        {"a two-character postal code", [](Entry& e) { e.boxes[5] = "62"; }, "Postal (ZIP) Code is incomplete! ", 5},
        {"a five-character phone", [](Entry& e) { e.boxes[6] = "55501"; }, "Business Phone number is incomplete! ", 6},
        {"no small dog fee", [](Entry& e) { e.boxes[8] = ""; },
         "Small Dog Fee is missing or contains non-numeric ", 8, true},
        {"letters as the medium dog fee", [](Entry& e) { e.boxes[9] = "3O"; },
         "Medium Dog Fee is missing or contains non-numeric ", 9, true},
        {"no large dog fee", [](Entry& e) { e.boxes[10] = " "; },
         "Large Dog Fee is missing or contains non-numeric ", 10, true},
        {"letters as the cat fee", [](Entry& e) { e.boxes[11] = "abc"; },
         "Cat Boarding Fee is missing or contains non-numeric ", 11, true},
        {"letters as the day-care fee", [](Entry& e) { e.boxes[12] = "ten"; },
         "Day Care Fee contains non-numeric characters! ", 12},
        {"several faults at once", [](Entry& e) { e.boxes[3] = ""; e.boxes[1] = ""; e.boxes[11] = "x"; },
         "Address is missing! ", 1},
        {"a percent sign before everything else", [](Entry& e) { e.boxes[0] = ""; e.rate = "7.5%"; },
         "Remove the percent sign from the Tax Rate! ", kList},
    };
    // One stored profile: each case must leave "Paws Inn" and a single row in place, and the
    // global name empty.
    addProfile();
    forBothWindows([&](ProfileWindow& shown) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Entry entry = profile_testing::validEntry();
            c.change(entry);
            profile_testing::type(*shown.editor, entry);
            boxes.answer(msgbox::vbOK);

            shown.save->click();

            ASSERT_EQ(boxes.shown().size(), 1u);
            const std::string ending = shown.firstRun ? "characters! " : "characters ";
            EXPECT_EQ(boxes.last().prompt, c.feeMessage ? c.message + ending : c.message);
            EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
            EXPECT_EQ(boxes.last().title, "Woofinch");
            QWidget* field =
                c.focus == kList ? static_cast<QWidget*>(shown.editor->cboBox) : shown.editor->txtBox[c.focus];
            EXPECT_TRUE(field->hasFocus());
            EXPECT_FALSE(QApplication::overrideCursor());
            EXPECT_TRUE(shown.window->isVisible());
            EXPECT_EQ(db.count("tblConfig"), 1);
            EXPECT_EQ(stored("Company"), "Paws Inn");
            EXPECT_EQ(strCompany, "");
            boxes.clear();
        }
    });
}

TEST_F(ProfileEditorTest, ARateThatIsNoNumberIsReportedAfterTheChecksAndNothingIsLogged)
{
    addProfile();
    forBothWindows([this](ProfileWindow& shown) {
        // A blank after the percent sign passes the first check.
        for (const char* rate : {"abc", "7% ", "0,07"}) {
            SCOPED_TRACE(rate);
            Entry entry = profile_testing::validEntry();
            entry.rate = rate;
            profile_testing::type(*shown.editor, entry);
            // A changed name shows that nothing was written: the stored name stays "Paws Inn".
            shown.editor->txtBox[0]->setText("Other Name");
            boxes.answer(msgbox::vbOK);

            shown.save->click();

            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.last().prompt,
                      "No tax rate was selected or the rate \r\nentered was not in the correct format!  ");
            EXPECT_EQ(boxes.last().style, msgbox::vbExclamation + msgbox::vbOKOnly);
            EXPECT_TRUE(shown.editor->cboBox->hasFocus());
            EXPECT_TRUE(shown.window->isVisible());
            // A rate that is no number is a message, not an error, so no log file appears.
            EXPECT_FALSE(std::filesystem::exists(logFile()));
            EXPECT_EQ(stored("Company"), "Paws Inn");
            EXPECT_EQ(strCompany, "");
            EXPECT_EQ(sngDayCareFee, 0.0f);
            boxes.clear();
        }
    });
}

TEST_F(ProfileEditorTest, TheBlanksAroundEveryBoxAreGoneAfterASaveButNotTheRatesOrTheHelpTexts)
{
    forBothWindows([this](ProfileWindow& shown) {
        Entry entry = profile_testing::validEntry();
        // Padded values are trimmed before the checks run, even though this save stops at the
        // state. " I " becomes "I", which fails as one letter.
        entry.boxes[2] = "  Unit 3 ";
        entry.boxes[4] = " I ";
        entry.boxes[8] = " 25 ";
        entry.rate = " abc ";
        profile_testing::type(*shown.editor, entry);
        const QString help = shown.editor->rtBox->toHtml();
        boxes.answer(msgbox::vbOK);

        shown.save->click();

        EXPECT_EQ(boxes.last().prompt, "State/Province is incomplete! ");
        EXPECT_EQ(shown.editor->txtBox[2]->text(), "Unit 3");
        EXPECT_EQ(shown.editor->txtBox[4]->text(), "I");
        EXPECT_EQ(shown.editor->txtBox[8]->text(), "25");
        // The rate text and the help box are not trimmed; the rate also never reaches its own
        // check here.
        EXPECT_EQ(shown.editor->cboBox->currentText(), " abc ");
        EXPECT_EQ(shown.editor->rtBox->toHtml(), help);
        boxes.clear();
    });
}

TEST_F(ProfileEditorTest, EnterInTheFirstRunWindowOnlyMovesTheFocusAlongTheBoxes)
{
    frmNewConfig window;
    present(window);
    ProfileEditor* editor = window.editor();
    for (QLineEdit* box : editor->txtBox) {
        box->setText(QStringLiteral("abcde"));
        // Each caret is set to 2 so the loop can show that Enter keeps it there in the next box
        // instead of selecting its text.
        box->setCursorPosition(2);
    }
    editor->txtBox[0]->setFocus();
    for (int index = 0; index + 1 < ProfileEditor::kBoxes; ++index) {
        SCOPED_TRACE(index);
        QTest::keyClick(editor->txtBox[index], Qt::Key_Return);
        EXPECT_TRUE(editor->txtBox[index + 1]->hasFocus());
        EXPECT_EQ(editor->txtBox[index + 1]->cursorPosition(), 2);
        EXPECT_FALSE(editor->txtBox[index + 1]->hasSelectedText());
    }
    // Key_Enter from the keypad behaves like Return: from the last box it moves focus to Save
    // without pressing it.
    QTest::keyClick(editor->txtBox[12], Qt::Key_Enter);
    EXPECT_TRUE(window.cmdSave->hasFocus());
    // Enter in the rate list presses no button either.
    editor->cboBox->setFocus();
    QTest::keyClick(editor->cboBox->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    // Nothing was saved: no box showed and the table is empty.
    EXPECT_TRUE(boxes.shown().empty());
    // No addProfile ran here, so an empty table proves that no Enter triggered a save.
    EXPECT_EQ(db.count("tblConfig"), 0);
}

TEST_F(ProfileEditorTest, EnterInTheUpdateWindowPutsTheNextCaretAtTheTextsLengthLessItsOldPlace)
{
    struct Case {
        int caret;  // in "abcde" before the Enter
        int after;
    };
    // After the load the carets stand at the start: Enter puts them at the end.
    const Case cases[] = {{0, 5}, {2, 3}, {5, 0}};
    frmConfig window;
    present(window);
    ProfileEditor* editor = window.editor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caret);
        for (QLineEdit* box : editor->txtBox) {
            box->setText(QStringLiteral("abcde"));
            box->setCursorPosition(c.caret);
        }
        editor->txtBox[0]->setFocus();
        for (int index = 0; index + 1 < ProfileEditor::kBoxes; ++index) {
            QTest::keyClick(editor->txtBox[index], Qt::Key_Return);
            ASSERT_TRUE(editor->txtBox[index + 1]->hasFocus()) << index;
            EXPECT_EQ(editor->txtBox[index + 1]->cursorPosition(), c.after) << index;
            EXPECT_FALSE(editor->txtBox[index + 1]->hasSelectedText()) << index;
        }
        QTest::keyClick(editor->txtBox[12], Qt::Key_Return);
        // Enter in the last box moves focus to Update but, as the empty box list below shows, does
        // not press it.
        EXPECT_TRUE(window.cmdUpdate->hasFocus());
    }
    EXPECT_TRUE(boxes.shown().empty());
}
