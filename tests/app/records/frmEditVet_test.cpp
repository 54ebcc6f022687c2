// The veterinarian list window: the list and its sort, a row click, Update with
// its reload and question, the selection check, and Delete with the library's
// confirmation.

#include "app/kit/ReportList.h"
#include "app/records/VetEditor.h"
#include "app/records/frmEditVet.h"
#include "tests/app/records/VetVendorTesting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using records_testing::kCritical;
using records_testing::kExclamation;
using records_testing::kQuestion;

namespace {

// The update question asks about adding another veterinarian, not updating one.
constexpr const char* kUpdatedAsk = "Vet Information Updated! \r\n\r\nDo you want to add another Veterinarian? ";
constexpr const char* kDeletedAsk =
    "Veterinarian Record Deleted! \r\n\r\nDo you want to delete another Veterinarian record? ";
constexpr const char* kLibraryAsk = "Delete this Veterinarian Record?\r\n\r\nOnce deleted it can't be recovered!";
constexpr const char* kSelect = "Select a Veterinarian to continue! ";
constexpr const char* kNotDeleted = "Veterinarian Record was NOT Deleted! ";

class EditVetTest : public records_testing::RecordWindowTest {
protected:
    frmEditVet* open()
    {
        window = RecordWindowTest::open<frmEditVet>();
        return window;
    }
    records::VetEditor& editor() const { return *window->editor(); }
    QStringList keys() const { return columnTexts(window->lvVets, 0); }
    void click(const char* key) { clickRow(window->lvVets, QString::fromLatin1(key)); }
    // Gives the ten line boxes in order followed by the notes, eleven texts in all.
    QStringList entries() const
    {
        QStringList texts;
        for (const QLineEdit* box : editor().txtBox)
            texts.append(box->text());
        texts.append(editor().rtBox->toPlainText());
        return texts;
    }
    // Reads one column of the tblVets row with this VetID.
    std::string vet(const std::string& key, const std::string& column)
    {
        return stored("tblVets", "VetID", key, column);
    }

    frmEditVet* window = nullptr;
};

}  // namespace

TEST_F(EditVetTest, ListsEveryVetByNameThenClinicWithNullsAsEmptyCells)
{
    insertVet({.key = "V-1", .name = "Dr Zed"});
    insertVet({.key = "V-2", .clinic = "Birch Clinic"});
    insertVet({.key = "V-3"});
    // Inserted by raw SQL so that every column except key and name is NULL.
    database.execute("INSERT INTO tblVets (VetID, VetName) VALUES ('V-4', 'Dr Bell')");
    open();

    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(".2   Update Vet Records")));
    const char* headers[] = {"Vet No.", "Veterinarian", "Clinic", "Address", "Address", "City", "State",
                             "Zip Code", "Office Phone", "Other Phone", "Email", "Notes"};
    ASSERT_EQ(window->lvVets->columnCount(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(window->lvVets->headerItem()->text(i), QLatin1String(headers[i]));
        // Only Vet No. and Notes are left-aligned; every other header is centred.
        const bool left = i == 0 || i == 11;
        EXPECT_EQ(window->lvVets->headerItem()->textAlignment(i) & Qt::AlignHorizontal_Mask,
                  left ? Qt::AlignLeft : Qt::AlignHCenter)
            << headers[i];
    }
    // Sorted by name, then clinic: V-3 and V-2 share the default name, and Ames Clinic sorts
    // before Birch Clinic; Dr Bell and then Dr Zed follow.
    EXPECT_EQ(keys(), (QStringList{"V-3", "V-2", "V-4", "V-1"}));
    // Row 2 is V-4, whose NULL clinic shows as an empty cell.
    EXPECT_EQ(window->lvVets->topLevelItem(2)->text(2), QString());
    // Row 0 is V-3 with the default notes.
    EXPECT_EQ(window->lvVets->topLevelItem(0)->text(11), QLatin1String("Open late"));
    EXPECT_TRUE(window->lblID->isHidden());
    EXPECT_TRUE(window->lblID->text().isEmpty());
    // With no vet chosen, focus starts on the name box.
    EXPECT_EQ(window->focusWidget(), editor().txtBox[0]);
}

