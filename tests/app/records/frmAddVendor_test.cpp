// The new-vendor window: what it opens with, the required boxes, what Save
// stores and asks, the keys it takes, a failing allocator, Enter and the notes.

#include "app/kit/MultiLineTextBox.h"
#include "app/records/VendorEditor.h"
#include "app/records/frmAddVendor.h"
#include "tests/app/records/VetVendorTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using records_testing::kCritical;
using records_testing::kQuestion;

namespace {

// The question after a successful save; Yes keeps the window for another vendor, No closes it.
constexpr const char* kSavedAsk = "New Vendor Information Saved! \r\n\r\nDo you want to add another Vendor record? ";
// The count of single-line boxes, taken from the editor; the typed and caption arrays are sized by
// it.
constexpr int kLineBoxes = records::VendorEditor::kLineBoxes;

class AddVendorTest : public records_testing::RecordWindowTest {
protected:
    // Tests call this first, after any database change that must come before the window loads.
    frmAddVendor* open()
    {
        window = RecordWindowTest::open<frmAddVendor>();
        return window;
    }
    records::VendorEditor& editor() const { return *window->editor(); }
    // Types a vendor with blanks around the name and mixed case where it matters.
    void typeVendor()
    {
        // The name has blanks around it, an ampersand and an apostrophe. State, ZIP and country
        // are lower case, email and web URL mixed case. Address 2, the second telephone and the
        // fax stay blank.
        const char* typed[kLineBoxes] = {" Kibble & O'Neil ", "5 Mill Rd", "", "Leeds", "wy", "ls1 4ab", "uk",
                                         "0113 111", "", "", "Sales@Kibble.CO", "WWW.X.COM", "Ann Lee"};
        for (int i = 0; i < kLineBoxes; ++i)
            editor().txtBox[i]->setText(QString::fromLatin1(typed[i]));
        // The notes end in a blank that the save trims; the line break inside is kept.
        editor().txtNotes->setPlainText(QStringLiteral("Delivers\nMondays "));
    }
    std::string vendor(const std::string& key, const std::string& column)
    {
        return stored("tblVendor", "VendorID", key, column);
    }

    frmAddVendor* window = nullptr;
};

}  // namespace

TEST_F(AddVendorTest, OpensEmptyWithItsHeadingCaptionsLengthsAndSize)
{
    open();
    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(".2   Add New Vendor / Supplier")));
    EXPECT_EQ(window->lblHeader->text(), QLatin1String("Add New Vendor"));
    EXPECT_EQ(window->size(), QSize(433, 502));  // 6495 x 7530 twips
    const char* captions[kLineBoxes] = {" Vendor / Supplier", " Address", " Address", " City", " State / Province",
                                        " Postal Code", " Country", " Telephone", " Telephone", " FAX Phone",
                                        " Email", " Web URL", " Contact / Rep Name"};
    for (int i = 0; i < kLineBoxes; ++i) {
        EXPECT_EQ(editor().lblCaption[i]->text(), QLatin1String(captions[i]));
        // The Email and Web URL boxes, 10 and 11, take 50 characters; every other box takes 35.
        EXPECT_EQ(editor().txtBox[i]->maxLength(), i == 10 || i == 11 ? 50 : 35) << captions[i];
    }
    EXPECT_EQ(editor().lblNotes->text(), QLatin1String("Notes"));
    // Notes hold at most 255 characters, as the paste test checks.
    EXPECT_EQ(editor().txtNotes->maxLength(), 255);
    EXPECT_EQ(window->focusWidget(), editor().txtBox[0]);
}

TEST_F(AddVendorTest, EachRequiredBoxStopsTheSaveWithItsMessageAndFocus)
{
    struct Check {
        int box;
        const char* message;
    };
    const Check checks[] = {
        {0, "Vendor's name is missing! "},
        {1, "Vendor's main address is missing! "},
        {3, "Vendor's city name is missing! "},
        {4, "Vendor's state / province name is missing! "},
        {6, "Vendor's country name is missing! "},
    };
    open();
    // typeVendor refills every box each round, so only the box under test is blank.
    for (const Check& check : checks) {
        SCOPED_TRACE(check.message);
        typeVendor();
        // Spaces only: the check trims, then clears the box it reports.
        editor().txtBox[check.box]->setText(QStringLiteral("   "));
        boxes.answerDefault();
        window->cmdSave->click();
        expectLastBox(check.message, kCritical);
        EXPECT_EQ(window->focusWidget(), editor().txtBox[check.box]);
        EXPECT_TRUE(editor().txtBox[check.box]->text().isEmpty());
    }
    EXPECT_EQ(database.count("tblVendor"), 0);
}

