/*
 * Builds the client entry panel: ten line edits, a vet combo box, a NO/YES day care pair and a
 * notes box, arranged in a two-column grid of bordered captions and fields sized from twips. The
 * Update form uses bold Arial in its entries and puts state and postal code on one shared row.
 * record reads the entries back as text fields that follow the caller's key.
 */
#include "app/records/ClientEditor.h"

#include "app/kit/MultiLineTextBox.h"
#include "app/kit/OptionPair.h"
#include "app/kit/TrimFields.h"
#include "app/kit/Twips.h"
#include "app/kit/VetList.h"
#include "app/kit/WindowLook.h"
#include "app/shell/modGlobal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace records {
namespace {

using kit::twipsToPixels;

const QColor kDarkBlue(0, 0, 192);
const QColor kBlue(0, 0, 255);

constexpr int kLabelWidth = 1815;
constexpr int kRowHeight = 315;
constexpr int kBoxWidth = 3735;
constexpr int kSpacing = 90;  // between a label and its box
// The update window's state box and the postal code's label on the same row.
constexpr int kStateWidth = 660;
constexpr int kZipLabelWidth = 1770;

// Holds one line edit's caption and the most characters that box accepts. kBoxes lists them in
// txtBox order, so kState, kZip and kEmail index both arrays.
struct Box {
    const char* caption;
    int maxLength;
};

constexpr Box kBoxes[10] = {
    {" Last Name", 35},   {" First Name", 35},       {" Address", 35},    {" Address", 35},
    {" City", 35},        {" State / Prov", 25},     {" Post (ZIP) Code", 25},
    {" Home Phone", 25},  {" Other Phone", 25},      {" E-mail", 50},
};
constexpr int kState = 5;
constexpr int kZip = 6;
constexpr int kEmail = 9;

}  // namespace

ClientEditor::ClientEditor(ClientForm form, QWidget* parent) : QWidget(parent)
{
    createControls(form);
    createLayout(form);
}

void ClientEditor::createControls(ClientForm form)
{
    // Every other form keeps the font that the panel inherits.
    const QFont boxFont = form == ClientForm::Update ? kit::windowFont("Arial", 9.75, true) : font();
    for (int i = 0; i < 10; ++i) {
        txtBox[i] = new QLineEdit(this);
        txtBox[i]->setMaxLength(kBoxes[i].maxLength);
        txtBox[i]->setFont(boxFont);
        txtBox[i]->setFixedWidth(twipsToPixels(kBoxWidth));
    }
    txtBox[kState]->setAlignment(Qt::AlignHCenter);
    if (form == ClientForm::Update)
        txtBox[kState]->setFixedWidth(twipsToPixels(kStateWidth));

    // Listed names or any other; typed text never becomes an entry.
    cboBox = new QComboBox(this);
    cboBox->setEditable(true);
    cboBox->setInsertPolicy(QComboBox::NoInsert);
    // With no completer, typing is never auto-completed to a listed name.
    cboBox->setCompleter(nullptr);
    cboBox->setFont(boxFont);
    cboBox->setFixedWidth(twipsToPixels(kBoxWidth));
    cboBox->setMaxVisibleItems(20);

    const char* const choices[2] = {"NO", "YES"};
    for (int i = 0; i < 2; ++i) {
        optBox[i] = new QRadioButton(QString::fromLatin1(choices[i]), this);
        optBox[i]->setFont(kit::windowFont("Arial", 9.75, true));
        kit::paintText(optBox[i], kBlue);
    }

    rtBox = new kit::MultiLineTextBox(this);
    rtBox->setFont(boxFont);
}

QLabel* ClientEditor::fieldLabel(const QString& caption)
{
    // Captions sit at the left after their leading space; a size of 1815 by 315 twips makes 121 by
    // 21 pixels.
    QLabel* label = kit::borderedLabel(caption, kLabelWidth, kRowHeight, this);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(kit::windowFont("Arial", 9.75, true));
    kit::paintText(label, kDarkBlue);
    return label;
}

