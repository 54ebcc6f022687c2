/*
 * Turns Enter in a window's linked fields into focus moves. The chain is owned by the window and
 * installs itself as an event filter on each linked field, keeping a map from field to link. On
 * Enter it clicks the link's toggle if there is one, moves the focus through setFocusInView, and
 * places the caret as the FocusForm says. Other keys and unlinked fields pass through.
 */
#include "EnterChain.h"

#include "ScrollRules.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>

namespace kit {
namespace {

void placeCaret(QWidget* target, FocusForm form)
{
    if (form == FocusForm::Only)
        return;
    QWidget* box = target;
    if (auto* combo = qobject_cast<QComboBox*>(target))
        box = combo->lineEdit();  // none for a drop-down list: focus alone
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        // Home, then End with the mark kept, selects the whole line, so "abc" ends up fully
        // selected; CaretAtEnd only moves the caret to the end.
        if (form == FocusForm::SelectText)
            line->home(false);
        line->end(form == FocusForm::SelectText);
    } else if (auto* text = qobject_cast<QTextEdit*>(box)) {
        QTextCursor cursor = text->textCursor();
        if (form == FocusForm::SelectText) {
            cursor.movePosition(QTextCursor::StartOfLine);
            cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
        } else {
            cursor.movePosition(QTextCursor::End);
        }
        text->setTextCursor(cursor);
    }
}

}  // namespace

void giveFocus(QWidget* target, FocusForm form)
{
    // When this returns early, eventFilter still consumes the Enter.
    if (!target || !target->isVisible() || !target->isEnabled())
        return;
    setFocusInView(target, Qt::OtherFocusReason);
    placeCaret(target, form);
}

EnterChain::EnterChain(QWidget* window, FocusForm form) : QObject(window), form_(form) {}

EnterChain& EnterChain::on(QWidget* window, FocusForm form)
{
    return *new EnterChain(window, form);
}

EnterChain& EnterChain::sequence(std::initializer_list<QWidget*> fields)
{
    // Each field after the first is linked from the one before it. For {a, b, c} this gives a to b
    // and b to c; one field, or none, links nothing.
    for (auto next = fields.begin(); next != fields.end(); ++next) {
        if (next != fields.begin())
            link(*(next - 1), *next);
    }
    return *this;
}

EnterChain& EnterChain::link(QWidget* from, QWidget* to)
{
    return add(from, {to, form_, nullptr});
}

EnterChain& EnterChain::link(QWidget* from, QWidget* to, FocusForm form)
{
    return add(from, {to, form, nullptr});
}

EnterChain& EnterChain::toggleAndLink(QAbstractButton* from, QWidget* to)
{
    return add(from, {to, form_, from});
}

EnterChain& EnterChain::consume(QWidget* field)
{
    return add(field, {});
}

EnterChain& EnterChain::add(QWidget* from, Link link)
{
    // Adding the same field again replaces its earlier link.
    links_[from] = link;
    from->installEventFilter(this);
    // An editable combo box hands its keys to its line edit.
    if (auto* combo = qobject_cast<QComboBox*>(from); combo && combo->lineEdit()) {
        links_[combo->lineEdit()] = link;
        combo->lineEdit()->installEventFilter(this);
    }
    return *this;
}

bool EnterChain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    const auto found = links_.find(watched);
    if (found == links_.end())
        return false;
    const Link link = found->second;
    if (link.toggle)
        link.toggle->click();
    if (link.to)
        giveFocus(link.to, link.form);
    // The Enter is consumed even for a consume-only link with no target, or when the target could
    // not take the focus.
    return true;
}

}  // namespace kit
