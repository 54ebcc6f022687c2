#pragma once
// Enter moves the focus along a window's chain of fields. The window opts in with
// one statement, naming its form and its links:
//
//     kit::EnterChain::on(this, kit::FocusForm::CaretAtEnd)
//         .sequence({txtBox[0], txtBox[1], txtBox[2], cmdSave})   // 0 -> 1 -> 2 -> Save
//         .toggleAndLink(chkBox[7], datBox[0])                     // toggle, then move
//         .link(txtBox[5], rtBox[0], kit::FocusForm::SelectText);  // this link's own form
//
// Enter (Return or the keypad's Enter) in a linked field is consumed, whether or not
// the target can take the focus: no beep, no default button, no new line. Boxes of
// editable combo boxes count as the combo box. Other keys pass unchanged, and fields
// outside the chain take Enter as they normally do, unless consume() names them.

#include <QObject>

#include <initializer_list>
#include <map>

class QAbstractButton;
class QWidget;

namespace kit {

// How a field takes the focus.
enum class FocusForm {
    Only,        // focus alone; the caret stays where it was
    CaretAtEnd,  // caret after the last character, nothing selected
    SelectText,  // Home, then Shift+End: the whole text, or the caret's line of a multi-line box
};

// Moves the focus to target in the given form; a hidden or disabled target is left alone.
void giveFocus(QWidget* target, FocusForm form);

class EnterChain : public QObject {
    Q_OBJECT
public:
    // The chain of window (which owns it), its links taking the focus in form.
    static EnterChain& on(QWidget* window, FocusForm form = FocusForm::Only);

    // Enter in each field but the last moves to the one after it.
    EnterChain& sequence(std::initializer_list<QWidget*> fields);
    // Enter in from moves to to, in the chain's form or in the link's own.
    EnterChain& link(QWidget* from, QWidget* to);
    EnterChain& link(QWidget* from, QWidget* to, FocusForm form);
    // Enter in the check box (or other button) first clicks it, as a user's click
    // would, then moves to to.
    EnterChain& toggleAndLink(QAbstractButton* from, QWidget* to);
    // Enter in the field is consumed and does nothing else.
    EnterChain& consume(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Link {
        QWidget* to = nullptr;  // none: consume only
        FocusForm form = FocusForm::Only;
        QAbstractButton* toggle = nullptr;  // clicked before the move
    };

    EnterChain(QWidget* window, FocusForm form);
    EnterChain& add(QWidget* from, Link link);

    FocusForm form_;
    std::map<QObject*, Link> links_;  // by the field, and by an editable combo box's line edit
};

}  // namespace kit
