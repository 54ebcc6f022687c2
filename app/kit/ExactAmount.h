#pragma once
// Whether an amount reaches the library as itself. The library takes money as
// floats and writes each as its shortest text of seven significant digits, so
// 123456.78 would be stored as 123456.8. A window stores an amount only when it
// is whole cents within -99999.99 to 99999.99: every such amount crosses
// exactly, and the first cents beyond do not. One rule for every box, typed or
// worked out, stated in the one message.
//
//     const kit::Money fee = kit::typedAmount(txtBox[7]->text()).value_or(kit::Money());
//     if (!kit::crossesExactly(fee))
//         return fault(kit::tooLargeMessage(QStringLiteral("The Daily Fee")), txtBox[7]);

#include "Money.h"

#include <QLocale>
#include <QString>

#include <optional>

class QLineEdit;

namespace kit {

// The largest amount a window stores; its negative is the smallest.
inline constexpr Money kLargestExactAmount{999'999'900};

// Whole cents, no larger in size than kLargestExactAmount; nothing (no
// number, or one beyond Money) never crosses.
bool crossesExactly(const std::optional<Money>& amount);

// A typed amount as the window counts it: at the cents it shows, rounded half
// away from zero. Nothing when the text is no number or too large for Money.
std::optional<Money> typedAmount(const QString& text, const QLocale& locale = QLocale::system());

// Once a window has counted its boxes: a box that holds a number shows the
// amount it counted, at whole cents in the locale's money format, so that what
// is stored is what is in view. Any other text stays as typed.
void showCounted(QLineEdit* box, const QLocale& locale = QLocale::system());

// "<what> is too large! ..." with the range in the locale's money format, for
// the window's own message box.
QString tooLargeMessage(const QString& what, const QLocale& locale = QLocale::system());

}  // namespace kit
