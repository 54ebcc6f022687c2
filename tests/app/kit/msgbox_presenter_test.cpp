/*
 * Tests QtMsgBoxPresenter by showing real modal QMessageBoxes. A zero-delay timer fires once the
 * box is up, records its title, text, icon, buttons, default button and text format, then answers
 * it by key or click. The checks cover how style bits map to buttons, icon and default button, the
 * title used when none is given, line breaks, and prompts shown as plain text.
 */
#include "app/kit/QtMsgBoxPresenter.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace msgbox;

namespace {

// Holds what the timer callback read from the shown box.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    Qt::TextFormat format = Qt::AutoText;
};

// Shows one box through the Qt presenter; once it is up, records it and lets
// answer press a key or click a button in it.
Answer showAndAnswer(const std::string& prompt, unsigned style, const std::string& title,
                     const std::function<void(QMessageBox*)>& answer, SeenBox& seen)
{
    // The single shot fires inside the modal loop that present starts, so the box is the active
    // modal widget by then. Capturing by reference holds because present does not return until the
    // box is answered.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.format = box->textFormat();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text().remove('&');
        if (auto* preferred = box->defaultButton())
            seen.defaultButton = preferred->text().remove('&');
        answer(box);
    });
    kit::QtMsgBoxPresenter presenter;
    return presenter.present(prompt, style, title);
}

void pressEnter(QMessageBox* box)
{
    // Enter goes to the box's focus widget if it has one, otherwise to the box itself.
    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
}

}  // namespace

TEST(QtMsgBoxPresenter, EnterAnswersTheDefaultButton)
{
    struct Case { unsigned style; Answer expected; const char* defaultButton; };
    const Case cases[] = {
        {vbYesNo + vbQuestion + vbDefaultButton2, vbNo, "No"},
        {vbYesNo + vbQuestion, vbYes, "Yes"},
        {vbOKOnly + vbCritical, vbOK, "OK"},
        {vbYesNoCancel + vbDefaultButton3, vbCancel, "Cancel"},
        {vbOKCancel + vbDefaultButton2, vbCancel, "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        SeenBox seen;
        // vbDefaultButton2 and vbDefaultButton3 make the style's second or third button the
        // default, so Enter answers No or Cancel.
        EXPECT_EQ(showAndAnswer("Delete this Booking Record?", c.style, "** WARNING **", pressEnter, seen),
                  c.expected);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
    }
}

TEST(QtMsgBoxPresenter, ShowsTheStylesButtonsIconTitleAndLines)
{
    struct Case { unsigned style; QStringList buttons; QMessageBox::Icon icon; };
    const Case cases[] = {
        {vbOKOnly, {"OK"}, QMessageBox::NoIcon},
        {vbYesNo + vbQuestion, {"Yes", "No"}, QMessageBox::Question},
        {vbOKCancel + vbExclamation, {"OK", "Cancel"}, QMessageBox::Warning},
        {vbRetryCancel + vbCritical, {"Retry", "Cancel"}, QMessageBox::Critical},
        {vbAbortRetryIgnore + vbInformation, {"Abort", "Retry", "Ignore"}, QMessageBox::Information},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        SeenBox seen;
        showAndAnswer("Configuration Informated Saved! \r\n\r\nClick OK to continue. ", c.style, "",
                      pressEnter, seen);
        EXPECT_EQ(seen.title, "Woofinch");  // no title given
        // The prompt's \r\n line ends reach the box as \n.
        EXPECT_EQ(seen.text, "Configuration Informated Saved! \n\nClick OK to continue. ");
        EXPECT_EQ(seen.icon, c.icon);
        QStringList sorted = seen.buttons;
        QStringList expected = c.buttons;
        sorted.sort();
        expected.sort();
        EXPECT_EQ(sorted, expected);  // the platform orders them
    }
}

TEST(QtMsgBoxPresenter, ReturnsTheButtonClicked)
{
    SeenBox seen;
    const auto clickYes = [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); };
    // A click answers with its own button even when another button is the default.
    EXPECT_EQ(showAndAnswer("Print?", vbYesNo + vbDefaultButton2, "Title", clickYes, seen), vbYes);
    EXPECT_EQ(seen.title, "Title");

    const auto pressEscape = [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); };
    // Escape answers Cancel when the style has one.
    EXPECT_EQ(showAndAnswer("Go on?", vbOKCancel, "", pressEscape, seen), vbCancel);
}

TEST(QtMsgBoxPresenter, APromptIsNeverMarkup)
{
    SeenBox seen;
    showAndAnswer("<b>5 < 6</b>", vbOKOnly, "", pressEnter, seen);
    // Text with tags and a bare < must not be read as rich text, so the format is plain.
    EXPECT_EQ(seen.format, Qt::PlainText);
}
