#include "app/kit/EnterChain.h"
#include "app/kit/WindowLook.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A small dialog with a box of each kind that the windows chain, and a default
// button that Enter would press if the chain let it through.
class EntryWindow : public QDialog {
public:
    EntryWindow()
    {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* field : std::initializer_list<QWidget*>{
                 first = new QLineEdit(this), second = new QLineEdit(this), combo = new QComboBox(this),
                 check = new QCheckBox("Aggressive", this), notes = new QTextEdit(this),
                 outside = new QLineEdit(this), save = new QPushButton("Save", this)})
            layout->addWidget(field);
        combo->setEditable(true);
        save->setDefault(true);
        connect(save, &QPushButton::clicked, this, [this] { ++saves; });
        show();
        activateWindow();
        QApplication::processEvents();
    }

    QLineEdit* first;
    QLineEdit* second;
    QComboBox* combo;
    QCheckBox* check;
    QTextEdit* notes;
    QLineEdit* outside;
    QPushButton* save;
    int saves = 0;
};

void pressEnter(QWidget* field)
{
    field->setFocus();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : field, Qt::Key_Return);
}

}  // namespace

TEST(EnterChain, TheThreeFormsPlaceTheCaretAsTheirWindowsSay)
{
    struct Case { const char* name; kit::FocusForm form; int cursor; QString selected; };
    const Case cases[] = {
        {"focus only: the caret stays", kit::FocusForm::Only, 2, ""},
        {"caret at the end", kit::FocusForm::CaretAtEnd, 10, ""},
        {"whole text selected", kit::FocusForm::SelectText, 10, "Rover Dale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryWindow window;
        kit::EnterChain::on(&window, c.form).sequence({window.first, window.second, window.save});
        window.second->setText("Rover Dale");
        window.second->setCursorPosition(2);
        pressEnter(window.first);
        EXPECT_EQ(QApplication::focusWidget(), window.second);
        EXPECT_EQ(window.second->cursorPosition(), c.cursor);
        EXPECT_EQ(window.second->selectedText(), c.selected);
        pressEnter(window.second);
        EXPECT_EQ(QApplication::focusWidget(), window.save);
        EXPECT_EQ(window.saves, 0);  // consumed: the default button was not pressed
    }
}

TEST(EnterChain, ComboBoxesCheckBoxesAndRichTextBoxes)
{
    EntryWindow window;
    kit::EnterChain::on(&window)
        .link(window.combo, window.check)
        .toggleAndLink(window.check, window.notes)
        .link(window.first, window.notes, kit::FocusForm::SelectText)
        .link(window.second, window.combo, kit::FocusForm::SelectText)
        .consume(window.notes);
    window.combo->addItems({"Dog", "Cat"});

    struct Case { const char* name; QWidget* from; QWidget* to; bool checked; };
    const Case cases[] = {
        {"an editable combo box's own box", window.combo->lineEdit(), window.check, false},
        {"a check box toggles, then moves", window.check, window.notes, true},
        {"it toggles back on the next Enter", window.check, window.notes, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pressEnter(c.from);
        EXPECT_EQ(QApplication::focusWidget(), c.to);
        EXPECT_EQ(window.check->isChecked(), c.checked);
    }
    EXPECT_EQ(window.combo->count(), 2);  // Enter added no entry

    // Home, then Shift+End in a multi-line box: only the caret's line.
    window.notes->setPlainText("Feed twice a day\nNo chicken\nWalks at noon");
    QTextCursor cursor = window.notes->textCursor();
    cursor.setPosition(20);  // inside "No chicken"
    window.notes->setTextCursor(cursor);
    pressEnter(window.first);
    EXPECT_EQ(QApplication::focusWidget(), window.notes);
    EXPECT_EQ(window.notes->textCursor().selectedText(), "No chicken");

    // Enter consumed in the rich-text box: no new line.
    pressEnter(window.notes);
    EXPECT_EQ(window.notes->toPlainText(), "Feed twice a day\nNo chicken\nWalks at noon");

    // Selecting the text of an editable combo box selects its box's text.
    window.combo->setCurrentIndex(1);
    pressEnter(window.second);
    EXPECT_EQ(window.combo->lineEdit()->selectedText(), "Cat");
    EXPECT_EQ(window.saves, 0);
}

TEST(EnterChain, FieldsOutsideTheChainAndHiddenTargets)
{
    EntryWindow window;
    kit::EnterChain::on(&window).link(window.first, window.second);
    window.second->hide();

    // A target that cannot take the focus: Enter is still consumed, the focus stays.
    pressEnter(window.first);
    EXPECT_EQ(QApplication::focusWidget(), window.first);
    EXPECT_EQ(window.saves, 0);

    // A box outside the chain takes Enter as it normally does: the dialog's default button.
    pressEnter(window.outside);
    EXPECT_EQ(window.saves, 1);

    // Other keys pass unchanged.
    window.first->clear();
    QTest::keyClicks(window.first, "ab");
    EXPECT_EQ(window.first->text(), "ab");
}

TEST(EnterOnButtons, EnterPressesTheFocusedCommandButtonAndNoOtherControlPressesIt)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* box = new QLineEdit(&dialog);
    auto* notes = new QTextEdit(&dialog);
    QPushButton* save = kit::commandButton(QStringLiteral("&Save"), &dialog);
    QPushButton* exit = kit::commandButton(QStringLiteral("e&Xit"), &dialog, kit::TwipsSize{1335, 495});
    for (QWidget* control : std::initializer_list<QWidget*>{box, notes, save, exit})
        layout->addWidget(control);
    int saves = 0;
    int exits = 0;
    QObject::connect(save, &QPushButton::clicked, [&saves] { ++saves; });
    QObject::connect(exit, &QPushButton::clicked, [&exits] { ++exits; });
    kit::EnterChain::on(&dialog).link(box, save);
    dialog.show();
    dialog.activateWindow();
    QApplication::processEvents();

    // The chain ends on Save: the first Enter moves there, the next presses it.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), save);
    EXPECT_EQ(saves, 0);
    QTest::keyClick(save, Qt::Key_Return);
    QTest::keyClick(save, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(saves, 2);
    QTest::keyClick(save, Qt::Key_Space);
    EXPECT_EQ(saves, 3);

    // Enter in a box outside any chain presses no button, in a dialog either.
    notes->setFocus();
    QTest::keyClick(notes, Qt::Key_Return);
    EXPECT_EQ(notes->toPlainText(), QLatin1String("\n"));
    EXPECT_EQ(saves + exits, 3);
    EXPECT_TRUE(dialog.isVisible());

    EXPECT_EQ(exit->size(), QSize(89, 33));
}
