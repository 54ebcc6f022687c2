#pragma once
// The notes box of every window: several lines of plain text, where Tab and
// Shift+Tab move the focus on as in every other box instead of typing a tab.
// It may have a maximum length, which QTextEdit lacks. The length holds for
// typed, pasted and dropped text and for text set from code: a full box refuses
// the next typed character, a paste keeps what fits, and text set from code
// keeps its first maxLength characters. kit::TrimFields trims it as it trims
// every text box.
//
//     txtNotes = new kit::MultiLineTextBox(255, this);   // vendor notes
//     rtBox = new kit::MultiLineTextBox(this);           // client notes, any length

#include <QTextEdit>

namespace kit {

class MultiLineTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);
    explicit MultiLineTextBox(int maxLength, QWidget* parent = nullptr);

    int maxLength() const { return maxLength_; }

private:
    // Removes what a change put beyond the maximum, from the end of the change.
    void keepWithinMaximum(int position, int added);

    int maxLength_;
    bool cutting_ = false;
};

}  // namespace kit
