#pragma once
// frmInvoice: the invoice statement. Every client across the top; a click (or a
// key) on one copies the client and proposes the daily fee and the existing
// balance. The amounts at the right are worked out on three buttons: sub total
// and tax, invoice total, balance due. Save works them out again from the boxes
// as they stand, stores the invoice under the next "V-" key (which moves the
// client's balance due, total paid and days) and offers to print it.

#include "app/kit/ChildWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/kit/WorkedOutFigures.h"
#include "app/shell/modGlobal.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace billing {
class InvoiceClientList;
}

class frmInvoice : public kit::ChildWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmInvoice(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    static constexpr int kBoxes = 18;

    QLabel* lblHeader = nullptr;
    billing::InvoiceClientList* lvClients = nullptr;
    QLineEdit* txtBox[kBoxes]{};
    QTextEdit* rtBox = nullptr;
    QLabel* lblData[3]{};  // sub total, tax, invoice total
    QLabel* lblID = nullptr;  // the chosen client's key; never shown
    QPushButton* cmdSubTotal = nullptr;
    QPushButton* cmdTotal = nullptr;
    QPushButton* cmdBalanceDue = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdExit = nullptr;

    // The captions beside the boxes (null for a box without one) and the notes' heading.
    QLabel* lblCaption[kBoxes]{};
    QLabel* lblTax = nullptr;
    QLabel* lblNotes = nullptr;

private slots:
    void subTotal();
    void total();
    void balanceDue();
    void save();
    void clear();

private:
    void createControls();
    void createBoxes();
    void createLayout();
    void connectSignals();
    void load(const LibraryFactory& newLibraryObject);

    // Appends every client with the profile's fees; false when they could not be read.
    bool LoadClientList();
    // Copies the client of the list's selected row; nothing when none is selected.
    void takeClient();

    // The first box of first..last that holds text that is not an amount (the
    // days: not a whole number of days) gets the warning and the focus: false.
    bool CheckNumericFields(int first, int last);
    void FillEmptyAmounts();
    bool CheckInvoiceTotal();

    // The three figures, each from the boxes it reads and the figure before it.
    // False, with no result written, when a box it reads holds no amount or an
    // amount read or worked out would not reach the library as itself: its
    // message is shown and its box has the focus. figures_ then empties the
    // refused figure and those worked out from it.
    bool workOutSubTotal();
    bool workOutTotal();
    bool workOutBalanceDue();

    void storeInvoice();
    void PrintInvoice(const QString& key);

    // Sub total and tax, invoice total, balance due, in that order.
    kit::WorkedOutFigures figures_;
};
