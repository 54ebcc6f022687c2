#pragma once
// The business profile editor that the first-run window (frmNewConfig) and the
// update window (frmConfig) both carry: the thirteen entry boxes with their
// captions, the tax-rate list with its rate label and help text, the Enter
// chain and ValidateProfile. The window around it owns the buttons and decides
// what its save does with record().
//
//     editor = new setup::ProfileEditor(setup::ProfileForm::FirstRun, this);
//     editor->chainEnterTo(cmdSave);
//     editor->selectFirstRate();
//     editor->loadTaxText();
//     ...
//     editor->trimBoxes();
//     if (!editor->ValidateProfile())
//         return;
//     setup::ProfileRecord record = editor->record();   // throws RuntimeError 13 or 6
//     objWoofinch->AddConfig(record.strText, record.sngFees, record.sngTax);

#include "library/Woofinch.h"

#include <QLocale>
#include <QString>
#include <QWidget>

#include <initializer_list>

#include <optional>

class QComboBox;
class QPushButton;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QTextEdit;

namespace setup {

// The window the editor serves. They differ in a few captions and box lengths,
// in the fee messages, in the Enter chain and in the record's size.
enum class ProfileForm {
    FirstRun,  // frmNewConfig
    Update,    // frmConfig
};

// What AddConfig and UpdateConfig take: strText has 10 elements for the first
// run (element 8 the fixed "MFWF-73") and 9 for an update (element 8 empty);
// sngFees has 6. The top element of each is spare.
struct ProfileRecord {
    kennel::TextArray strText;
    kennel::SingleArray sngFees;
    float sngTax = 0;
};

// The number that a rate text stands for: the list's fixed entries are written
// with a point (" .0525"), any other text (typed, or a stored rate shown as
// plain number text) is read in the locale. Nothing when it is no number.
std::optional<double> readRate(const QString& text, const QLocale& locale = QLocale::system());

class ProfileEditor : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBoxes = 13;

    ProfileEditor(ProfileForm form, QWidget* parent);

    // Business name, two address lines, city, state, postal code, phone, e-mail,
    // the small, medium and large dog fees, the cat fee and the day-care fee.
    QLineEdit* txtBox[kBoxes]{};
    QLabel* lblCaption[kBoxes]{};
    QComboBox* cboBox = nullptr;  // the tax rate: a fixed entry or any typed text
    QLabel* lblTaxRate = nullptr;
    QTextEdit* rtBox = nullptr;
    QLabel* lblHeader = nullptr;
    QLabel* lblDogFees = nullptr;     // the group caption over the dog fees
    QLabel* lblDefaultFee = nullptr;  // beside the medium dog fee
    QLabel* lblFootnote = nullptr;    // the first-run window's only

    // Enter in the day-care fee box moves the focus to the window's command.
    void chainEnterTo(QWidget* command);

    // Selects the first rate (" .00"), which the rate label then shows.
    void selectFirstRate();
    // The label shows the rate (a fraction) as a percentage with three decimals.
    void showRatePercent(float rate);
    // The label shows the rate as plain number text (0.07).
    void showPlainRate(float rate);
    // A stored rate: the list's text shows it as plain number text, with no
    // entry selected, and the label as a percentage.
    void showStoredRate(double rate);

    // Fills the help box from text/tax.html of the installation folder; a
    // missing file leaves it empty, without a message.
    void loadTaxText();

    // Removes the blanks at both ends of every entry box (not the list's text).
    void trimBoxes();

    // The checks of the fields in their fixed order; the first that fails shows
    // its message, puts the focus on its field and gives false.
    bool ValidateProfile();

    // The record of the boxes and the list as they stand. A text that is no
    // number throws RuntimeError 13, one beyond a Single's range 6.
    ProfileRecord record() const;

    // Clear: the first rate again and every box empty.
    void Clear();

private:
    void createControls();
    void createLayout();
    void cboBox_Click();

    bool fault(const QString& message, QWidget* field);

    ProfileForm form_;
};

// A command button of the profile windows: the user windows' button, at least
// 1335 twips wide.
QPushButton* profileCommand(const QString& text, QWidget* window);

// Lays a profile window out: the editor above its command buttons, centred in
// one row. Returns the window's layout.
QVBoxLayout* layOutProfileWindow(QWidget* window, ProfileEditor* editor,
                                 std::initializer_list<QPushButton*> commands);

}  // namespace setup