TEST_F(EditVetTest, HeaderClicksSortAsTextOneDirectionAndAnUpdateReloadsInTheLibrarysOrder)
{
    insertVet({.key = "V-10", .name = "Dr Ames"});
    insertVet({.key = "V-2", .name = "Dr Bell"});
    open();
    // Loaded by name: Dr Ames (V-10) before Dr Bell (V-2).
    EXPECT_EQ(keys(), (QStringList{"V-10", "V-2"}));
    // As text "V-2" sorts after "V-10", so the first click is descending, the second ascending,
    // and the third, on the name column, descending again.
    clickHeader(window->lvVets, 0);
    EXPECT_EQ(keys(), (QStringList{"V-2", "V-10"}));
    clickHeader(window->lvVets, 0);
    EXPECT_EQ(keys(), (QStringList{"V-10", "V-2"}));
    clickHeader(window->lvVets, 1);
    EXPECT_EQ(keys(), (QStringList{"V-2", "V-10"}));

    click("V-2");
    boxes.answer(msgbox::vbYes);
    window->cmdSave->click();
    // The update's reload ignores the header sort and returns to name order.
    EXPECT_EQ(keys(), (QStringList{"V-10", "V-2"}));
}

TEST_F(EditVetTest, AClickCopiesTheRowAndAnUnchangedUpdateKeepsALongCityWhole)
{
    // A 45-character city, to check that an unchanged update stores and shows it whole.
    const std::string city(45, 'c');
    insertVet({.key = "V-1", .city = city});
    // A client that names the vet, to show a rename does not reach tblClients.
    database.execute("INSERT INTO tblClients (CustID, FullName, LName, Vet) VALUES ('C-1', 'Smith, Jo', 'Smith', "
                     "'Dr Ames')");
    open();
    // Focus is put elsewhere first, so the check below proves the row click moves it to the name
    // box.
    editor().txtBox[3]->setFocus();
    click("V-1");

    EXPECT_EQ(window->lblID->text(), QLatin1String("V-1"));
    EXPECT_EQ(entries(), (QStringList{"Dr Ames", "Ames Clinic", "1 Elm St", "Suite 2", QString::fromStdString(city),
                                      "IL", "62701", "555-0101", "555-0102", "ames@vet.com", "Open late"}));
    EXPECT_EQ(window->focusWidget(), editor().txtBox[0]);

    boxes.answer(msgbox::vbYes);
    window->cmdSave->click();
    expectLastBox(kUpdatedAsk, kQuestion, "Record Updated Successfully");
    EXPECT_EQ(vet("V-1", "City"), city);
    EXPECT_EQ(window->lvVets->topLevelItem(0)->text(5), QString::fromStdString(city));
    EXPECT_TRUE(window->lblID->text().isEmpty());
    EXPECT_EQ(entries(), QStringList(11, QString()));
    EXPECT_TRUE(isOpen<frmEditVet>());
    // The single question box appears with the default pointer, not the hourglass.
    EXPECT_TRUE(boxes.hourglass == std::vector<bool>{false});

    // A rename reaches the veterinarian alone; No closes.
    click("V-1");
    // The name is trimmed, state and zip are stored upper-case, the email lower-case, and the
    // apostrophes are stored as typed.
    editor().txtBox[0]->setText(QStringLiteral("  Dr Avery "));
    editor().txtBox[5]->setText(QStringLiteral("ms"));
    editor().txtBox[6]->setText(QStringLiteral("ab1 2cd"));
    editor().txtBox[9]->setText(QStringLiteral("A@B.COM"));
    editor().txtBox[1]->setText(QStringLiteral("O'Hara's"));
    boxes.answer(msgbox::vbNo);
    window->cmdSave->click();
    const std::pair<const char*, const char*> expected[] = {
        {"VetName", "Dr Avery"}, {"Clinic", "O'Hara's"}, {"State", "MS"}, {"Zip", "AB1 2CD"}, {"Email", "a@b.com"}};
    for (const auto& [column, value] : expected)
        EXPECT_EQ(vet("V-1", column), value) << column;
    // The client still names the old vet.
    EXPECT_EQ(database.scalar("SELECT Vet FROM tblClients WHERE CustID = 'C-1'"), "Dr Ames");
    EXPECT_FALSE(isOpen<frmEditVet>());
}

