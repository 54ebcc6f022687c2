// The first-run business profile window: its load, Save on a real database,
// and what Save does when the library or the conversion fails.

#include "app/kit/WindowCaption.h"
#include "app/setup/frmNewConfig.h"
#include "tests/app/setup/ProfileTesting.h"

#include <QLabel>
#include <QPushButton>

#include <fstream>

namespace {

using profile_testing::Entry;
using profile_testing::ProfileWindowTest;

// The whole prompt, trailing blank and line breaks included, that a successful Save shows; the
// tests compare it in full, so any change to its wording or spacing fails them.
const char* const kSaved = "Configuration Informated Saved! \r\n\r\nClick OK to continue loading Woofinch. ";
// The prompt the window adds after the library has already shown its own failure box.
const char* const kNotSaved = "Configuration was NOT Saved!  ";
// The window's own text; kit::windowCaption turns it into both the title and the module name that
// error prompts quote.
const QString kOwnText = QStringLiteral(".2   Business Profile and Configuration");

// Adds no members: every test runs on the database, recorded message boxes and helpers that
// ProfileWindowTest sets up.
class NewConfigTest : public ProfileWindowTest {};

}  // namespace

TEST_F(NewConfigTest, TheLoadMakesALibraryObjectPicksTheFirstRateAndShowsTheTaxText)
{
    // The library object is cleared and the hourglass shown first, so the checks below prove that
    // the load itself makes the object and puts the cursor back.
    objWoofinch.reset();
    kit::showHourglass();

    frmNewConfig window;

    EXPECT_NE(objWoofinch, nullptr);
    EXPECT_EQ(window.windowTitle(), kit::windowCaption(kOwnText));
    // The first list entry " .00" is picked, and the label shows it times 100 with three decimals,
    // as "0.000%".
    EXPECT_EQ(window.editor()->cboBox->currentIndex(), 0);
    EXPECT_EQ(window.editor()->cboBox->currentText(), " .00");
    EXPECT_EQ(window.editor()->lblTaxRate->text(), "0.000%");
    // The help text is read from text/tax.html in the database folder; the next test removes that
    // file.
    EXPECT_TRUE(window.editor()->rtBox->toPlainText().contains("Do not type a percent sign."));
    EXPECT_TRUE(window.isModal());
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(NewConfigTest, WithoutTheTaxTextTheHelpBoxStaysEmptyWithoutAMessage)
{
    // With the file gone the load leaves the box empty and, as boxes.shown() proves, puts up no
    // message box.
    std::filesystem::remove(db.folder() / "text" / "tax.html");
    frmNewConfig window;
    EXPECT_TRUE(window.editor()->rtBox->toPlainText().isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(NewConfigTest, SaveStoresOneRowSetsTheGlobalsSaysSoAndHides)
{
    frmNewConfig window;
    present(window);
    Entry entry = profile_testing::validEntry();
    // An apostrophe in the name checks that the stored text, once read back, is exactly what was
    // typed.
    entry.boxes[0] = "O'Malley's Paws";
    // A list-style rate with a leading blank and no zero: it is stored as "0.0525".
    entry.rate = " .0525";
    profile_testing::type(*window.editor(), entry);
    // One OK is queued for the single box a save shows; a test that expects two boxes queues two
    // answers.
    boxes.answer(msgbox::vbOK);

    window.cmdSave->click();

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, kSaved);
    EXPECT_EQ(boxes.last().style, msgbox::vbInformation + msgbox::vbOKOnly);
    EXPECT_EQ(boxes.last().title, "Woofinch");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(QApplication::overrideCursor());

    ASSERT_EQ(db.count("tblConfig"), 1);
    // DefaultDogFee is stored as 30, the same as the medium fee. The leading blank of " .0525" is
    // gone and a zero added in TaxRate.
    const std::pair<const char*, const char*> columns[] = {
        {"MFID", "MFWF-73"}, {"Company", "O'Malley's Paws"}, {"Add1", "12 Elm Street"}, {"Add2", "Unit 3"},
        {"City", "Springfield"}, {"State", "IL"}, {"Zip", "62704-AB"}, {"OPhone", "555-0142"},
        {"Email", "office@paws.example"}, {"SmallDogFee", "25"}, {"MediumDogFee", "30"}, {"DefaultDogFee", "30"},
        {"LargeDogFee", "35"}, {"CatFee", "18"}, {"DayCareFee", "12.5"}, {"TaxRate", "0.0525"},
    };
    for (const auto& [column, value] : columns)
        EXPECT_EQ(stored(column), value) << column;
    // The globals hold the name as typed, not as the library escaped it.
    EXPECT_EQ(strCompany, "O'Malley's Paws");
    // The float globals take the saved values: the rate as typed as a fraction, not times 100.
    EXPECT_FLOAT_EQ(sngTaxRate, 0.0525f);
    EXPECT_FLOAT_EQ(sngDayCareFee, 12.5f);
}

TEST_F(NewConfigTest, EmptyOptionalBoxesAndTheShortestValuesPassAndStoreAsGiven)
{
    struct Case {
        const char* what;
        void (*change)(Entry&);
        const char* taxRate;
        const char* dayCareFee;
        // Expected value of sngTaxRate after this case's save.
        float global;  // sngTaxRate
    };
    const Case cases[] = {
        {"an empty rate and day-care fee",
         [](Entry& e) { e.rate = ""; e.boxes[12] = ""; }, "0", "0", 0.0f},
        {"a whole number as the rate", [](Entry& e) { e.rate = "7"; }, "7", "12.5", 7.0f},
        {"a typed rate with blanks around it", [](Entry& e) { e.rate = " 0.0825 "; }, "0.0825", "12.5", 0.0825f},
        {"the shortest state, postal code and phone, no second address or e-mail",
         [](Entry& e) {
             // Boxes 4, 5 and 6 are the state, postal code and phone. Two, three and six
             // characters are the fewest each accepts: the editor tests reject one, two and five.
             e.boxes[4] = "on";
             e.boxes[5] = "k1a";
             e.boxes[6] = "555014";
             // Box 2 is the second address and box 7 the e-mail; both may be empty.
             e.boxes[2] = "";
             e.boxes[7] = "";
         },
         "0.07", "12.5", 0.07f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the table makes the count of 1 below this case's own row.
        db.execute("DELETE FROM tblConfig");
        // Setting 99 first proves the save overwrites the global: an empty day-care fee leaves 0,
        // not 99.
        sngDayCareFee = 99;
        frmNewConfig window;
        present(window);
        Entry entry = profile_testing::validEntry();
        c.change(entry);
        profile_testing::type(*window.editor(), entry);
        boxes.answer(msgbox::vbOK);

        window.cmdSave->click();

        EXPECT_EQ(boxes.last().prompt, kSaved);
        ASSERT_EQ(db.count("tblConfig"), 1);
        // An empty rate is stored as "0" and the global as 0. A whole "7" stays 7, not 0.07. "
        // 0.0825 " loses its blanks.
        EXPECT_EQ(stored("TaxRate"), c.taxRate);
        EXPECT_EQ(stored("DayCareFee"), c.dayCareFee);
        EXPECT_FLOAT_EQ(sngTaxRate, c.global);
        EXPECT_FLOAT_EQ(sngDayCareFee, std::stof(c.dayCareFee));
        boxes.clear();
    }
    // After the loop the row holds the last case, whose lower-case "on" and "k1a" were stored in
    // upper case.
    EXPECT_EQ(stored("State"), "ON");
    EXPECT_EQ(stored("Zip"), "K1A");
    EXPECT_EQ(stored("Add2"), "");
}

TEST_F(NewConfigTest, WhenTheLibraryFailsTheRateEnteredShowsAsANumberAndTheGlobalsStay)
{
    // With the table dropped the library's AddConfig fails, and Save takes its failure path.
    db.execute("DROP TABLE tblConfig");
    // The globals get known values first, so the checks at the end prove that a failed save leaves
    // them untouched.
    strCompany = "Before";
    sngTaxRate = 0.06f;
    sngDayCareFee = 9;
    frmNewConfig window;
    present(window);
    Entry entry = profile_testing::validEntry();
    entry.rate = " .0525";
    profile_testing::type(*window.editor(), entry);
    boxes.answer(msgbox::vbOK).answer(msgbox::vbOK);

    window.cmdSave->click();

    // The library's own box, then the window's.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: AddConfig"), std::string::npos);
    EXPECT_EQ(boxes.last().prompt, kNotSaved);
    EXPECT_EQ(boxes.last().style, msgbox::vbExclamation + msgbox::vbOKOnly);
    EXPECT_EQ(boxes.last().title, "Woofinch");
    // On this path the label shows the rate as a plain number, "0.0525", not as "5.250%". The
    // window stays open with the typed values.
    EXPECT_EQ(window.editor()->lblTaxRate->text(), "0.0525");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.editor()->txtBox[0]->text(), "Paws Inn");
    EXPECT_EQ(window.editor()->cboBox->currentText(), " .0525");
    EXPECT_EQ(strCompany, "Before");
    EXPECT_FLOAT_EQ(sngTaxRate, 0.06f);
    EXPECT_FLOAT_EQ(sngDayCareFee, 9.0f);
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(NewConfigTest, AnyOtherErrorIsLoggedUnderTheWindowsLabelAndShownWithItsCaption)
{
    // Both strings are 53 characters: a percent sign, 51 dashes or blanks, and a percent sign.
    // They are the log's rule line and its blank frame line.
    const std::string rule = "%" + std::string(51, '-') + "%";
    const std::string frame = "%" + std::string(51, ' ') + "%";
    struct Case {
        const char* what;
        bool logExists;
    };
    for (const Case& c : {Case{"a new log", false}, Case{"an existing log", true}}) {
        SCOPED_TRACE(c.what);
        // Each case starts from no log file. The second then writes one earlier line, to show that
        // an existing log gets no new header.
        std::filesystem::remove(logFile());
        if (c.logExists)
            std::ofstream(logFile(), std::ios::binary) << "earlier\r\n";
        frmNewConfig window;
        present(window);
        Entry entry = profile_testing::validEntry();
        // "1e39" reads as a number but exceeds the largest float, about 3.4e38. Converting it
        // raises error 6, Overflow, which goes to the general error handler rather than to a field
        // check.
        entry.rate = QStringLiteral("1e39");  // a number, but beyond a Single's range
        profile_testing::type(*window.editor(), entry);
        boxes.answer(msgbox::vbOK);

        window.cmdSave->click();

        ASSERT_EQ(boxes.shown().size(), 1u);
        // The prompt names the window's caption as the module and cmdSave as the procedure, and
        // strProcedure holds the same name.
        EXPECT_EQ(boxes.last().prompt, "ERROR #6\r\n\r\nOverflow\r\nIn the: " +
                                           kit::windowCaption(kOwnText).toStdString() +
                                           " code module\r\nProcedure: cmdSave");
        EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
        EXPECT_EQ(boxes.last().title, "Woofinch");
        EXPECT_EQ(strProcedure, "cmdSave");
        EXPECT_TRUE(window.isVisible());
        // Nothing reached the table or the globals: the overflow stops the save before the library
        // is called.
        EXPECT_EQ(db.count("tblConfig"), 0);
        EXPECT_EQ(strCompany, "");

        std::vector<std::string> lines = logLines();
        if (c.logExists) {
            // An existing log gains only the six-line record after its own line, 1 + 6 = 7. A new
            // log starts with a three-line header, 3 + 6 = 9.
            ASSERT_EQ(lines.size(), 7u);
            EXPECT_EQ(lines[0], "earlier");
        } else {
            ASSERT_EQ(lines.size(), 9u);
            EXPECT_EQ(lines[0], rule);
            EXPECT_EQ(lines[1], std::string(14, ' ') + "Woofinch - Error Log");
            EXPECT_EQ(lines[2], rule);
        }
        // The record is always the last six lines. Its second line is only checked at its end,
        // since what comes before "Error: 6" is not fixed here.
        const std::vector<std::string> record(lines.end() - 6, lines.end());
        EXPECT_EQ(record[0], frame);
        EXPECT_TRUE(record[1].ends_with("Error: 6")) << record[1];
        // The log names the procedure as "Add Configuration Procedure", not the cmdSave the prompt
        // uses.
        EXPECT_EQ(record[2], "Add Configuration Procedure");
        EXPECT_EQ(record[3], "---");
        EXPECT_EQ(record[4], "Overflow");
        EXPECT_EQ(record[5], rule);
        boxes.clear();
    }
}
