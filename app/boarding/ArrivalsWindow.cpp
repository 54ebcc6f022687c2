/*
 * Builds one arrivals window from an ArrivalsPeriod, which supplies the caption text, the title,
 * the Woofinch member that loads the bookings, the report to preview and whether the background is
 * painted. The constructor creates the controls, lays them out and wires the two buttons before
 * the library object is loaded, and only then reads the list through FillArrivalsList. That read
 * calls the period's load member, shows the rows when a recordset came back and then always closes
 * the shared recordset.
 */
#include "app/boarding/ArrivalsWindow.h"

#include "app/boarding/ScheduleList.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/ReportList.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowLook.h"
#include "app/reports/OpenReport.h"
#include "app/shell/modGlobal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace boarding {

using kit::twipsToPixels;

// period_ is a reference, so the ArrivalsPeriod passed here must outlive the window.
ArrivalsWindow::ArrivalsWindow(const ArrivalsPeriod& period, const LibraryFactory& newLibraryObject, QWidget* parent)
    : kit::ChildWindow(QString::fromLatin1(period.ownText), parent), period_(period)
{
    createControls();
    createLayout();
    connect(cmrPrintReport, &QPushButton::clicked, this, &ArrivalsWindow::printReport);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    kit::loadLibraryObject(objWoofinch, newLibraryObject);
    kit::readAtLoad(objWoofinch, [this] { return FillArrivalsList(); });
}

void ArrivalsWindow::createControls()
{
    setFont(kit::windowFont("Verdana", 9.75));
    if (period_.white)
        kit::paintBackground(this);

    Label1 = kit::borderedLabel(QString::fromLatin1(period_.title), 9195, 495, this);
    Label1->setFont(kit::windowFont("Arial Black", 12, true));
    kit::paintText(Label1, QColor(0, 0, 0xC0));
    Label1->setAutoFillBackground(true);
    QPalette white = Label1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Label1->setPalette(white);

    lvBookings = new kit::ReportList(this);
    lvBookings->setFont(kit::windowFont("Arial", 9.75));
    lvBookings->setFixedSize(twipsToPixels(9255), twipsToPixels(3435));
    setScheduleColumns(*lvBookings, QStringLiteral("Control"), 1200, 2500);

    cmrPrintReport = kit::commandButton(QStringLiteral("&Report"), this, kit::TwipsSize{1815, 615});
    cmdExit = kit::commandButton(QStringLiteral("e&Xit"), this, kit::TwipsSize{1815, 615});
}

void ArrivalsWindow::createLayout()
{
    auto* commands = new QHBoxLayout;
    commands->addStretch();
    commands->addWidget(cmrPrintReport);
    commands->addSpacing(twipsToPixels(240));
    commands->addWidget(cmdExit);
    commands->addStretch();

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(twipsToPixels(120), twipsToPixels(120), twipsToPixels(120), twipsToPixels(120));
    window->setSpacing(twipsToPixels(120));
    window->addWidget(Label1, 0, Qt::AlignHCenter);
    window->addWidget(lvBookings, 0, Qt::AlignHCenter);
    window->addLayout(commands);
}

bool ArrivalsWindow::FillArrivalsList()
{
    kit::showHourglass();
    try {
        // Calls the period's load member on the library object; a missing object or any
        // std::exception leaves rsShared null, so the list stays empty and false is returned.
        rsShared = objWoofinch ? (objWoofinch.get()->*period_.load)() : nullptr;
    } catch (const std::exception&) {
        rsShared = nullptr;
    }
    const bool read = rsShared != nullptr;
    if (read)
        addScheduleRows(*lvBookings, *rsShared);
    // Runs whether or not rows were read, so no recordset stays open after the load.
    CloseRecordset();
    kit::showDefaultPointer();
    return read;
}

void ArrivalsWindow::printReport()
{
    // Previews the period's own report as an arrival schedule, with no filter arguments.
    reports::OpenReport(kit::mdiAreaOf(this), period_.report, {}, reports::kArrivalSchedule);
}

}  // namespace boarding
