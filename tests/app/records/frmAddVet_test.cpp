// The new-veterinarian window: what it opens with, what Save stores and asks,
// the keys it takes, a failing allocator or insert, and Enter.

#include "app/records/VetEditor.h"
#include "app/records/frmAddVet.h"
#include "tests/app/records/VetVendorTesting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using records_testing::kCritical;
using records_testing::kQuestion;

namespace {

// The question after a saved vet; Yes keeps the window, No closes it.
constexpr const char* kSavedAsk = "New Vet Information Saved! \r\n\r\nDo you want to add another Veterinarian? ";

class AddVetTest : public records_testing::RecordWindowTest {
protected:
    frmAddVet* open()
    {
        window = RecordWindowTest::open<frmAddVet>();
        return window;
    }
    records::VetEditor& editor() const { return *window->editor(); }
    // Types a veterinarian with blanks around every entry.
    void typeVet()
    {
        // Name and clinic have blanks around them; state and ZIP are lower case and the email
        // upper case; address 2 and the other phone stay blank.
        const char* typed[records::VetEditor::kBoxes] = {
            " Dr O'Hara ", "  O'Hara's ", "1 Elm St", "", "Springfield", "ms", "ab1 2cd", "555-0101", "", "A@B.COM",
        };
        for (int i = 0; i < records::VetEditor::kBoxes; ++i)
            editor().txtBox[i]->setText(QString::fromLatin1(typed[i]));
        // The notes are padded on both sides.
        editor().rtBox->setPlainText(QStringLiteral("  Open late "));
    }
    std::string vet(const std::string& key, const std::string& column)
    {
        return stored("tblVets", "VetID", key, column);
    }

    frmAddVet* window = nullptr;
};

}  // namespace

TEST_F(AddVetTest, OpensEmptyWithItsCaptionsAndLengthsAndTheFocusInTheName)
{
    open();
    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(".2   Add New Vet")));
    const char* captions[] = {" Veterinarian", " Clinic Name", " Address", " Address", " City", " State / Province",
                              " Post (ZIP) Code", " Office Phone", " Other Phone", " E-mail"};
    // City takes 45 characters and the email 50; the others take 35 or 25, in caption order.
    const int lengths[] = {35, 35, 35, 35, 45, 25, 25, 25, 25, 50};
    for (int i = 0; i < records::VetEditor::kBoxes; ++i) {
        EXPECT_EQ(editor().lblCaption[i]->text(), QLatin1String(captions[i]));
        EXPECT_EQ(editor().txtBox[i]->maxLength(), lengths[i]) << captions[i];
        EXPECT_TRUE(editor().txtBox[i]->text().isEmpty());
    }
    EXPECT_EQ(editor().lblNotes->text(), QLatin1String(" Notes"));
    EXPECT_EQ(window->focusWidget(), editor().txtBox[0]);
    EXPECT_EQ(window->cmdSave->text(), QLatin1String("&Save"));
    EXPECT_EQ(window->cmdCancel->text(), QLatin1String("&Clear"));
    EXPECT_EQ(window->cmdExit->text(), QLatin1String("e&Xit"));

    // Exit drops what was typed without a question.
    editor().txtBox[0]->setText(QStringLiteral("Dr Ames"));
    window->cmdExit->click();
    EXPECT_FALSE(isOpen<frmAddVet>());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(database.count("tblVets"), 0);
}

TEST_F(AddVetTest, SaveStoresTheTrimmedEntriesInTheirCaseClearsAndAsksForAnother)
{
    open();
    typeVet();
    boxes.answer(msgbox::vbYes);
    window->cmdSave->click();

    expectLastBox(kSavedAsk, kQuestion, "Record Saved Successfully");
    // One false entry for the single question box: it showed without an hourglass.
    EXPECT_EQ(boxes.hourglass, std::vector<bool>{false});
    // Every entry is trimmed, notes included; state and ZIP are upper case and the email lower
    // case. V-1 is the first key in a table with no rows.
    const std::pair<const char*, const char*> expected[] = {
        {"VetName", "Dr O'Hara"}, {"Clinic", "O'Hara's"}, {"Add1", "1 Elm St"}, {"Add2", ""},
        {"City", "Springfield"},  {"State", "MS"},         {"Zip", "AB1 2CD"},   {"OPhone", "555-0101"},
        {"CPhone", ""},           {"Email", "a@b.com"},    {"Notes", "Open late"},
    };
    for (const auto& [column, value] : expected)
        EXPECT_EQ(vet("V-1", column), value) << column;
    // Cleared before the question; Yes keeps the window for the next one.
    for (const QLineEdit* box : editor().txtBox)
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(editor().rtBox->toPlainText().isEmpty());
    ASSERT_TRUE(isOpen<frmAddVet>());
    EXPECT_EQ(window->focusWidget(), editor().txtBox[0]);

    // The same veterinarian again is a second record; No closes.
    typeVet();
    boxes.answer(msgbox::vbNo);
    window->cmdSave->click();
    EXPECT_EQ(vet("V-2", "VetName"), "Dr O'Hara");
    EXPECT_FALSE(isOpen<frmAddVet>());
}

