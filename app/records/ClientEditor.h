#pragma once
// The client's entry fields that the new-client and the client update windows
// share: name, address, telephones, e-mail, preferred veterinarian, the Day Care
// Only pair and the notes, each beside its bordered label, and the record the
// library's client members take.

#include "library/Woofinch.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTextEdit;

namespace records {

enum class ClientForm {
    NewClient,  // one field to a row, in the window's font
    Update,     // bold boxes; state and postal code share a row
};

class ClientEditor : public QWidget {
    Q_OBJECT
public:
    ClientEditor(ClientForm form, QWidget* parent);

    // Last name, first name, two address lines, city, state, postal code,
    // home and other telephone, e-mail.
    QLineEdit* txtBox[10]{};
    QComboBox* cboBox = nullptr;      // preferred veterinarian: listed or typed
    QRadioButton* optBox[2]{};        // Day Care Only: "NO", "YES"
    QTextEdit* rtBox = nullptr;       // notes

    // Appends the veterinarians' names to cboBox's list and chooses none; false
    // when they could not be read.
    bool FillVetList();
    // Empties every box, unsets both options, empties the veterinarian's text
    // and chooses no entry; the list keeps its entries.
    void clearEntries();
    // The record for AddClient and UpdateClient under the key: sixteen texts,
    // state and postal code in upper case, e-mail in lower case, the full name
    // "Last, First", the Day Care flag ("NO", "YES" or empty), the vet's name.
    kennel::TextArray record(const QString& key) const;

private:
    void createControls(ClientForm form);
    void createLayout(ClientForm form);
    QLabel* fieldLabel(const QString& caption);
};

}  // namespace records
