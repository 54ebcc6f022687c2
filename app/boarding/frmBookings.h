#pragma once
// frmBookings: removes advance bookings, the reservations arriving later than
// this moment yesterday. A click on a row shows its key, client, arrival and pet
// in five labels; the key label is the chosen reservation, which Delete removes.

#include "app/kit/ChildWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/shell/modGlobal.h"

class QLabel;
class QPushButton;

namespace kit {
class ReportList;
}

class frmBookings : public kit::ChildWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmBookings(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    kit::ReportList* lvBookings = nullptr;
    QLabel* lblData[5]{};  // key, client, arrival date, arrival time, pet name
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdExit = nullptr;

private slots:
    void remove();
    void ClearLabels();

private:
    void createControls();
    void createLayout();
    void connectSignals();
    // False when the bookings could not be read.
    bool FillAdvanceBookingList();
    void chooseRow();
};
