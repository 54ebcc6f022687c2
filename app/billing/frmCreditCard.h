#pragma once
// frmCreditCard: a card-entry form that no command opens. It keeps its fields
// to itself: it validates, stores and sends nothing, and shows the card number
// masked. Process and eXit both close it and bring up the payment window.

#include "app/kit/ChildWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/shell/modGlobal.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmCreditCard : public kit::ChildWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmCreditCard(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    QLabel* lblText = nullptr;
    QComboBox* cboBox = nullptr;  // card type
    QLineEdit* txtBox[5]{};       // name on card, card number, month, day, year
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdExit = nullptr;

private slots:
    void clear();
    void showPayments();

private:
    void createControls();
    void createLayout();
    void connectSignals();
};
