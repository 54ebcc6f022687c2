// The business profile update window: opened from the window catalogue over a
// real database, it shows the stored profile, refreshes, clears and updates it.

#include "app/kit/ChildWindows.h"
#include "app/kit/ExactAmount.h"
#include "app/kit/WindowCaption.h"
#include "app/kit/WindowCatalog.h"
#include "app/setup/frmConfig.h"
#include "tests/app/setup/ProfileTesting.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>

namespace {

using profile_testing::Entry;
using profile_testing::ProfileWindowTest;

// Both prompts are compared whole, trailing blanks included.
const char* const kUpdated = "Configuration Informated Updated! ";
const char* const kNotSaved = "Configuration was NOT Saved!  ";

// Adds an MDI area, shown in SetUp, and a ChildWindows host on top of ProfileWindowTest, so the
// catalogue can open frmConfig as a visible sub-window.
class ConfigWindowTest : public ProfileWindowTest {
protected:
    void SetUp() override { area.show(); }
    // Opens the window as the Utilities menu does: by its name in the catalogue.
    frmConfig* open()
    {
        // openWindow reports whether the name was known. EXPECT is used rather than ASSERT so the
        // helper still returns, and the window may be null, which callers check.
        EXPECT_TRUE(kit::openWindow(windows, QStringLiteral("frmConfig")));
        frmConfig* window = windows.find<frmConfig>();
        if (window)
            window->activateWindow();
        QCoreApplication::processEvents();
        return window;
    }
    // Collects the editor's box texts in index order to compare them with storedTexts.
    static QStringList boxTexts(const frmConfig& window)
    {
        QStringList texts;
        for (const QLineEdit* box : window.editor()->txtBox)
            texts << box->text();
        return texts;
    }
    // The box texts expected after loading the row added by addProfile, by box index. Index 2, the
    // second address line, is empty. Fees show with two decimals, and boxes 8 to 12 hold the fees.
    const QStringList storedTexts{"Paws Inn", "12 Elm Street", "", "Springfield", "IL", "62704", "555-0142",
                                  "office@paws.example", "25.00", "30.00", "35.50", "18.00", "12.50"};

    QMdiArea area;
    kit::ChildWindows windows{&area};
};

}  // namespace

// Opening by name reads the stored row into the editor and recreates the shared object that
// reset() cleared.
TEST_F(ConfigWindowTest, OpensFromTheCatalogueShowingTheStoredProfileAndRate)
{
    addProfile();
    // The global rate is set to differ from the stored 0.07, showing that the window displays the
    // row's rate rather than the global one.
    sngTaxRate = 0.05f;
    objWoofinch.reset();

    frmConfig* window = open();

    ASSERT_NE(window, nullptr);
    EXPECT_NE(objWoofinch, nullptr);
    EXPECT_EQ(window->windowTitle(), kit::windowCaption(QStringLiteral(".2   Business Profile and Configuration")));
    EXPECT_EQ(boxTexts(*window), storedTexts);
    // The stored rate twice: as plain number text in the list, with no entry
    // chosen, and as a percentage.
    EXPECT_EQ(window->editor()->cboBox->currentText(), "0.07");
    EXPECT_EQ(window->editor()->cboBox->currentIndex(), -1);
    // The label shows the rate times 100 with three decimals: 0.07 becomes "7.000%".
    EXPECT_EQ(window->editor()->lblTaxRate->text(), "7.000%");
    EXPECT_TRUE(window->editor()->rtBox->toPlainText().contains("Setting the sales tax rate"));
    // After opening, no shared recordset is left behind and no override cursor remains.
    EXPECT_EQ(rsShared, nullptr);
    EXPECT_FALSE(QApplication::overrideCursor());
    // A second open brings the same window forward without reading again.
    window->editor()->txtBox[0]->setText("Edited");
    EXPECT_EQ(open(), window);
    EXPECT_EQ(window->editor()->txtBox[0]->text(), "Edited");
}

TEST_F(ConfigWindowTest, WithoutAProfileTheWindowShowsTheRateInUse)
{
    // With no row, the list shows its first entry, " .00", while the label shows the global rate:
    // 0.0525 as "5.250%". The boxes stay empty and no box is shown.
    sngTaxRate = 0.0525f;
    frmConfig* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->editor()->cboBox->currentText(), " .00");
    EXPECT_EQ(window->editor()->lblTaxRate->text(), "5.250%");
    for (const QLineEdit* box : window->editor()->txtBox)
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ConfigWindowTest, RefreshPutsBackTheStoredProfile)
{
    addProfile();
    frmConfig* window = open();
    for (QLineEdit* box : window->editor()->txtBox)
        box->setText("changed");
    // Choosing a list entry updates the label at once; entry 62 shows "18.000%".
    window->editor()->cboBox->setCurrentIndex(62);
    EXPECT_EQ(window->editor()->lblTaxRate->text(), "18.000%");

    // Refresh rereads the row, puts the rate back as plain text with no entry chosen, and shows no
    // box.
    window->cmdRefresh->click();

    // A column without a value (the second address line) leaves its box as it was.
    QStringList expected = storedTexts;
    expected[2] = "changed";
    EXPECT_EQ(boxTexts(*window), expected);
    EXPECT_EQ(window->editor()->cboBox->currentText(), "0.07");
    EXPECT_EQ(window->editor()->cboBox->currentIndex(), -1);
    EXPECT_EQ(window->editor()->lblTaxRate->text(), "7.000%");
    EXPECT_TRUE(boxes.shown().empty());
}

