#pragma once
// The entry fields of one boarding reservation, which the new-reservation and
// the update windows both show below their header: the client, pet, veterinarian,
// vaccination and behaviour fields on the left with the picture beside the
// behaviour frame; dates, times, run/cage, day care, medication, feeding,
// booked-by and notes on the right. The window around it owns the buttons and
// decides what Save or Update does with record().
//
//     editor = new boarding::BookingEditor(boarding::EditorForm::NewReservation, this);
//     editor->FillClientList();
//     editor->FillVetList();
//     ...
//     kit::TrimFields(this);
//     if (!editor->ValidateBooking())
//         return;
//     boarding::BookingRecord record = editor->record();
//     record.strText[0] = key;                       // and strText[31] when updating
//     objWoofinch->AddBooking(record.strText, record.datDate, record.intAge, record.sngDayCare);
//
// The client list keeps each client's key and usual veterinarian as hidden values
// of its entries (app/kit/HiddenValues.h), so they always follow its selection.

#include "library/Woofinch.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTextEdit;
class QVBoxLayout;

namespace boarding {

// The window the editor serves. They differ in a few captions, in whether the
// client's usual veterinarian is proposed, in the Enter chain and in the size
// of the record.
enum class EditorForm { NewReservation, Update };

// What AddBooking and UpdateBooking take. strText has 32 elements for a new
// reservation and 33 for an update, datDate 3; the top element of each is spare.
struct BookingRecord {
    kennel::TextArray strText;
    kennel::DateArray datDate;
    short intAge = 0;
    float sngDayCare = 0;
};

class BookingEditor : public QWidget {
    Q_OBJECT
public:
    BookingEditor(EditorForm form, QWidget* parent);

    // The controls, by their names and indexes.
    QComboBox* cboBox[4]{};     // client, sex, veterinarian, pet type
    QLineEdit* txtBox[8]{};     // breed, age, pet name, arrival time, depart time, run/cage, booked by, fee
    QCheckBox* chkBox[10]{};    // behaviour (0 to 7); vaccinations current YES (8) and NO (9)
    QCheckBox* vacBox[6]{};     // Rabies, Parvo, Distemper, Bordetella, Heart Worm, Dewormed
    QCheckBox* chkAMPM[4]{};    // arrival AM, PM; departure AM, PM: four independent boxes
    QDateEdit* datBox[2]{};     // arrival, departure
    QRadioButton* optBox[2]{};  // day care YES, NO
    QTextEdit* rtBox[3]{};      // medication, feed, notes
    QLabel* lblFee = nullptr;
    QGroupBox* fraBox = nullptr;
    QGroupBox* fraDayCare = nullptr;
    QLabel* imgBox = nullptr;   // the window's picture, beside the behaviour frame

    // Appends every client of LoadClientNames to the client list, with its key
    // and usual veterinarian; the list is left with no client chosen. False when
    // the clients could not be read.
    bool FillClientList();
    // Appends every veterinarian of LoadVetNames to the veterinarian list; false
    // when they could not be read.
    bool FillVetList();
    // Runs the seventeen tests in order; on the first fault shows its message,
    // moves the focus as the fault says and returns false.
    bool ValidateBooking();

    // The chosen client's key; empty while no client is chosen.
    QString clientKey() const;
    // Chooses the first client whose key is key; none when no client has it.
    void chooseClient(const QString& key);

    // The record as the controls stand: every element but strText[0] (the key)
    // and, for an update, strText[31] (Departed), which the window fills.
    BookingRecord record() const;

    // Empties every field: no selection in any list, empty texts, every box
    // unchecked, neither day-care option chosen and the fee hidden and empty,
    // the dates today and tomorrow. The lists keep their entries.
    void clearEntries();
    // Arrival today, departure tomorrow.
    void setInitialDates();
    // Places a window's own frame between the day-care frame and the medication box.
    void placeBelowDayCare(QWidget* frame);

private:
    void createControls();
    QWidget* createLeftColumn();
    QWidget* createRightColumn();
    void orderTabs();
    void connectSignals();
    void createEnterChain();

    void followClient();
    void showFee();
    void hideFee();
    bool fault(const QString& message, QWidget* focus = nullptr);

    const EditorForm form_;
    QVBoxLayout* rightColumn_ = nullptr;
};

}  // namespace boarding
