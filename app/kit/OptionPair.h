#pragma once
// Option buttons that can show neither choice, and flags shown in them.
//
// Handlers that run when code changes a value as a click would: connect to the
// signal that code changes emit too, never to the user-only one.
//   option button, check box: toggled(bool) (setChecked and click() emit it; for an
//                             option button act when it becomes checked)
//   drop-down list:           currentIndexChanged(int), not activated(int)
//   text box:                 textChanged(QString), not textEdited(QString)
//   date picker:              dateChanged(QDate)
// A change to the value a control already has emits nothing, as no click ran.

#include <QString>

#include <initializer_list>

class QRadioButton;

namespace kit {

// Clears every option of the group, so that none is chosen.
void clearOptions(std::initializer_list<QRadioButton*> options);

// Shows a stored "YES" / "NO" flag in its option pair; any other text leaves
// both clear, so that validation asks instead of keeping an earlier choice.
void showFlag(QRadioButton* yes, QRadioButton* no, const QString& flag);

}  // namespace kit