// Update trims the business name, upper-cases the state and lower-cases the email. It keeps the
// key, closes the window after the OK, and updates the globals straight away.
TEST_F(ConfigWindowTest, UpdateStoresTheChangeKeepsTheKeyAndTheProgramFollowsAtOnce)
{
    addProfile();
    frmConfig* window = open();
    setup::ProfileEditor* editor = window->editor();
    editor->txtBox[0]->setText(" Paws & Claws ");
    editor->txtBox[4]->setText("on");
    editor->txtBox[7]->setText("Desk@Claws.Example");
    editor->txtBox[9]->setText("31.5");
    // Fees are typed without cents here, so the reopened window below shows how they come back.
    editor->txtBox[12]->setText("14");
    editor->cboBox->setCurrentIndex(editor->cboBox->findText("  .1575"));
    boxes.answer(msgbox::vbOK);
    const QPointer<frmConfig> watched = window;

    window->cmdUpdate->click();
    // The window deletes itself later; flushing the deferred deletes lets the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, kUpdated);
    EXPECT_EQ(boxes.last().style, msgbox::vbInformation + msgbox::vbOKOnly);
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());

    ASSERT_EQ(db.count("tblConfig"), 1);
    EXPECT_EQ(stored("MFID"), "MFWF-73");
    EXPECT_EQ(stored("Company"), "Paws & Claws");
    EXPECT_EQ(stored("State"), "ON");
    EXPECT_EQ(stored("Email"), "desk@claws.example");
    EXPECT_EQ(stored("MediumDogFee"), "31.5");
    // In this case DefaultDogFee comes out equal to the new MediumDogFee.
    EXPECT_EQ(stored("DefaultDogFee"), "31.5");
    EXPECT_EQ(stored("LargeDogFee"), "35.5");
    EXPECT_EQ(stored("DayCareFee"), "14");
    EXPECT_EQ(stored("TaxRate"), "0.1575");
    EXPECT_EQ(strCompany, "Paws & Claws");
    EXPECT_FLOAT_EQ(sngTaxRate, 0.1575f);
    EXPECT_FLOAT_EQ(sngDayCareFee, 14.0f);

    // Opened again, the window shows what was stored.
    frmConfig* again = open();
    // Stored as "31.5" and "14", the fees come back with two decimals.
    EXPECT_EQ(again->editor()->txtBox[9]->text(), "31.50");
    EXPECT_EQ(again->editor()->txtBox[12]->text(), "14.00");
    // The rate now shows as "0.1575", not in the list's own "  .1575" text.
    EXPECT_EQ(again->editor()->cboBox->currentText(), "0.1575");
    EXPECT_EQ(again->editor()->lblTaxRate->text(), "15.750%");
}

// With no row in the table, the update finds nothing to change. The first box names Update Config
// and a not-saved warning follows. The window stays open, and the three globals keep their earlier
// values.
TEST_F(ConfigWindowTest, AnUpdateOfAnEmptyTableSaysTheProfileWasNotSaved)
{
    strCompany = "Before";
    sngTaxRate = 0.06f;
    sngDayCareFee = 9;
    frmConfig* window = open();
    profile_testing::type(*window->editor(), profile_testing::validEntry());
    boxes.answer(msgbox::vbOK).answer(msgbox::vbOK);

    window->cmdUpdate->click();

    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxes.shown()[0].prompt.find("Update Config"), std::string::npos);
    EXPECT_EQ(boxes.last().prompt, kNotSaved);
    EXPECT_EQ(boxes.last().style, msgbox::vbExclamation + msgbox::vbOKOnly);
    EXPECT_EQ(window->editor()->lblTaxRate->text(), "0.07");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(db.count("tblConfig"), 0);
    EXPECT_EQ(strCompany, "Before");
    EXPECT_FLOAT_EQ(sngTaxRate, 0.06f);
    EXPECT_FLOAT_EQ(sngDayCareFee, 9.0f);
}

