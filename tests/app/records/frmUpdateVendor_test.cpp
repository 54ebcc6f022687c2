// The vendor list window: the list (which does not sort), a row click and the
// keys that load nothing, the selection check, Save with its reload, and Delete
// with the library's confirmation and the window's close.

#include "app/kit/Hourglass.h"
#include "app/kit/MultiLineTextBox.h"
#include "app/kit/ReportList.h"
#include "app/records/VendorEditor.h"
#include "app/records/frmUpdateVendor.h"
#include "tests/app/records/VetVendorTesting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using records_testing::kCritical;
using records_testing::kExclamation;
using records_testing::kQuestion;

namespace {

constexpr const char* kUpdatedAsk = "Vendor Information Updated! \r\n\r\nDo you want to add another Vendor record? ";
constexpr const char* kDeletedAsk = "Vendor Record Deleted! \r\n\r\nDo you want to delete another Vendor record? ";
constexpr const char* kLibraryAsk = "Delete this Vendor Record?\r\n\r\nOnce deleted it can't be recovered!";
constexpr const char* kNotDeleted = "Vendor Record was NOT Deleted! ";
constexpr int kLineBoxes = records::VendorEditor::kLineBoxes;

class UpdateVendorTest : public records_testing::RecordWindowTest {
protected:
    frmUpdateVendor* open()
    {
        window = RecordWindowTest::open<frmUpdateVendor>();
        return window;
    }
    records::VendorEditor& editor() const { return *window->editor(); }
    QStringList keys() const { return columnTexts(window->lvVendor, 0); }
    void click(const char* key) { clickRow(window->lvVendor, QString::fromLatin1(key)); }
    QStringList entries() const
    {
        QStringList texts;
        for (const QLineEdit* box : editor().txtBox)
            texts.append(box->text());
        texts.append(editor().txtNotes->toPlainText());
        return texts;
    }
    std::string vendor(const std::string& key, const std::string& column)
    {
        return stored("tblVendor", "VendorID", key, column);
    }

    frmUpdateVendor* window = nullptr;
};

}  // namespace

// Acme first and Zoo Supplies last puts the list in name order, not key or insertion order, and
// the two Kibble Co rows must come out as VS-2 then VS-3.
TEST_F(UpdateVendorTest, ListsEveryVendorByNameAndHeaderClicksLeaveTheOrder)
{
    insertVendor({.key = "VS-1", .name = "Zoo Supplies"});
    insertVendor({.key = "VS-2", .name = "Kibble Co"});
    insertVendor({.key = "VS-3", .name = "Kibble Co", .city = "York"});
    // Plain SQL sets only the key and the name, so every other column is null; the check on row 0,
    // column 4 expects such a null city to show as an empty string.
    database.execute("INSERT INTO tblVendor (VendorID, Vendor) VALUES ('VS-4', 'Acme')");
    open();

    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(".2   Update Vendors / Suppliers")));
    EXPECT_EQ(window->lblHeader->text(), QLatin1String("Update Vendor Records"));
    // At 15 twips to a pixel, 6600 x 9480 twips gives 440 x 632.
    EXPECT_EQ(window->size(), QSize(440, 632));  // 6600 x 9480 twips
    EXPECT_EQ(editor().lblCaption[0]->text(), QLatin1String(" Vendor / Supplier Name"));
    const char* headers[] = {"Control", "Vendor", "Address", "Address", "City", "State", "Postal Code", "Country",
                             "Telephone", "Telephone", "FAX Phone", "Email", "Web URL", "Contact Name", "Notes"};
    // Column 0 holds the key and columns 1 to 14 the vendor fields, which is why later checks read
    // the country from column 7 and the web address from column 12.
    ASSERT_EQ(window->lvVendor->columnCount(), 15);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(window->lvVendor->headerItem()->text(i), QLatin1String(headers[i]));
    const QStringList order{"VS-4", "VS-2", "VS-3", "VS-1"};
    EXPECT_EQ(keys(), order);
    EXPECT_EQ(window->lvVendor->topLevelItem(0)->text(4), QString());
    EXPECT_EQ(window->lvVendor->topLevelItem(1)->text(14), QLatin1String("Delivers Mondays"));
    EXPECT_EQ(window->focusWidget(), window->lvVendor);
    EXPECT_TRUE(window->lblID->isHidden());

    // Clicking the Vendor header and then the key header would reorder a sorting list; the
    // unchanged order and the absence of any message box show the headers do nothing here.
    clickHeader(window->lvVendor, 1);
    clickHeader(window->lvVendor, 0);
    EXPECT_EQ(keys(), order);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(UpdateVendorTest, AClickLoadsTheRowWithTheNameSelectedAndArrowKeysLoadNothing)
{
    insertVendor({.key = "VS-1", .name = "Acme"});
    // VS-2 takes every fixture default, which the expected entries below spell out field by field.
    insertVendor({.key = "VS-2"});
    open();
    click("VS-2");

    EXPECT_EQ(window->lblID->text(), QLatin1String("VS-2"));
    EXPECT_EQ(entries(), (QStringList{"Kibble Co", "5 Mill Rd", "Unit 4", "Leeds", "WY", "LS1 4AB", "UK", "0113 111",
                                      "0113 222", "0113 333", "sales@kibble.co", "www.kibble.co", "Ann Lee",
                                      "Delivers Mondays"}));
    // Focus lands in the name box with its whole text selected, so typing replaces the name.
    EXPECT_EQ(window->focusWidget(), editor().txtBox[0]);
    EXPECT_EQ(editor().txtBox[0]->selectedText(), QLatin1String("Kibble Co"));
    EXPECT_FALSE(kit::hourglassShowing());

    // Focus goes back to the list first, since the click left it in the name box.
    window->lvVendor->setFocus();
    // Up moves the current row to VS-1 while the label and the boxes still hold VS-2, so only a
    // click loads a row.
    QTest::keyClick(window->lvVendor, Qt::Key_Up);
    EXPECT_EQ(window->lvVendor->currentItem()->text(0), QLatin1String("VS-1"));
    EXPECT_EQ(window->lblID->text(), QLatin1String("VS-2"));
    EXPECT_EQ(editor().txtBox[0]->text(), QLatin1String("Kibble Co"));
}

