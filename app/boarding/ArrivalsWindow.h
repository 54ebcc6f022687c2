#pragma once
// The arrivals windows: a title, the list of the reservations arriving in the
// window's period, and Report, which previews the matching arrival schedule. The
// list only shows: a click on a row or a header does nothing.

#include "app/kit/ChildWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/reports/ReportDefinitions.h"
#include "app/shell/modGlobal.h"

#include <QColor>

class QLabel;
class QPushButton;

namespace kit {
class ReportList;
}

namespace boarding {

// What one window of the family shows and prints.
struct ArrivalsPeriod {
    const char* ownText;  // the caption's own text
    const char* title;
    kennel::RecordsetPtr (kennel::Woofinch::*load)();
    reports::ReportId report;
    bool white;  // otherwise the system's plain window colour
};

class ArrivalsWindow : public kit::ChildWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    QLabel* Label1 = nullptr;
    kit::ReportList* lvBookings = nullptr;
    QPushButton* cmrPrintReport = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    // The load.
    ArrivalsWindow(const ArrivalsPeriod& period, const LibraryFactory& newLibraryObject, QWidget* parent);

private slots:
    void printReport();

private:
    void createControls();
    void createLayout();
    // False when the arrivals could not be read.
    bool FillArrivalsList();

    const ArrivalsPeriod& period_;
};

}  // namespace boarding