// Clear, on cmdCancel, empties every box and selects the list's first entry, so the label reads
// "0.000%". The help text and the global rate are left as they were.
TEST_F(ConfigWindowTest, ClearEmptiesTheEditorAndAnUpdateThenStopsAtTheName)
{
    addProfile();
    sngTaxRate = 0.07f;
    frmConfig* window = open();
    window->editor()->cboBox->setEditText("typed");

    window->cmdCancel->click();

    EXPECT_EQ(window->editor()->cboBox->currentText(), " .00");
    EXPECT_EQ(window->editor()->cboBox->currentIndex(), 0);
    EXPECT_EQ(window->editor()->lblTaxRate->text(), "0.000%");
    for (const QLineEdit* box : window->editor()->txtBox)
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(window->editor()->rtBox->toPlainText().isEmpty());
    EXPECT_FLOAT_EQ(sngTaxRate, 0.07f);

    boxes.answer(msgbox::vbOK);
    // After Clear, the update stops at the missing business name and puts the focus there; the
    // stored row is untouched.
    window->cmdUpdate->click();
    EXPECT_EQ(boxes.last().prompt, "Business Name is missing! ");
    EXPECT_TRUE(window->editor()->txtBox[0]->hasFocus());
    EXPECT_EQ(stored("Company"), "Paws Inn");
}

// Resetting the shared object after opening makes Update fail with error 91. The box names the
// window's caption and procedure cmdSave, while the log records the label "Add Sales Tax
// Procedure".
TEST_F(ConfigWindowTest, AnyOtherErrorIsLoggedUnderTheUpdateLabelWithTheSaveProcedure)
{
    addProfile();
    frmConfig* window = open();
    objWoofinch.reset();
    boxes.answer(msgbox::vbOK);

    window->cmdUpdate->click();

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, "ERROR #91\r\n\r\nObject variable or With block variable not set\r\nIn the: " +
                                       window->windowTitle().toStdString() + " code module\r\nProcedure: cmdSave");
    EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
    const std::vector<std::string> lines = logLines();
    // The log entry is nine lines long: an indented heading, then the error number, the label and
    // the description at lines[4], lines[5] and lines[7].
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1], std::string(14, ' ') + "Woofinch - Error Log");
    EXPECT_TRUE(lines[4].ends_with("Error: 91")) << lines[4];
    EXPECT_EQ(lines[5], "Add Sales Tax Procedure");
    EXPECT_EQ(lines[7], "Object variable or With block variable not set");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(stored("Company"), "Paws Inn");
}

// Exit closes at once, without asking, and throws away the unsaved edit.
TEST_F(ConfigWindowTest, EXitClosesWithoutAQuestion)
{
    addProfile();
    const QPointer<frmConfig> window = open();
    window->editor()->txtBox[0]->setText("unsaved");
    window->cmdExit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(stored("Company"), "Paws Inn");
}

// Fees are rounded to cents when stored: "12.345" becomes "12.35" and "999.995" becomes "1000".
// 100000, -100000 and 1e20 are refused with that fee's too-large message, the focus on its box and
// the column unchanged.
TEST_F(ConfigWindowTest, FeesAreStoredAtTheirCentsAndOneThatWouldNotCrossStopsTheUpdate)
{
    struct Case {
        int box;
        const char* typed;
        const char* column;
        const char* stored;   // null: refused
        const char* subject;  // the refusal's
    };
    const Case cases[] = {
        {8, "12.345", "SmallDogFee", "12.35", nullptr},
        {12, "999.995", "DayCareFee", "1000", nullptr},
        {9, "100000", "MediumDogFee", nullptr, "Medium Dog Fee"},
        {11, "-100000", "CatFee", nullptr, "Cat Boarding Fee"},
        {12, "1e20", "DayCareFee", nullptr, "Day Care Fee"},
    };
    addProfile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frmConfig* window = open();
        ASSERT_NE(window, nullptr);
        window->editor()->txtBox[c.box]->setText(QString::fromLatin1(c.typed));
        const std::string before = stored(c.column);
        // Cleared each round so the size check counts only this update's boxes.
        boxes.clear();
        boxes.answer(msgbox::vbOK);

        window->cmdUpdate->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        ASSERT_EQ(boxes.shown().size(), 1u);
        if (c.stored) {
            EXPECT_EQ(boxes.last().prompt, kUpdated);
            EXPECT_EQ(stored(c.column), c.stored);
            continue;
        }
        EXPECT_EQ(boxes.last().prompt, kit::tooLargeMessage(QString::fromLatin1(c.subject)).toStdString());
        EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
        EXPECT_EQ(window->focusWidget(), window->editor()->txtBox[c.box]);
        EXPECT_EQ(stored(c.column), before);
        // A refused window stays open. It is closed and deleted here so the next open() builds a
        // fresh window instead of finding this one with its edited box.
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