TEST_F(UpdateVendorTest, SaveAndDeleteWithoutAChosenVendorSayNoRecordSelectedAndTrimNothing)
{
    insertVendor({.key = "VS-1"});
    open();
    using Press = void (*)(frmUpdateVendor&);
    const Press presses[] = {
        [](frmUpdateVendor& w) { w.cmdSave->click(); },
        [](frmUpdateVendor& w) { w.cmdDelete->click(); },
    };
    // The first pass presses before any row is chosen; the second loads VS-1 and then clears,
    // checking that Clear also drops the selection and does not just empty the boxes.
    for (const bool afterClear : {false, true}) {
        for (const Press press : presses) {
            SCOPED_TRACE(afterClear ? "after Clear" : "at opening");
            if (afterClear) {
                click("VS-1");
                window->cmdClear->click();
                EXPECT_TRUE(window->lblID->text().isEmpty());
                EXPECT_EQ(window->focusWidget(), window->lvVendor);
                // Retyping every box after Clear shows that filled boxes are not enough; only a
                // loaded key counts as a selection.
                for (QLineEdit* box : editor().txtBox)
                    box->setText(QStringLiteral("typed again"));
            }
            // A save that went ahead would trim these spaces, so finding " x " untouched shows the
            // check stops before any trimming.
            editor().txtBox[0]->setText(QStringLiteral(" x "));
            boxes.answerDefault();
            press(*window);
            expectLastBox("No record selected! ", kCritical);
            EXPECT_EQ(editor().txtBox[0]->text(), QLatin1String(" x "));
        }
    }
    // VS-1 keeps its stored name and the table keeps its one row, so none of the four presses
    // wrote anything.
    EXPECT_EQ(vendor("VS-1", "Vendor"), "Kibble Co");
    EXPECT_EQ(database.count("tblVendor"), 1);
}