TEST_F(EditVetTest, WithoutASelectionUpdateTrimsThenAsksForOneAndDeleteAsksWithoutTrimming)
{
    insertVet({.key = "V-1"});
    open();
    // Each command paired with the name-box text expected once its warning has been shown.
    struct Step {
        const char* name;
        void (*act)(frmEditVet&);
        const char* boxAfter;
    };
    const Step steps[] = {
        {"Update", [](frmEditVet& w) { w.cmdSave->click(); }, "x"},
        {"Delete", [](frmEditVet& w) { w.cmdDelete->click(); }, " x "},
    };
    // Every command runs both at opening and after a row was chosen and then cleared.
    for (const bool afterClear : {false, true}) {
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.name) + (afterClear ? " after Clear" : " at opening"));
            if (afterClear) {
                click("V-1");
                window->cmdCancel->click();
                EXPECT_EQ(window->focusWidget(), editor().txtBox[0]);
            }
            // Update trims " x " to "x" before finding no selection; Delete leaves it untouched.
            editor().txtBox[0]->setText(QStringLiteral(" x "));
            boxes.answerDefault();
            step.act(*window);
            expectLastBox(kSelect, kExclamation);
            EXPECT_EQ(editor().txtBox[0]->text(), QLatin1String(step.boxAfter));
        }
    }
    // Neither command changed the stored vet or the list.
    EXPECT_EQ(vet("V-1", "VetName"), "Dr Ames");
    EXPECT_EQ(keys(), QStringList{"V-1"});
}

TEST_F(EditVetTest, AFailedUpdateSaysSoAndKeepsTheEditorAndTheChoice)
{
    insertVet({.key = "V-1"});
    database.execute("CREATE TRIGGER refuse BEFORE UPDATE ON tblVets BEGIN SELECT RAISE(ABORT, 'refused'); END");
    open();
    click("V-1");
    editor().txtBox[0]->setText(QStringLiteral("Dr Avery "));
    boxes.answerDefault().answerDefault();
    window->cmdSave->click();

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: UpdateVet"), std::string::npos);
    expectLastBox("Veterinarian Information was NOT Updated! ", kCritical, " ERROR");
    // The entry is trimmed before the write fails, and the trimmed text stays in the editor.
    EXPECT_EQ(editor().txtBox[0]->text(), QLatin1String("Dr Avery"));
    EXPECT_EQ(window->lblID->text(), QLatin1String("V-1"));
    EXPECT_EQ(vet("V-1", "VetName"), "Dr Ames");
}

