/*
 * Builds the veterinarian's ten line boxes and notes from a field table, giving each box a full,
 * half or narrow width, and lays them out in a two-column grid. The form chosen at construction
 * picks the required list and the Enter chain's default focus form. Element 0 is the key the
 * window fills; box i goes to element i + 1 and shows cell i + 1, and the notes use 11.
 */
#include "app/records/VetEditor.h"

#include "app/kit/EnterChain.h"
#include "app/kit/MultiLineTextBox.h"
#include "app/kit/Twips.h"
#include "app/records/EntryFields.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace records {
namespace {

using kit::twipsToPixels;

constexpr EntryField kFields[VetEditor::kBoxes] = {
    {" Veterinarian", 35},
    {" Clinic Name", 35},
    {" Address", 35},
    {" Address", 35},
    // 45 in both windows: an unchanged update never cuts a stored city.
    {" City", 45},
    {" State / Province", 25, StoredCase::Upper, BoxWidth::Narrow},
    {" Post (ZIP) Code", 25, StoredCase::Upper, BoxWidth::Half},
    {" Office Phone", 25, StoredCase::AsTyped, BoxWidth::Half},
    {" Other Phone", 25, StoredCase::AsTyped, BoxWidth::Half},
    {" E-mail", 50, StoredCase::Lower},
};

constexpr RequiredField kNewVetRequired[] = {
    {0, "Enter Veterinarian's name! "},
    {1, "Enter Clinic name! "},
    {2, "Enter Vet's Clinic address! "},
    {4, "Enter Vet's city name! "},
    {5, "Enter Vet's state / province! "},
};

// Compared with the new-vet list, adds the postal code and office phone; the name's message also
// differs.
constexpr RequiredField kUpdateRequired[] = {
    {0, "Enter Vet's name! "},
    {1, "Enter Clinic name! "},
    {2, "Enter Vet's Clinic address! "},
    {4, "Enter Vet's city name! "},
    {5, "Enter Vet's state / province! "},
    {6, "Enter Vet's postal (ZIP) code! "},
    {7, "Enter Vet's office/clinic telephone number! "},
};

constexpr int kCaptionTwips = 1800;
constexpr int kFullTwips = 4500;

// Half is 4500 / 2 = 2250 twips, narrow a fixed 1000 twips, and Full or any other value the whole
// 4500.
int boxWidth(BoxWidth width)
{
    switch (width) {
    case BoxWidth::Half:
        return twipsToPixels(kFullTwips / 2);
    case BoxWidth::Narrow:
        return twipsToPixels(1000);
    case BoxWidth::Full:
        break;
    }
    return twipsToPixels(kFullTwips);
}

}  // namespace

VetEditor::VetEditor(VetForm form, QWidget* parent) : QWidget(parent), form_(form)
{
    createControls();
    createLayout();
    createEnterChain();
}

void VetEditor::createControls()
{
    for (int i = 0; i < kBoxes; ++i) {
        lblCaption[i] = captionLabel(QString::fromLatin1(kFields[i].caption), kCaptionTwips, this);
        txtBox[i] = entryBox(kFields[i], this);
        txtBox[i]->setFixedWidth(boxWidth(kFields[i].width));
    }
    lblNotes = captionLabel(QStringLiteral(" Notes"), kCaptionTwips, this);
    rtBox = new kit::MultiLineTextBox(this);
    rtBox->setFixedHeight(twipsToPixels(1215));
}

void VetEditor::createLayout()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(twipsToPixels(60));
    grid->setVerticalSpacing(twipsToPixels(45));
    for (int i = 0; i < kBoxes; ++i) {
        grid->addWidget(lblCaption[i], i, 0);
        // Left alignment keeps each fixed-width box at the column's left edge instead of centred
        // in its cell.
        grid->addWidget(txtBox[i], i, 1, Qt::AlignLeft);
    }
    grid->addWidget(lblNotes, kBoxes, 0);
    // The notes span both columns in the row under their caption.
    grid->addWidget(rtBox, kBoxes + 1, 0, 1, 2);
}

void VetEditor::createEnterChain()
{
    // The new-vet window's links use Only and the update window's use CaretAtEnd, except the link
    // into the notes, which always uses Only.
    const kit::FocusForm form = form_ == VetForm::NewVet ? kit::FocusForm::Only : kit::FocusForm::CaretAtEnd;
    kit::EnterChain& chain = kit::EnterChain::on(this, form);
    for (int i = 0; i + 1 < kBoxes; ++i)
        chain.link(txtBox[i], txtBox[i + 1]);
    // Enter in the notes themselves starts a new line.
    chain.link(txtBox[kBoxes - 1], rtBox, kit::FocusForm::Only);
}

bool VetEditor::ValidateFields()
{
    // Any form other than NewVet uses the update list.
    if (form_ == VetForm::NewVet)
        return checkRequired(txtBox, kNewVetRequired);
    return checkRequired(txtBox, kUpdateRequired);
}

kennel::TextArray VetEditor::record() const
{
    kennel::TextArray strText(kRecordSize);
    for (int i = 0; i < kBoxes; ++i)
        strText[i + 1] = storedText(txtBox[i]->text(), kFields[i].stored).toStdString();
    // The notes take element 11; element 12 stays as constructed.
    strText[kBoxes + 1] = rtBox->toPlainText().toStdString();
    return strText;
}

void VetEditor::showCells(const QStringList& cells)
{
    // Cell 0 is the row's key and is skipped; missing cells become empty text through value().
    for (int i = 0; i < kBoxes; ++i)
        txtBox[i]->setText(cells.value(i + 1));
    rtBox->setPlainText(cells.value(kBoxes + 1));
}

void VetEditor::clearEntries()
{
    for (QLineEdit* box : txtBox)
        box->clear();
    rtBox->clear();
}

}  // namespace records
