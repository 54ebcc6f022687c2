#pragma once
// The entry fields of one vendor, which the new-vendor and the vendor list
// windows both show: thirteen boxes with their captions, then the notes under
// their heading. The window around it owns the buttons and decides what its
// save does with record().
//
//     editor = new records::VendorEditor(records::VendorForm::NewVendor, this);
//     editor->chainEnterTo(cmdSave);
//     ...
//     kit::TrimFields(this);
//     if (!editor->ValidateFields())
//         return;
//     kennel::TextArray strText = editor->record();
//     strText[records::VendorEditor::kKeyElement] = key;

#include "library/Woofinch.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace kit {
class MultiLineTextBox;
}

namespace records {

// The window the editor serves. They differ in the name's caption and in how
// Enter hands over the focus.
enum class VendorForm { NewVendor, Update };

class VendorEditor : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLineBoxes = 13;  // txtBox(0) to txtBox(12); the notes are txtBox(13)
    static constexpr std::size_t kKeyElement = 14;
    // strText(0) to strText(15) (spare).
    static constexpr std::size_t kRecordSize = 16;

    VendorEditor(VendorForm form, QWidget* parent);

    // Name, two address lines, city, state, postal code, country, two phones,
    // fax, e-mail, web address, contact.
    QLineEdit* txtBox[kLineBoxes]{};
    QLabel* lblCaption[kLineBoxes]{};
    QLabel* lblNotes = nullptr;
    kit::MultiLineTextBox* txtNotes = nullptr;  // txtBox(13): at most 255 characters

    // Enter in the notes moves the focus to the command and selects nothing.
    void chainEnterTo(QWidget* command);

    // Tests name, first address line, city, state and country in this order;
    // on the first empty one shows its message, puts the focus there and answers false.
    bool ValidateFields();

    // The record as the boxes stand: strText(0) to strText(13), the state,
    // postal code and country upper-cased, the e-mail and web address
    // lower-cased. The window fills the key, strText(14).
    kennel::TextArray record() const;

    // A list row's cells 1 to 14 into the boxes, the notes last.
    void showCells(const QStringList& cells);
    // Empties every box and the notes.
    void clearEntries();

private:
    void createControls();
    void createLayout();

    const VendorForm form_;
};

}  // namespace records
