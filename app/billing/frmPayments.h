#pragma once
// frmPayments: records money received from a client with a balance due. The
// list shows those clients; a row taken from it fills the read-only labels,
// and Save stores the amount and payment type as a receipt under the next "P-"
// key, which lowers the client's balance, then offers the receipt and another
// payment. Process Credit Card opens the card gateway's page in the browser.

#include "app/kit/ChildWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/shell/modGlobal.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kit {
class ReportList;
}

class frmPayments : public kit::ChildWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmPayments(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    QLabel* lblHeader = nullptr;
    kit::ReportList* lvClients = nullptr;
    // Account No., Client, Address, Address, City, State / Prov, Postal Code, Balance Due
    QLabel* lblData[8]{};
    QLineEdit* txtBox = nullptr;          // the amount received
    QRadioButton* optPayment[3]{};        // Credit Card, Check, Cash
    QDateEdit* datBox = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdCreditCard = nullptr;

private slots:
    void save();
    void clear();
    void processCreditCard();

private:
    void createControls();
    void createLayout();
    void connectSignals();
    // Appends the clients who owe; false when they could not be read.
    bool FillList();
    void copySelectedRow();
    QString chosenPaymentType() const;
    void PrintReceipt(const QString& key);
};
