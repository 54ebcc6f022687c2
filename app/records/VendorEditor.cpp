/*
 * Builds the vendor's thirteen line boxes from one field table, each beside its caption, and the
 * notes below, as a two-column grid with the notes spanning both columns. The same table sets each
 * value's stored case in record(), and the required table drives ValidateFields through
 * checkRequired. Box i fills record element i and shows row cell i + 1.
 */
#include "app/records/VendorEditor.h"

#include "app/kit/EnterChain.h"
#include "app/kit/MultiLineTextBox.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowLook.h"
#include "app/records/EntryFields.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace records {
namespace {

using kit::twipsToPixels;

// Array order is the box order, the grid row and the record element; the size comes from
// kLineBoxes, so a new field changes both.
constexpr EntryField kFields[VendorEditor::kLineBoxes] = {
    {" Vendor / Supplier", 35},
    {" Address", 35},
    {" Address", 35},
    {" City", 35},
    {" State / Province", 35, StoredCase::Upper},
    {" Postal Code", 35, StoredCase::Upper},
    {" Country", 35, StoredCase::Upper},
    {" Telephone", 35},
    {" Telephone", 35},
    {" FAX Phone", 35},
    {" Email", 50, StoredCase::Lower},
    {" Web URL", 50, StoredCase::Lower},
    {" Contact / Rep Name", 35},
};

constexpr int kNotesLength = 255;

// Indices point into kFields; the second address, postal code, phones, fax, e-mail, web address
// and contact may stay empty.
constexpr RequiredField kRequired[] = {
    {0, "Vendor's name is missing! "},
    {1, "Vendor's main address is missing! "},
    {3, "Vendor's city name is missing! "},
    {4, "Vendor's state / province name is missing! "},
    {6, "Vendor's country name is missing! "},
};

constexpr int kCaptionTwips = 2160;

}  // namespace

VendorEditor::VendorEditor(VendorForm form, QWidget* parent) : QWidget(parent), form_(form)
{
    createControls();
    createLayout();
}

void VendorEditor::createControls()
{
    for (int i = 0; i < kLineBoxes; ++i) {
        QString caption = QString::fromLatin1(kFields[i].caption);
        // Only the update window's first caption reads " Vendor / Supplier Name".
        if (i == 0 && form_ == VendorForm::Update)
            caption += QLatin1String(" Name");
        lblCaption[i] = captionLabel(caption, kCaptionTwips, this);
        txtBox[i] = entryBox(kFields[i], this);
    }
    lblNotes = new QLabel(QStringLiteral("Notes"), this);
    lblNotes->setFont(kit::windowFont(QStringLiteral("Arial"), 8.25, true));
    txtNotes = new kit::MultiLineTextBox(kNotesLength, this);
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNotes->setFixedHeight(twipsToPixels(1620));
}

void VendorEditor::createLayout()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(twipsToPixels(60));
    grid->setVerticalSpacing(twipsToPixels(15));
    for (int i = 0; i < kLineBoxes; ++i) {
        grid->addWidget(lblCaption[i], i, 0);
        grid->addWidget(txtBox[i], i, 1);
    }
    grid->addWidget(lblNotes, kLineBoxes, 0, 1, 2);
    grid->addWidget(txtNotes, kLineBoxes + 1, 0, 1, 2);
}

void VendorEditor::chainEnterTo(QWidget* command)
{
    const kit::FocusForm form = form_ == VendorForm::NewVendor ? kit::FocusForm::Only : kit::FocusForm::SelectText;
    kit::EnterChain& chain = kit::EnterChain::on(this, form);
    // The loop stops one short, so the last box links to the notes instead.
    for (int i = 0; i + 1 < kLineBoxes; ++i)
        chain.link(txtBox[i], txtBox[i + 1]);
    chain.link(txtBox[kLineBoxes - 1], txtNotes);
    // No line break in the notes: Enter there goes to the command.
    chain.link(txtNotes, command, kit::FocusForm::Only);
}

bool VendorEditor::ValidateFields()
{
    return checkRequired(txtBox, kRequired);
}

kennel::TextArray VendorEditor::record() const
{
    kennel::TextArray strText(kRecordSize);
    for (int i = 0; i < kLineBoxes; ++i)
        strText[i] = storedText(txtBox[i]->text(), kFields[i].stored).toStdString();
    // The notes take element 13; elements 14, the key, and 15 stay as constructed for the window.
    strText[kLineBoxes] = txtNotes->toPlainText().toStdString();
    return strText;
}

void VendorEditor::showCells(const QStringList& cells)
{
    // cells.value gives empty text for a missing cell, so a short row empties the remaining boxes;
    // cell 0, the key, is skipped.
    for (int i = 0; i < kLineBoxes; ++i)
        txtBox[i]->setText(cells.value(i + 1));
    txtNotes->setPlainText(cells.value(kLineBoxes + 1));
}

void VendorEditor::clearEntries()
{
    for (QLineEdit* box : txtBox)
        box->clear();
    txtNotes->clear();
}

}  // namespace records
