/*
 * Builds the pieces the veterinarian and vendor editors share: caption labels and entry boxes of
 * one row height, the window heading, the case change given to stored text, and the required-field
 * check.
 */
#include "app/records/EntryFields.h"

#include "app/kit/EnterChain.h"
#include "app/kit/Hourglass.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowLook.h"

#include <QLabel>
#include <QLineEdit>

namespace records {
namespace {

const QColor kDarkBlue(0, 0, 0x80);
// Used for both the caption's height and the box's fixed height, so each caption matches the row
// of its box.
constexpr int kRowTwips = 315;

}  // namespace

// Only the copy handed to the library changes case; for example "ab1 2cd" with Upper becomes "AB1
// 2CD", and AsTyped returns the text unchanged.
QString storedText(const QString& text, StoredCase stored)
{
    switch (stored) {
    case StoredCase::Upper:
        return text.toUpper();
    case StoredCase::Lower:
        return text.toLower();
    case StoredCase::AsTyped:
        break;
    }
    return text;
}

QLabel* captionLabel(const QString& caption, int widthTwips, QWidget* parent)
{
    QLabel* label = kit::borderedLabel(caption, widthTwips, kRowTwips, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(kit::windowFont(QStringLiteral("Arial"), 8.25, true));
    kit::paintText(label, kDarkBlue);
    return label;
}

QLineEdit* entryBox(const EntryField& field, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setMaxLength(field.maxLength);
    box->setFixedHeight(kit::twipsToPixels(kRowTwips));
    // Narrow boxes centre their text; half and full boxes keep the default alignment.
    if (field.width == BoxWidth::Narrow)
        box->setAlignment(Qt::AlignCenter);
    return box;
}

QLabel* headerLabel(const QString& text, QWidget* parent)
{
    auto* header = new QLabel(text, parent);
    header->setAlignment(Qt::AlignCenter);
    header->setFont(kit::windowFont(QStringLiteral("Arial Black"), 14.25, true));
    return header;
}

// Stops at the first empty box in the order of the checks, so at most one message shows per
// attempt, and an empty span answers true. Only a truly empty text fails, so blanks count as text.
// Each check's index must name one of the boxes.
bool checkRequired(QLineEdit* const boxes[], std::span<const RequiredField> checks)
{
    for (const RequiredField& check : checks) {
        QLineEdit* box = boxes[check.box];
        if (!box->text().isEmpty())
            continue;
        kit::windowMsgBox(QString::fromUtf8(check.message), msgbox::vbCritical + msgbox::vbOKOnly);
        kit::giveFocus(box, kit::FocusForm::Only);
        return false;
    }
    return true;
}

}  // namespace records