TEST_F(AddVetTest, KeysFollowTheHighestNumberEverGiven)
{
    open();
    typeVet();
    boxes.answer(msgbox::vbYes);
    window->cmdSave->click();
    EXPECT_EQ(vet("V-1", "City"), "Springfield");

    // A row with ID 16 raises the highest number, so the next save gets V-17.
    database.execute("INSERT INTO tblVets (ID, VetID, VetName) VALUES (16, 'V-16', 'Dr Old')");
    typeVet();
    boxes.answer(msgbox::vbYes);
    window->cmdSave->click();
    EXPECT_EQ(vet("V-17", "City"), "Springfield");

    // A deleted key is never issued again.
    database.execute("DELETE FROM tblVets WHERE VetID = 'V-17'");
    typeVet();
    boxes.answer(msgbox::vbYes);
    window->cmdSave->click();
    EXPECT_EQ(vet("V-18", "City"), "Springfield");
    // V-1, the inserted V-16 and V-18 remain; V-17 was deleted.
    EXPECT_EQ(database.count("tblVets"), 3);
}

TEST_F(AddVetTest, AFailingAllocatorOrInsertShowsTheLibraryBoxThenNotSavedAndKeepsTheEntries)
{
    struct Case {
        const char* fault;
        const char* member;  // named by the library's box
        const char* table;   // where the row would be
        const char* undo;
    };
    // The first case breaks the key lookup; the second lets the lookup pass and aborts the insert.
    // Each fault is undone at the end of its round.
    const Case cases[] = {
        {"ALTER TABLE tblVets RENAME TO tblVetsAway", "GetNewVetID", "tblVetsAway",
         "ALTER TABLE tblVetsAway RENAME TO tblVets"},
        {"CREATE TRIGGER refuse BEFORE INSERT ON tblVets BEGIN SELECT RAISE(ABORT, 'refused'); END", "AddVet",
         "tblVets", "DROP TRIGGER refuse"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        database.execute(c.fault);
        typeVet();
        // Boxes from the earlier round are dropped, so indices 0 and 1 belong to this save.
        boxes.clear();
        boxes.answerDefault().answerDefault();
        window->cmdSave->click();

        ASSERT_EQ(boxes.shown().size(), 2U);
        EXPECT_NE(boxes.shown()[0].prompt.find(std::string("Function: ") + c.member), std::string::npos);
        EXPECT_EQ(boxes.shown()[0].style, kCritical);
        expectLastBox("Veterinarian Information was NOT Saved! ", kCritical, " ERROR");
        // No row is stored in the table the row would go to, which is the renamed one in the first
        // case.
        EXPECT_EQ(database.count(c.table), 0);
        // The clinic box holds the trimmed name, written back to the box before saving.
        EXPECT_EQ(editor().txtBox[1]->text(), QLatin1String("O'Hara's"));
        EXPECT_TRUE(isOpen<frmAddVet>());
        // Undone before the next round; a renamed table left in place would make the trigger case
        // fail at the lookup instead of at the insert.
        database.execute(c.undo);
    }
}

TEST_F(AddVetTest, EnterMovesTheFocusAlongTheBoxesIntoTheNotesWhereItStartsANewLine)
{
    open();
    editor().txtBox[1]->setText(QStringLiteral("Ames Clinic"));
    // The caret sits at the start, to show that focus alone doesn't move it.
    editor().txtBox[1]->setCursorPosition(0);
    for (int i = 0; i < records::VetEditor::kBoxes - 1; ++i) {
        QTest::keyClick(editor().txtBox[i], Qt::Key_Return);
        EXPECT_EQ(window->focusWidget(), editor().txtBox[i + 1]) << i;
    }
    // Focus alone: the caret stays where it was.
    EXPECT_EQ(editor().txtBox[1]->cursorPosition(), 0);
    // Return in the email box, the last one, goes into the notes.
    QTest::keyClick(editor().txtBox[9], Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), editor().rtBox);
    QTest::keyClicks(editor().rtBox, QStringLiteral("a"));
    // Unlike the vendor's notes, Return here starts a new line instead of moving on.
    QTest::keyClick(editor().rtBox, Qt::Key_Return);
    QTest::keyClicks(editor().rtBox, QStringLiteral("b"));
    EXPECT_EQ(editor().rtBox->toPlainText(), QLatin1String("a\nb"));
    EXPECT_TRUE(boxes.shown().empty());
}