TEST_F(AddVendorTest, SaveStoresTheTrimmedEntriesInTheirCaseWithoutAnHourglass)
{
    open();
    typeVendor();
    boxes.answer(msgbox::vbYes);
    window->cmdSave->click();

    expectLastBox(kSavedAsk, kQuestion, "Record Saved Successfully");
    // Name and notes are trimmed; state, ZIP and country are upper case; email and web URL are
    // lower case; blank boxes are stored as empty strings. VS-1 is the first key in an empty
    // table.
    const std::pair<const char*, const char*> expected[] = {
        {"Vendor", "Kibble & O'Neil"}, {"Add1", "5 Mill Rd"}, {"Add2", ""},          {"City", "Leeds"},
        {"State", "WY"},               {"Zip", "LS1 4AB"},    {"Country", "UK"},     {"Phone1", "0113 111"},
        {"Phone2", ""},                {"Phone3", ""},        {"Email", "sales@kibble.co"},
        {"WebURL", "www.x.com"},       {"Contact", "Ann Lee"}, {"Notes", "Delivers\nMondays"},
    };
    for (const auto& [column, value] : expected)
        EXPECT_EQ(vendor("VS-1", column), value) << column;
    // Yes clears every box and the notes and puts the focus back in the name.
    for (const QLineEdit* box : editor().txtBox)
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(editor().txtNotes->toPlainText().isEmpty());
    ASSERT_TRUE(isOpen<frmAddVendor>());
    EXPECT_EQ(window->focusWidget(), editor().txtBox[0]);

    // Keys follow the highest number ever given; the same entries make a second vendor.
    database.execute("INSERT INTO tblVendor (ID, VendorID, Vendor) VALUES (12, 'VS-12', 'Old')");
    typeVendor();
    boxes.answer(msgbox::vbNo);
    window->cmdSave->click();
    // VS-13 is one past the inserted ID 12, and a name already stored under VS-1 is accepted
    // again.
    EXPECT_EQ(vendor("VS-13", "Vendor"), "Kibble & O'Neil");
    EXPECT_FALSE(isOpen<frmAddVendor>());
    // One false entry for each of the two question boxes: neither showed with an hourglass.
    EXPECT_EQ(boxes.hourglass, (std::vector<bool>{false, false}));
}

TEST_F(AddVendorTest, AFailingAllocatorShowsTheLibraryBoxThenNotSavedAndStoresNothing)
{
    // Renamed before the window opens, so the lookup fails only at Save.
    database.execute("ALTER TABLE tblVendor RENAME TO tblVendorAway");
    open();
    typeVendor();
    boxes.answerDefault().answerDefault();
    window->cmdSave->click();

    ASSERT_EQ(boxes.shown().size(), 2U);
    // The first box comes from the library and names the member that failed.
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: FetchVendorID"), std::string::npos);
    expectLastBox("Vendor Information was NOT Saved! ", kCritical, " ERROR");
    // Nothing was written to the renamed table.
    EXPECT_EQ(database.count("tblVendorAway"), 0);
    // The name box holds the trimmed name, so the trimming is written back to the boxes before the
    // key is sought.
    EXPECT_EQ(editor().txtBox[0]->text(), QLatin1String("Kibble & O'Neil"));
    EXPECT_TRUE(isOpen<frmAddVendor>());
}

TEST_F(AddVendorTest, EnterMovesAlongTheBoxesAndFromTheNotesToSaveWithoutALineBreak)
{
    open();
    editor().txtBox[1]->setText(QStringLiteral("5 Mill Rd"));
    // The caret sits at the start of address 1, to show that moving the focus neither selects text
    // nor moves the caret.
    editor().txtBox[1]->setCursorPosition(0);
    for (int i = 0; i < kLineBoxes - 1; ++i) {
        QTest::keyClick(editor().txtBox[i], Qt::Key_Return);
        ASSERT_EQ(window->focusWidget(), editor().txtBox[i + 1]) << i;
    }
    EXPECT_FALSE(editor().txtBox[1]->hasSelectedText());
    EXPECT_EQ(editor().txtBox[1]->cursorPosition(), 0);
    // Return in Contact, the last line box, goes to the notes.
    QTest::keyClick(editor().txtBox[kLineBoxes - 1], Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), editor().txtNotes);

    QTest::keyClicks(editor().txtNotes, QStringLiteral("ab"));
    // Return in the notes moves to Save and adds no line break.
    QTest::keyClick(editor().txtNotes, Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), window->cmdSave);
    EXPECT_EQ(editor().txtNotes->toPlainText(), QLatin1String("ab"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AddVendorTest, NotesKeepTheir255CharactersWhenMoreArePasted)
{
    open();
    // 300 characters are pasted; only the first 255 are kept.
    QApplication::clipboard()->setText(QString(300, QLatin1Char('n')));
    editor().txtNotes->setFocus();
    editor().txtNotes->paste();
    EXPECT_EQ(editor().txtNotes->toPlainText(), QString(255, QLatin1Char('n')));
}
