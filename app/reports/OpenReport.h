#pragma once
// OpenReport: the one sequence by which a window shows a report.
//
//   1. the hourglass (when the opener shows it)
//   2. when the command's recordset is open: close it, unload the report
//      (its preview closes) and release the instance, or only unload it
//   3. pending window messages processed (when the opener does)
//   4. the command runs, with the key when it takes one
//   5. the default pointer
//   6. the report shows as a modeless preview in the MDI area
//   7. the MDI area cascades its child windows
//
// The main window's list commands:
//     reports::OpenReport(mdiArea, reports::ReportId::rptOccupancy);
// its arrival schedules and the arrivals windows keep the instance:
//     reports::OpenReport(mdiArea, reports::ReportId::rptArrivalsToday, {}, reports::kArrivalSchedule);
// a window that prints one record and handles the failure itself:
//     reports::printRecord(mdiArea, reports::ReportId::rptProfile, key);

#include "app/kit/RuntimeError.h"
#include "app/reports/ReportDefinitions.h"
#include "app/reports/ReportOutput.h"

#include <QString>

#include <optional>

class QMdiArea;

namespace reports {

struct OpenStyle {
    bool hourglass = true;              // step 1
    bool release = true;                // step 2 releases the instance; false: unload only
    bool processMessages = false;       // step 3
    bool processMessagesFirst = false;  // also before step 2 (the grooming windows)
    // false: every failing step is passed over and nothing is returned;
    // true: the first failure ends the sequence and is returned.
    bool trapErrors = false;
};

// The openers' forms:
//   main window's list reports                      kListReport
//   main window's arrival schedules, arrivals windows kArrivalSchedule (the
//       instance stays, with the caption and title of its first opening)
//   boarding reservations, new client, payments     kSingleRecord
//   client datasheet picker                         {false, true, false, false, false}
//   invoice statement                               {false, true, true, false, true}
//   invoice review, payment review, payment history {true, true, true, false, true}
//   new grooming reservation                        {false, true, true, true, true}
//   grooming update                                 {true, true, true, true, true}
inline constexpr OpenStyle kListReport{};
inline constexpr OpenStyle kArrivalSchedule{true, false, false, false, false};
inline constexpr OpenStyle kSingleRecord{true, true, false, false, true};

// Runs the sequence for the report and its command. key is the record's key
// for the six commands that take one (ignored by the others). Returns the
// failure that ended a trapping sequence; nothing otherwise. The pointer is
// the default when it returns.
std::optional<RuntimeError> OpenReport(QMdiArea* area, ReportId report, const QString& key = {},
                                      const OpenStyle& style = kListReport);

// The box of the windows that print single records when the printer fails:
// "Make sure your printer is ON and has paper! ", critical icon, "Printer Error".
void showPrinterErrorBox();

// How the windows print one record: the report opened for the key, and a
// printer failure answered with the printer box. Needs nothing of the calling
// window, which may have closed meanwhile.
void printRecord(QMdiArea* mdiArea, ReportId report, const QString& key);

}  // namespace reports
