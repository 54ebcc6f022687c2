#pragma once
// The entry fields of one veterinarian, which the new-veterinarian and the
// update windows both show: ten boxes with their captions and the notes below.
// The window around it owns the buttons and decides what its save does with
// record().
//
//     editor = new records::VetEditor(records::VetForm::NewVet, this);
//     ...
//     kit::TrimFields(this);
//     if (!editor->ValidateFields())
//         return;
//     kennel::TextArray strText = editor->record();
//     strText[0] = key;

#include "library/Woofinch.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

namespace records {

// The window the editor serves. They differ in the required boxes, the first
// message and how Enter hands over the focus.
enum class VetForm { NewVet, Update };

class VetEditor : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBoxes = 10;
    // strText(0) (the key) to strText(12) (spare).
    static constexpr std::size_t kRecordSize = 13;

    VetEditor(VetForm form, QWidget* parent);

    // Name, clinic, two address lines, city, state, postal code, office and other phone, e-mail.
    QLineEdit* txtBox[kBoxes]{};
    QLabel* lblCaption[kBoxes]{};
    QLabel* lblNotes = nullptr;
    QTextEdit* rtBox = nullptr;

    // Tests the required boxes in the window's order; on the first empty one
    // shows its message, puts the focus there and answers false.
    bool ValidateFields();

    // The record as the boxes stand: strText(1) to strText(11), the state and
    // postal code upper-cased, the e-mail lower-cased. The window fills strText(0).
    kennel::TextArray record() const;

    // A list row's cells 1 to 10 into the boxes and cell 11 into the notes.
    void showCells(const QStringList& cells);
    // Empties every box and the notes.
    void clearEntries();

private:
    void createControls();
    void createLayout();
    void createEnterChain();

    const VetForm form_;
};

}  // namespace records
