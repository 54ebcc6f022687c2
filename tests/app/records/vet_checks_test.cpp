// The required boxes of the two veterinarian windows side by side: which box
// each window requires, its message (critical, application title) and the
// focus it leaves, and that nothing is written on a fault.

#include "app/kit/ReportList.h"
#include "app/records/VetEditor.h"
#include "app/records/frmAddVet.h"
#include "app/records/frmEditVet.h"
#include "tests/app/records/VetVendorTesting.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using records_testing::kCritical;

namespace {

// One row per editor box: the message each window shows when that box is blank, or null where the
// window accepts it blank.
struct Check {
    int box;
    const char* added;    // the new-vet window's message; none: the box may stay empty
    const char* updated;  // the update window's
};

// The rows follow box order, the order the windows check in, so an earlier required box is
// reported before a later one.
constexpr Check kChecks[] = {
    {0, "Enter Veterinarian's name! ", "Enter Vet's name! "},
    {1, "Enter Clinic name! ", "Enter Clinic name! "},
    {2, "Enter Vet's Clinic address! ", "Enter Vet's Clinic address! "},
    {3, nullptr, nullptr},
    {4, "Enter Vet's city name! ", "Enter Vet's city name! "},
    {5, "Enter Vet's state / province! ", "Enter Vet's state / province! "},
    {6, nullptr, "Enter Vet's postal (ZIP) code! "},
    {7, nullptr, "Enter Vet's office/clinic telephone number! "},
    {8, nullptr, nullptr},
    {9, nullptr, nullptr},
};

class VetChecksTest : public records_testing::RecordWindowTest {
protected:
    // Every box gets a valid entry, so the one box blanked afterwards is the only fault.
    static void fill(records::VetEditor& editor)
    {
        const char* entries[records::VetEditor::kBoxes] = {"Dr Ames",  "Ames Clinic", "1 Elm St", "Suite 2",
                                                           "Springfield", "IL",     "62701",    "555-0101",
                                                           "555-0102", "ames@vet.com"};
        for (int i = 0; i < records::VetEditor::kBoxes; ++i)
            editor.txtBox[i]->setText(QString::fromLatin1(entries[i]));
    }
    // Blanks the box (blanks only count as empty) and presses the window's save;
    // expects the message, or the question when there is none.
    template <class W>
    void saveWithout(W& window, const int box, const char* message)
    {
        records::VetEditor& editor = *window.editor();
        editor.txtBox[box]->setText(QStringLiteral("   "));
        boxes.clear();
        // A required box needs one default answer for its error box; an optional one gets Yes for
        // the question asked once the save goes through.
        if (message)
            boxes.answerDefault();
        else
            boxes.answer(msgbox::vbYes);
        window.cmdSave->click();
        ASSERT_EQ(boxes.shown().size(), 1U);
        if (message) {
            expectLastBox(message, kCritical);
            EXPECT_EQ(window.focusWidget(), editor.txtBox[box]);
        } else {
            EXPECT_EQ(boxes.last().style, records_testing::kQuestion);
        }
    }
};

}  // namespace

TEST_F(VetChecksTest, EachWindowRequiresItsBoxesWithItsMessagesAndFocus)
{
    insertVet({.key = "V-1"});
    frmAddVet* add = open<frmAddVet>();
    // The count starts at one for V-1; each save that goes through with an optional box blank adds
    // a row, and a refused save adds none.
    long rows = 1;
    for (const Check& check : kChecks) {
        SCOPED_TRACE(check.box);
        fill(*add->editor());
        saveWithout(*add, check.box, check.added);
        rows += check.added ? 0 : 1;
        EXPECT_EQ(database.count("tblVets"), rows);
    }
    add->cmdExit->click();

    frmEditVet* edit = open<frmEditVet>();
    for (const Check& check : kChecks) {
        SCOPED_TRACE(check.box);
        clickRow(edit->lvVets, QStringLiteral("V-1"));
        fill(*edit->editor());
        // The changed name makes a write visible: the stored name reads Dr Changed only if the
        // update went through.
        edit->editor()->txtBox[0]->setText(QStringLiteral("Dr Changed"));
        saveWithout(*edit, check.box, check.updated);
        const bool written = stored("tblVets", "VetID", "V-1", "VetName") == "Dr Changed";
        EXPECT_EQ(written, check.updated == nullptr);
        // The stored name is restored so the next box's check starts from Dr Ames.
        database.execute("UPDATE tblVets SET VetName = 'Dr Ames' WHERE VetID = 'V-1'");
    }
}

TEST_F(VetChecksTest, SeveralFaultsReportTheFirstInOrder)
{
    frmAddVet* add = open<frmAddVet>();
    fill(*add->editor());
    // Box 5 is emptied and box 1 blanked with spaces; the clinic box is reported first, and only
    // after it is refilled is the state box reported.
    add->editor()->txtBox[5]->clear();
    add->editor()->txtBox[1]->setText(QStringLiteral("   "));
    boxes.answerDefault();
    add->cmdSave->click();
    expectLastBox("Enter Clinic name! ", kCritical);

    add->editor()->txtBox[1]->setText(QStringLiteral("Ames Clinic"));
    boxes.answerDefault();
    add->cmdSave->click();
    expectLastBox("Enter Vet's state / province! ", kCritical);
    // Neither refused save added a row.
    EXPECT_EQ(database.count("tblVets"), 0);
}
