#include "app/boarding/BookingRowCopy.h"

#include "app/boarding/BookingEditor.h"
#include "app/boarding/OpenBookingList.h"
#include "app/kit/DatePicker.h"
#include "app/kit/OptionPair.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeWidgetItem>

namespace boarding {
namespace {

const QString kYes = QStringLiteral("YES");
const QString kNo = QStringLiteral("NO");

// A pair of boxes for one answer: the first checked for first, the second for
// second; any other text clears both.
void showPair(QCheckBox* firstBox, QCheckBox* secondBox, const QString& text, const QString& first,
              const QString& second)
{
    firstBox->setChecked(text == first);
    secondBox->setChecked(text == second);
}

// An editable list shows the text, choosing the entry that has it when there is one.
void showListText(QComboBox* list, const QString& text)
{
    list->setCurrentIndex(list->findText(text));
    list->setEditText(text);
}

void showTime(const QString& stored, TimeCut cut, QLineEdit* time, QCheckBox* am, QCheckBox* pm)
{
    time->setText(timePart(stored, cut));
    showPair(am, pm, stored.right(2), QStringLiteral("AM"), QStringLiteral("PM"));
}

// A row without a date clears the picker: no other row's date may stay there.
void showDate(const QTreeWidgetItem& row, int column, QDateEdit* picker)
{
    kit::showStoredDate(picker, OpenBookingList::storedDate(row, column));
}

void chooseClient(const QTreeWidgetItem& row, BookingEditor& editor)
{
    const QString key = OpenBookingList::clientKey(row);
    if (!key.isEmpty())
        editor.chooseClient(key);
    else
        editor.cboBox[0]->setCurrentIndex(editor.cboBox[0]->findText(row.text(colClient)));
}

void showDayCare(const QTreeWidgetItem& row, BookingEditor& editor)
{
    const QString dayCare = row.text(colDayCare);
    kit::showFlag(editor.optBox[0], editor.optBox[1], dayCare);
    if (dayCare == kYes) {
        // The reservation's own fee replaces the default just proposed, even when it is empty.
        editor.txtBox[7]->setText(row.text(colFee));
        return;
    }
    editor.txtBox[7]->clear();
    if (dayCare != kNo) {
        editor.lblFee->hide();
        editor.txtBox[7]->hide();
    }
}

}  // namespace

QString timePart(const QString& stored, TimeCut cut)
{
    if (cut == TimeCut::Click)
        return stored.left(std::max<qsizetype>(stored.size() - 2, 0));
    return stored.left(stored.size() > 6 ? 5 : 2);
}

void copyRowIntoEditor(const QTreeWidgetItem& row, BookingEditor& editor, TimeCut cut)
{
    BookingEditor& e = editor;
    const auto cell = [&row](int column) { return row.text(column); };

    showDayCare(row, e);
    chooseClient(row, e);
    e.txtBox[2]->setText(cell(colPetName));
    showListText(e.cboBox[3], cell(colType));
    e.txtBox[0]->setText(cell(colBreed));
    e.cboBox[1]->setCurrentIndex(e.cboBox[1]->findText(cell(colSex)));
    e.txtBox[1]->setText(cell(colAge));
    showListText(e.cboBox[2], cell(colVet));
    showPair(e.chkBox[8], e.chkBox[9], cell(colVacs), kYes, kNo);
    for (int i = 0; i < 8; ++i)
        e.chkBox[i]->setChecked(cell(colAgvAnimals + i) == kYes);
    for (int i = 0; i < 6; ++i)
        e.vacBox[i]->setChecked(cell(colRabies + i) == kYes);
    e.rtBox[0]->setPlainText(cell(colMedication));
    e.rtBox[1]->setPlainText(cell(colFeed));
    e.txtBox[6]->setText(cell(colBy));
    e.rtBox[2]->setPlainText(cell(colNotes));
    e.txtBox[5]->setText(cell(colCage));
    showDate(row, colArrive, e.datBox[0]);
    showTime(cell(colArriveTime), cut, e.txtBox[3], e.chkAMPM[0], e.chkAMPM[1]);
    showTime(cell(colDepartTime), cut, e.txtBox[4], e.chkAMPM[2], e.chkAMPM[3]);
    showDate(row, colDepart, e.datBox[1]);
}

}  // namespace boarding