TEST_F(EditVetTest, DeleteAsksUnderTheHourglassAndYesKeepsTheWindowOpenEvenOnAnEmptyList)
{
    insertVet({.key = "V-1", .name = "Dr Ames"});
    insertVet({.key = "V-2", .name = "Dr Bell"});
    open();
    click("V-1");
    // Text typed before Delete does not matter; the delete acts on the chosen key.
    editor().txtBox[0]->setText(QStringLiteral("ignored"));
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes);
    window->cmdDelete->click();

    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_EQ(boxes.shown()[0].prompt, kLibraryAsk);
    EXPECT_EQ(boxes.shown()[0].title, "** WARNING **");
    expectLastBox(kDeletedAsk, kQuestion, "Record Removed Successfully");
    // The library's question appears under the hourglass and the window's question with the
    // default pointer.
    EXPECT_EQ(boxes.hourglass, (std::vector<bool>{true, false}));
    EXPECT_EQ(keys(), QStringList{"V-2"});
    // A completed delete clears the editor and the choice.
    EXPECT_EQ(entries(), QStringList(11, QString()));
    EXPECT_TRUE(window->lblID->text().isEmpty());

    click("V-2");
    boxes.answer(msgbox::vbYes).answer(msgbox::vbYes);
    window->cmdDelete->click();
    EXPECT_EQ(database.count("tblVets"), 0);
    ASSERT_TRUE(isOpen<frmEditVet>());
    EXPECT_EQ(window->lvVets->topLevelItemCount(), 0);
    // Two boxes per delete: the library's question and the window's follow-up.
    EXPECT_EQ(boxes.shown().size(), 4U);
}

TEST_F(EditVetTest, ADeleteNotDoneSaysSoAndKeepsTheRowWhileNoToAnotherCloses)
{
    insertVet({.key = "V-1"});
    open();
    click("V-1");

    // The library's question answered No.
    boxes.answer(msgbox::vbNo).answerDefault();
    window->cmdDelete->click();
    ASSERT_EQ(boxes.shown().size(), 2U);
    expectLastBox(kNotDeleted, kExclamation);

    // A DELETE the database refuses: the library's box, no question.
    database.execute("CREATE TRIGGER refuse BEFORE DELETE ON tblVets BEGIN SELECT RAISE(ABORT, 'refused'); END");
    boxes.clear();
    boxes.answerDefault().answerDefault();
    window->cmdDelete->click();
    ASSERT_EQ(boxes.shown().size(), 2U);
    // The library's error box names DeleteVet in place of its question.
    EXPECT_NE(boxes.shown()[0].prompt.find("Function: DeleteVet"), std::string::npos);
    expectLastBox(kNotDeleted, kExclamation);

    // After both failures the row, the choice and the entries remain.
    EXPECT_EQ(keys(), QStringList{"V-1"});
    EXPECT_EQ(window->lblID->text(), QLatin1String("V-1"));
    EXPECT_EQ(editor().txtBox[0]->text(), QLatin1String("Dr Ames"));
    EXPECT_EQ(database.count("tblVets"), 1);

    database.execute("DROP TRIGGER refuse");
    // Yes to delete, then No to deleting another closes the window.
    boxes.answer(msgbox::vbYes).answer(msgbox::vbNo);
    window->cmdDelete->click();
    EXPECT_EQ(database.count("tblVets"), 0);
    EXPECT_FALSE(isOpen<frmEditVet>());
}

TEST_F(EditVetTest, EnterPutsTheCaretAfterTheNextBoxsTextAndEndsInTheNotes)
{
    insertVet({.key = "V-1"});
    open();
    click("V-1");
    // Each next box's caret is set to 0 first, so every step proves Enter places it at the end of
    // that box's text with nothing selected.
    for (int i = 0; i < records::VetEditor::kBoxes - 1; ++i) {
        editor().txtBox[i + 1]->setCursorPosition(0);
        QTest::keyClick(editor().txtBox[i], Qt::Key_Return);
        ASSERT_EQ(window->focusWidget(), editor().txtBox[i + 1]) << i;
        EXPECT_EQ(editor().txtBox[i + 1]->cursorPosition(), editor().txtBox[i + 1]->text().size()) << i;
        EXPECT_FALSE(editor().txtBox[i + 1]->hasSelectedText());
    }
    QTest::keyClick(editor().txtBox[9], Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), editor().rtBox);
    QTest::keyClick(editor().rtBox, Qt::Key_Return);
    // The default notes "Open late" hold no line break, so one newline means Enter in the notes is
    // taken as text instead of moving focus.
    EXPECT_EQ(editor().rtBox->toPlainText().count(QLatin1Char('\n')), 1);
}