void ClientEditor::createLayout(ClientForm form)
{
    auto* rows = new QGridLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setHorizontalSpacing(twipsToPixels(kSpacing));
    rows->setVerticalSpacing(twipsToPixels(60));
    int row = 0;
    const auto addRow = [&](const QString& caption, QWidget* field) {
        rows->addWidget(fieldLabel(caption), row, 0);
        rows->addWidget(field, row++, 1, Qt::AlignLeft);
    };
    for (int i = 0; i < 10; ++i) {
        // The Update form puts the state, the postal code caption and the postal code on the state
        // row, so the postal code gets no row of its own.
        if (form == ClientForm::Update && i == kState) {
            auto* stateAndZip = new QHBoxLayout;
            stateAndZip->setSpacing(twipsToPixels(kSpacing));
            stateAndZip->addWidget(txtBox[kState]);
            QLabel* zipLabel = fieldLabel(QString::fromLatin1(kBoxes[kZip].caption));
            zipLabel->setFixedWidth(twipsToPixels(kZipLabelWidth));
            stateAndZip->addWidget(zipLabel);
            // Sized so the row is as wide as one box: 3735 - 660 - 1770 - 2 x 90 = 1125 twips, or
            // 75 pixels; 660 + 90 + 1770 + 90 + 1125 = 3735.
            txtBox[kZip]->setFixedWidth(twipsToPixels(kBoxWidth - kStateWidth - kZipLabelWidth - 2 * kSpacing));
            stateAndZip->addWidget(txtBox[kZip]);
            rows->addWidget(fieldLabel(QString::fromLatin1(kBoxes[kState].caption)), row, 0);
            rows->addLayout(stateAndZip, row++, 1, Qt::AlignLeft);
            // Skips the postal code, which is already placed on this row.
            ++i;
            continue;
        }
        addRow(QString::fromLatin1(kBoxes[i].caption), txtBox[i]);
    }
    addRow(QStringLiteral(" Preferred Vet"), cboBox);

    auto* dayCare = new QHBoxLayout;
    // An indent of 180 twips (12 pixels) and a gap of 720 twips (48 pixels) between NO and YES;
    // the stretch keeps both options at the left.
    dayCare->setContentsMargins(twipsToPixels(180), 0, 0, 0);
    dayCare->setSpacing(twipsToPixels(720));
    dayCare->addWidget(optBox[0]);
    dayCare->addWidget(optBox[1]);
    dayCare->addStretch();
    rows->addWidget(fieldLabel(QStringLiteral(" Day Care Only")), row, 0);
    rows->addLayout(dayCare, row++, 1);

    QLabel* notes = kit::borderedLabel(QStringLiteral(" Notes"), kLabelWidth, kRowHeight, this);
    notes->setFont(kit::windowFont("Arial Black", 9.75));
    kit::paintText(notes, kDarkBlue);
    // borderedLabel fixed the width; undoing that lets the Notes caption span both columns while
    // its height stays 21 pixels.
    notes->setMinimumWidth(0);
    notes->setMaximumWidth(QWIDGETSIZE_MAX);
    rows->addWidget(notes, row++, 0, 1, 2);
    // 1095 twips is 73 pixels on the Update form, and 975 twips is 65 pixels otherwise.
    rtBox->setFixedHeight(twipsToPixels(form == ClientForm::Update ? 1095 : 975));
    rows->addWidget(rtBox, row++, 0, 1, 2);

    auto* editor = new QVBoxLayout(this);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->addLayout(rows);
}

bool ClientEditor::FillVetList()
{
    return kit::fillVetList(cboBox, objWoofinch);
}

void ClientEditor::clearEntries()
{
    for (QLineEdit* box : txtBox)
        box->clear();
    kit::clearOptions({optBox[0], optBox[1]});
    rtBox->clear();
    cboBox->setCurrentIndex(-1);
    cboBox->setEditText({});
}

kennel::TextArray ClientEditor::record(const QString& key) const
{
    // Field 0 is the key, 1 to 10 are the boxes in kBoxes order, 11 is the notes, 12 the sort
    // name, 13 day care and 14 the vet; 15 is not set here.
    kennel::TextArray strText(16);
    strText[0] = key.toStdString();
    for (int i = 0; i < 10; ++i)
        strText[i + 1] = txtBox[i]->text().toStdString();
    // State and postal code are stored in capitals and the e-mail in lower case, overwriting the
    // plain copies made just above.
    strText[kState + 1] = txtBox[kState]->text().toUpper().toStdString();
    strText[kZip + 1] = txtBox[kZip]->text().toUpper().toStdString();
    strText[kEmail + 1] = txtBox[kEmail]->text().toLower().toStdString();
    strText[11] = rtBox->toPlainText().toStdString();
    // The names as they are stored, so that " Adams " never reads "Adams , Amy".
    strText[12] = (kit::withoutBlanks(txtBox[0]->text()) + QStringLiteral(", ") + kit::withoutBlanks(txtBox[1]->text()))
                      .toStdString();
    // NO when the first option is checked, YES when the second is, and empty when neither is.
    strText[13] = optBox[0]->isChecked() ? "NO" : optBox[1]->isChecked() ? "YES" : "";
    strText[14] = cboBox->currentText().toStdString();
    return strText;
}

}  // namespace records
