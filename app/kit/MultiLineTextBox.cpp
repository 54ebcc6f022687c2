#include "MultiLineTextBox.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>

namespace kit {

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : MultiLineTextBox(std::numeric_limits<int>::max(), parent) {}

MultiLineTextBox::MultiLineTextBox(int maxLength, QWidget* parent) : QTextEdit(parent), maxLength_(maxLength)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    // Every way text arrives (keys, paste, drop, code) passes through the document.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { keepWithinMaximum(position, added); });
}

void MultiLineTextBox::keepWithinMaximum(int position, int added)
{
    // The document's count holds one more character than the text: its last paragraph's end.
    const int excess = document()->characterCount() - 1 - maxLength_;
    if (cutting_ || excess <= 0 || added <= 0)
        return;
    cutting_ = true;
    const int end = std::min(position + added, document()->characterCount() - 1);
    QTextCursor cut(document());
    cut.setPosition(std::max(position, end - excess));
    cut.setPosition(end, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    cutting_ = false;
}

}  // namespace kit
