#pragma once
// The entry fields of one grooming appointment, which the new-appointment and
// the update windows both show: client and telephone, pet, Date In, groom code,
// breed and Time In; fifteen fees with Sub Total, tax and Total; notes; twelve
// grooming options with two "other" descriptions; tail, ears, blades, groomer
// and Time Out. The window around it owns Save, Clear and eXit and decides what
// Save does with record().
//
//     editor = new grooming::GroomingEditor(grooming::EditorForm::NewReservation, this);
//     editor->addCommands({cmdSave, cmdClear, cmdExit}, cmdSave);
//     editor->FillClientList();
//     ...
//     if (!editor->computeTotals())                 // an amount too large to store
//         return;
//     grooming::GroomingRecord record = editor->record();
//     record.strText[26] = key.toStdString();
//     objWoofinch->AddGrooming(record.strText, record.sngFees, record.datDate);
//
// The client list keeps each client's key and home telephone as hidden values
// of its entries (app/kit/HiddenValues.h), so they follow its selection.

#include "app/kit/WorkedOutFigures.h"
#include "library/Woofinch.h"

#include <QWidget>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QRadioButton;

namespace kit {
class MultiLineTextBox;
}

namespace grooming {

// The window the editor serves. They differ in a few captions and tool tips,
// in the Time Out row, in where Total leaves the focus and in the Enter chain.
enum class EditorForm { NewReservation, Update };

// What AddGrooming and UpdateGrooming take: 32 texts and 19 fees, each with
// its top element spare, and the date the pet comes in.
struct GroomingRecord {
    kennel::TextArray strText;
    kennel::SingleArray sngFees;
    ado::DateTime datDate;
};

// The first and last fee boxes.
inline constexpr int kFirstFee = 2;
inline constexpr int kLastFee = 16;

class GroomingEditor : public QWidget {
    Q_OBJECT
public:
    GroomingEditor(EditorForm form, QWidget* parent);

    // The controls, by their names and indexes. txtBox[21], the notes, is the
    // multi-line box txtNotes; its place in txtBox stays empty.
    QComboBox* cboBox[1]{};       // the clients' names; key and telephone hidden in each entry
    QLineEdit* txtBox[31]{};
    kit::MultiLineTextBox* txtNotes = nullptr;
    QCheckBox* chkBox[14]{};      // the twelve options; Time Out AM (12) and PM (13)
    QRadioButton* optBox[2]{};    // Time In AM, PM
    QDateEdit* datBox = nullptr;  // Date In
    QLabel* lblTax = nullptr;
    QLabel* lblData[2]{};         // headings of the other-body and other-feet boxes
    QPushButton* cmdSubTotal = nullptr;
    QPushButton* cmdTotal = nullptr;

    // Places the window's commands at the end of the bottom row and makes Enter
    // in the groomer's box (new appointment) or Time Out box (update) press save.
    void addCommands(std::initializer_list<QPushButton*> commands, QPushButton* save);

    // Fills the client list from LoadClientNames, sorted by name; nothing is
    // chosen. False when the clients could not be read.
    bool FillClientList();
    // The chosen client's key; empty while no client is chosen.
    QString clientKey() const;
    // Chooses the client whose key is key; none when no entry has it.
    void chooseClient(const QString& key);

    // Sub Total and tax from the fee boxes, each fee counted at whole cents; a
    // box that is empty or no number adds nothing and keeps its text, every
    // other fee box then shows the cents it counted. A fee, sub total or tax
    // that would not reach the library as itself is refused: its message, the
    // focus on its box, the fees as typed, the sub total, tax and total
    // emptied, and false.
    bool computeSubTotal();
    // Total from the Sub Total and tax as shown; refused as above, emptying the total.
    bool computeTotal();
    // Both, as a save needs them; false when one was refused, the fees then as
    // typed. Once both are accepted, the fee boxes show the cents they counted.
    bool computeTotals();

    // The record as the controls stand, each fee at the cents it shows;
    // strText[26], the key, is the window's. Throws RuntimeError 6 when an
    // amount is a number too large for money.
    GroomingRecord record() const;

    // Date In today, no client, every box empty, every check and option clear,
    // the other-work boxes hidden, the tax empty.
    void clearEntries();
    // Shows or hides an other-work box with its heading (0: body, 1: feet).
    void showDetails(int which, bool shown);

    // The first fee box holding text that is no number; null when none does.
    QLineEdit* firstNonNumericFee() const;
    // The checks the add and update windows share, in their order: Date In,
    // Time In and its AM or PM, the fees, the other-work details, the groomer. On the first
    // that fails, shows its message, moves the focus there and returns false.
    bool validateVisit() const;
    // Shows the message (critical, application title), moves the focus and returns false.
    static bool fault(const QString& message, QWidget* focus, bool selectText = false);

private:
    void createControls();
    void createLayout();
    QWidget* createFees();
    QWidget* createDetails();
    void orderTabs();
    void connectSignals();
    void createEnterChain();
    void followClient();
    bool workOutSubTotal();
    bool workOutTotal();
    void showCountedFees();

    const EditorForm form_;
    QHBoxLayout* bottomRow_ = nullptr;
    QLabel* lblTimeOut_ = nullptr;
    // Sub total and tax, then total.
    kit::WorkedOutFigures figures_;
};

// Offers the appointment's grooming sheet after a save: the window's question,
// then the sheet of key in the area that shows the window (which may have
// closed meanwhile).
void PrintGroomingSheet(QMdiArea* area, EditorForm form, const QString& key);

}  // namespace grooming
