/*
 * OpenReport closes the report's earlier recordset, unloads the report if it is shown, runs its
 * command again with the key, and then shows and cascades the report in the MDI area. Each step
 * goes through Steps: with trapErrors, the first failure is kept, the steps after it are skipped,
 * and that failure is returned. Without it, a failing step is passed over and the rest still run.
 * printRecord opens with kSingleRecord and shows the printer box only for kPrinterError.
 */
#include "app/reports/OpenReport.h"

#include "app/kit/MdiArrange.h"
#include "app/reports/DataReport.h"
#include "app/reports/Report.h"
#include "platform/ado/error.h"
#include "platform/msgbox/msgbox.h"

#include <QApplication>
#include <QCursor>
#include <QMdiArea>
#include <QPointer>

namespace reports {
namespace {

// The pointer is one state, the hourglass or the default, held as the
// application's override cursor.
void showHourglass()
{
    // Setting the cursor only when none is set keeps the override stack at one entry, which
    // showDefaultPointer then unwinds completely.
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void showDefaultPointer()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Runs the steps of one sequence: each failure is either passed over or, when
// the opener traps errors, kept as the sequence's end.
class Steps {
public:
    explicit Steps(bool trapErrors) : trapErrors_(trapErrors) {}

    template <class Action>
    void operator()(Action&& action)
    {
        // Once a failure is kept, every later step is skipped.
        if (failure_)
            return;
        try {
            action();
        } catch (const RuntimeError& error) {
            fail(error);
        } catch (const ado::AdoError& error) {
            fail(RuntimeError(error.number(), error.description()));
        } catch (const std::exception& error) {
            // Any other exception becomes kUnspecifiedError with its own text.
            fail(RuntimeError(ado::kUnspecifiedError, error.what()));
        }
    }

    const std::optional<RuntimeError>& failure() const { return failure_; }

private:
    void fail(const RuntimeError& error)
    {
        // Without trapErrors the failure is dropped, so failure() stays empty.
        if (trapErrors_)
            failure_ = error;
    }

    bool trapErrors_;
    std::optional<RuntimeError> failure_;
};

}  // namespace

std::optional<RuntimeError> OpenReport(QMdiArea* area, ReportId report, const QString& key,
                                      const OpenStyle& style)
{
    const Command command = definition(report).command;
    // Message processing may close the main window.
    const QPointer<QMdiArea> mdiArea(area);
    Steps step(style.trapErrors);

    if (style.hourglass)
        showHourglass();
    if (style.processMessagesFirst)
        step([] { QCoreApplication::processEvents(); });

    bool open = false;
    // Even this query runs as a step, because instance() may create the environment.
    step([&] { open = DataReport::instance().isOpen(command); });
    if (open) {
        step([&] { DataReport::instance().close(command); });
        step([&] {
            if (Report* shown = Report::find(report))
                shown->Unload();
        });
        if (style.release)
            step([&] { Report::release(report); });
    }
    if (style.processMessages)
        step([] { QCoreApplication::processEvents(); });
    step([&] { DataReport::instance().run(command, key); });
    // The pointer is reset before the report shows and again at the end, whichever steps failed.
    showDefaultPointer();
    step([&] {
        // A closed area becomes an ordinary step failure, not a crash.
        if (!mdiArea)
            throw RuntimeError(ado::kUnspecifiedError, "The main window is closed.");
        Report::named(report).Show(mdiArea);
    });
    step([&] {
        if (mdiArea)
            kit::cascade(mdiArea);
    });

    showDefaultPointer();
    return step.failure();
}

void showPrinterErrorBox()
{
    msgbox::MsgBox("Make sure your printer is ON and has paper! ", msgbox::vbCritical, "Printer Error");
}

void printRecord(QMdiArea* mdiArea, ReportId report, const QString& key)
{
    const auto failure = OpenReport(mdiArea, report, key, kSingleRecord);
    // Any other failure, or none, shows nothing here.
    if (failure && failure->number() == kPrinterError)
        showPrinterErrorBox();
}

}  // namespace reports
