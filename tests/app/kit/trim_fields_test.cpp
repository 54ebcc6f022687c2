/*
 * Tests that kit::TrimFields strips blank spaces from both ends of every line edit and text edit
 * under a window, keeping tabs and inner blanks, and skipping the line edits inside combo boxes
 * and date pickers.
 */
#include "app/kit/TrimFields.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>

TEST(TrimFields, TrimsBlanksAtBothEndsOfEveryTextBox)
{
    // typed is the starting text for both a QLineEdit and a QTextEdit; kept is what each must hold
    // afterwards.
    struct Case { QString typed; QString kept; };
    const Case cases[] = {
        {"  Smith  ", "Smith"},
        {"Mary  Ann", "Mary  Ann"},   // inner double blank kept
        {"     ", ""},                // only blanks: empty
        {"Rover\t", "Rover\t"},       // a tab at the end stays
        {"\tRover ", "\tRover"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // A fresh window per case keeps earlier boxes out of later checks.
        QWidget window;
        auto* box = new QLineEdit(c.typed, &window);
        auto* notes = new QTextEdit(&window);
        notes->setPlainText(c.typed);
        kit::TrimFields(&window);
        EXPECT_EQ(box->text(), c.kept);
        EXPECT_EQ(notes->toPlainText(), c.kept);
    }
}

TEST(TrimFields, ReachesHiddenLockedAndFramedBoxesButNotThoseOfOtherControls)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* frame = new QGroupBox("[ Departed ]", &window);
    layout->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    // The three framed boxes are hidden, disabled and read-only in turn, yet all must still be
    // trimmed.
    std::array<QLineEdit*, 3> txtBox{};
    for (QLineEdit*& box : txtBox) {
        box = new QLineEdit(" framed ", frame);
        frameLayout->addWidget(box);
    }
    txtBox[0]->hide();
    txtBox[1]->setEnabled(false);
    txtBox[2]->setReadOnly(true);
    auto* lockedNotes = new QTextEdit(&window);
    lockedNotes->setPlainText(" locked notes ");
    lockedNotes->setReadOnly(true);

    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->setEditText(" Dog ");
    auto* date = new QDateEdit(QDate(2024, 3, 9), &window);
    date->setDisplayFormat(" d/M/yyyy ");  // the picker's own blanks
    // The picker's inner line edit is looked up so its shown text, blanks included, can be
    // checked.
    const auto* dateBox = date->findChild<QLineEdit*>();
    ASSERT_NE(dateBox, nullptr);

    kit::TrimFields(&window);
    for (QLineEdit* box : txtBox)
        EXPECT_EQ(box->text(), "framed");
    EXPECT_EQ(lockedNotes->toPlainText(), "locked notes");
    EXPECT_EQ(combo->currentText(), " Dog ");
    EXPECT_EQ(dateBox->text(), " 9/3/2024 ");
    // The date value itself must also be unchanged.
    EXPECT_EQ(date->date(), QDate(2024, 3, 9));
}