TEST_F(UpdateVendorTest, SaveStoresTheEntriesInTheirCaseReloadsAndAsks)
{
    insertVendor({.key = "VS-1"});
    insertVendor({.key = "VS-2", .name = "Acme"});
    open();
    click("VS-1");
    // Blanks alone in the country box count as missing: the stored country stays UK and focus goes
    // to that box.
    editor().txtBox[6]->setText(QStringLiteral("   "));
    boxes.answerDefault();
    window->cmdSave->click();
    expectLastBox("Vendor's country name is missing! ", kCritical);
    EXPECT_EQ(window->focusWidget(), editor().txtBox[6]);
    EXPECT_EQ(vendor("VS-1", "Country"), "UK");

    // Outer spaces are trimmed, while the ampersand and the apostrophe must be stored exactly as
    // typed.
    editor().txtBox[0]->setText(QStringLiteral(" Kibble & O'Neil "));
    // State and country are stored upper-cased ("ny" becomes NY) and the web address lower-cased,
    // as the reads below confirm.
    editor().txtBox[4]->setText(QStringLiteral("ny"));
    editor().txtBox[6]->setText(QStringLiteral("uk"));
    editor().txtBox[11]->setText(QStringLiteral("WWW.X.COM"));
    boxes.answer(msgbox::vbYes);
    window->cmdSave->click();

    expectLastBox(kUpdatedAsk, kQuestion, "Record Saved Successfully");
    EXPECT_EQ(vendor("VS-1", "Vendor"), "Kibble & O'Neil");
    EXPECT_EQ(vendor("VS-1", "State"), "NY");
    EXPECT_EQ(vendor("VS-1", "Country"), "UK");
    EXPECT_EQ(vendor("VS-1", "WebURL"), "www.x.com");
    EXPECT_EQ(vendor("VS-2", "Vendor"), "Acme");
    // The list is reloaded from the database, so the VS-1 row shows the new country and the
    // lowered web address.
    const QTreeWidgetItem* row = window->lvVendor->rowWithKey(QStringLiteral("VS-1"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(7), QLatin1String("UK"));
    EXPECT_EQ(row->text(12), QLatin1String("www.x.com"));
    EXPECT_EQ(entries(), QStringList(kLineBoxes + 1, QString()));
    EXPECT_TRUE(window->lblID->text().isEmpty());
    ASSERT_TRUE(isOpen<frmUpdateVendor>());

    click("VS-2");
    // Answering No to the same question after saving VS-2 closes the window.
    boxes.answer(msgbox::vbNo);
    window->cmdSave->click();
    EXPECT_FALSE(isOpen<frmUpdateVendor>());
}

TEST_F(UpdateVendorTest, AFailedUpdateSaysSoAndKeepsTheTrimmedEntriesAndTheChoice)
{
    insertVendor({.key = "VS-1"});
    // The trigger aborts every update of tblVendor, so the save's write fails while the rest of
    // the flow still runs.
    database.execute("CREATE TRIGGER refuse BEFORE UPDATE ON tblVendor BEGIN SELECT RAISE(ABORT, 'refused'); END");
    open();
    click("VS-1");
    editor().txtBox[0]->setText(QStringLiteral(" Acme "));
    // The first box carries error details naming UpdateVendor, and the second is the NOT Updated
    // message with an " ERROR" title.
    boxes.answerDefault().answerDefault();
    window->cmdSave->click();

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: UpdateVendor"), std::string::npos);
    expectLastBox("Vendor Information was NOT Updated! ", kCritical, " ERROR");
    // The trimmed name stays in the box, so trimming happens before the write and the failure does
    // not undo it.
    EXPECT_EQ(editor().txtBox[0]->text(), QLatin1String("Acme"));
    EXPECT_EQ(window->lblID->text(), QLatin1String("VS-1"));
    EXPECT_EQ(vendor("VS-1", "Vendor"), "Kibble Co");
}

TEST_F(UpdateVendorTest, ADeleteNotDoneSaysSoAndKeepsTheVendor)
{
    insertVendor({.key = "VS-1"});
    open();
    click("VS-1");
    editor().txtBox[0]->setText(QStringLiteral(" edited "));

    // Answering No to the library's confirmation still produces the NOT Deleted message, and the
    // hourglass recording shows it was off for both boxes.
    boxes.answer(msgbox::vbNo).answerDefault();
    window->cmdDelete->click();
    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_EQ(boxes.shown()[0].prompt, kLibraryAsk);
    expectLastBox(kNotDeleted, kExclamation);
    EXPECT_EQ(boxes.hourglass, (std::vector<bool>{false, false}));

    // The default answer gets past the confirmation, so the trigger makes the delete itself fail:
    // first a box naming DeleteVendor, then the same NOT Deleted message.
    database.execute("CREATE TRIGGER refuse BEFORE DELETE ON tblVendor BEGIN SELECT RAISE(ABORT, 'refused'); END");
    boxes.clear();
    boxes.answerDefault().answerDefault();
    window->cmdDelete->click();
    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: DeleteVendor"), std::string::npos);
    expectLastBox(kNotDeleted, kExclamation);

    // After both refusals the list, the loaded key and the unsaved " edited " name are all
    // unchanged.
    EXPECT_EQ(keys(), QStringList{"VS-1"});
    EXPECT_EQ(window->lblID->text(), QLatin1String("VS-1"));
    EXPECT_EQ(editor().txtBox[0]->text(), QLatin1String(" edited "));
    EXPECT_EQ(database.count("tblVendor"), 1);
}

TEST_F(UpdateVendorTest, DeletingTheLastVendorClosesTheWindowWithOrWithoutTheMessage)
{
    struct Case {
        msgbox::Answer another;
        std::size_t boxesShown;
    };
    // With Yes to "delete another" there are three boxes (confirmation, question, no more
    // records); with No there are two; either way the window closes.
    for (const Case c : {Case{msgbox::vbYes, 3}, Case{msgbox::vbNo, 2}}) {
        SCOPED_TRACE(c.another);
        // Rows are inserted again on each pass because the previous pass deleted them all.
        insertVendor({.key = "VS-1"});
        insertVendor({.key = "VS-2", .name = "Acme"});
        open();
        boxes.clear();
        click("VS-2");
        // With VS-1 still listed, Yes to both keeps the window open, reloaded and with nothing
        // selected.
        boxes.answer(msgbox::vbYes).answer(msgbox::vbYes);
        window->cmdDelete->click();
        expectLastBox(kDeletedAsk, kQuestion, "Record Removed Successfully");
        ASSERT_TRUE(isOpen<frmUpdateVendor>());
        EXPECT_EQ(keys(), QStringList{"VS-1"});
        EXPECT_TRUE(window->lblID->text().isEmpty());

        boxes.clear();
        click("VS-1");
        boxes.answer(msgbox::vbYes).answer(c.another);
        if (c.another == msgbox::vbYes)
            boxes.answerDefault();
        window->cmdDelete->click();
        ASSERT_EQ(boxes.shown().size(), c.boxesShown);
        if (c.another == msgbox::vbYes)
            expectLastBox("No more Vendor records exist! ", kExclamation);
        EXPECT_FALSE(isOpen<frmUpdateVendor>());
        EXPECT_EQ(database.count("tblVendor"), 0);
    }
}

TEST_F(UpdateVendorTest, EnterSelectsTheNextBoxsTextAndFromTheNotesGoesToSave)
{
    insertVendor({.key = "VS-1", .notes = "first line"});
    open();
    click("VS-1");
    // Return in every single-line box but the last moves focus to the next box with all of its
    // text selected.
    for (int i = 0; i < kLineBoxes - 1; ++i) {
        QTest::keyClick(editor().txtBox[i], Qt::Key_Return);
        ASSERT_EQ(window->focusWidget(), editor().txtBox[i + 1]) << i;
        EXPECT_EQ(editor().txtBox[i + 1]->selectedText(), editor().txtBox[i + 1]->text()) << i;
    }
    QTest::keyClick(editor().txtBox[kLineBoxes - 1], Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), editor().txtNotes);
    EXPECT_EQ(editor().txtNotes->textCursor().selectedText(), QLatin1String("first line"));

    // Return in the notes moves to Save, adds no line break and saves nothing, since no box
    // appears.
    QTest::keyClick(editor().txtNotes, Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), window->cmdSave);
    EXPECT_EQ(editor().txtNotes->toPlainText(), QLatin1String("first line"));
    EXPECT_TRUE(boxes.shown().empty());
}
