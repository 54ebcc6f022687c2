#include "QtMsgBoxPresenter.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>
#include <vector>

namespace kit {
namespace {

using Button = std::pair<QMessageBox::StandardButton, msgbox::Answer>;

// The buttons of a style, left to right, as the default-button flags count them.
std::vector<Button> buttonsOf(unsigned style)
{
    using QB = QMessageBox;
    switch (style & msgbox::kButtonMask) {
    case msgbox::vbOKCancel: return {{QB::Ok, msgbox::vbOK}, {QB::Cancel, msgbox::vbCancel}};
    case msgbox::vbAbortRetryIgnore:
        return {{QB::Abort, msgbox::vbAbort}, {QB::Retry, msgbox::vbRetry}, {QB::Ignore, msgbox::vbIgnore}};
    case msgbox::vbYesNoCancel:
        return {{QB::Yes, msgbox::vbYes}, {QB::No, msgbox::vbNo}, {QB::Cancel, msgbox::vbCancel}};
    case msgbox::vbYesNo: return {{QB::Yes, msgbox::vbYes}, {QB::No, msgbox::vbNo}};
    case msgbox::vbRetryCancel: return {{QB::Retry, msgbox::vbRetry}, {QB::Cancel, msgbox::vbCancel}};
    default: return {{QB::Ok, msgbox::vbOK}};
    }
}

QMessageBox::Icon iconOf(unsigned style)
{
    switch (style & msgbox::kIconMask) {
    case msgbox::vbCritical: return QMessageBox::Critical;
    case msgbox::vbQuestion: return QMessageBox::Question;
    case msgbox::vbExclamation: return QMessageBox::Warning;
    case msgbox::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Windows line breaks, and lone carriage returns, as the line breaks a label shows.
QString shownText(const std::string& prompt)
{
    QString text = QString::fromStdString(prompt);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

msgbox::Answer QtMsgBoxPresenter::present(const std::string& prompt, unsigned style, const std::string& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(title.empty() ? msgbox::kApplicationTitle : title));
    box.setIcon(iconOf(style));
    // Plain text: a prompt holding "<" must not turn into markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(shownText(prompt));

    const auto buttons = buttonsOf(style);
    for (const auto& [button, answer] : buttons)
        box.addButton(button);
    const msgbox::Answer preferred = msgbox::defaultAnswer(style);
    for (const auto& [button, answer] : buttons) {
        if (answer == preferred)
            box.setDefaultButton(button);
    }

    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    for (const auto& [button, answer] : buttons) {
        if (clicked && clicked == box.button(button))
            return answer;
    }
    // Closed without a button (no escape button to stand for it).
    return preferred;
}

}  // namespace kit
