#include "TrimFields.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

namespace kit {

QString withoutBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

namespace {

// The line edits that combo boxes and date pickers own are parts of those controls.
bool isPartOfAnotherControl(const QLineEdit* box)
{
    const QWidget* owner = box->parentWidget();
    return qobject_cast<const QComboBox*>(owner) || qobject_cast<const QAbstractSpinBox*>(owner);
}

}  // namespace

void TrimFields(QWidget* window)
{
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (isPartOfAnotherControl(box))
            continue;
        const QString trimmed = withoutBlanks(box->text());
        if (trimmed != box->text())
            box->setText(trimmed);
    }
    for (QTextEdit* box : window->findChildren<QTextEdit*>()) {
        const QString text = box->toPlainText();
        const QString trimmed = withoutBlanks(text);
        // Writing replaces the content with plain text, formatting and all.
        box->setPlainText(trimmed);
    }
}

}  // namespace kit
