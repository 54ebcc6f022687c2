// The reservation update window opened on a busy kennel: 5,000 reservations not
// departed (and 1,000 departed, which the list leaves out), 1,000 clients and 100
// veterinarians. Measures the load (library object, the three loads, the lists
// filled) until the window shows in the main window's area, beside a bare
// QTreeWidget filled with the same 5,000 rows of 35 texts and shown there.
//
// Goals (medians): the window at most 3x the bare fill and under 500 ms.

#include "app/boarding/OpenBookingList.h"
#include "app/boarding/frmUpdateBooking.h"
#include "bench/Goals.h"
#include "bench/WindowBenchmark.h"

#include <QMdiSubWindow>
#include <QTreeWidget>

namespace {

constexpr int kOpenBookings = 5000;
constexpr int kDepartedBookings = 1000;
constexpr int kClients = 1000;
constexpr int kVets = 100;

void addBookings(ado::Connection& connection)
{
    const ado::DateTime today = ado::DateTime::today();
    for (int i = 1; i <= kOpenBookings + kDepartedBookings; ++i) {
        const int client = i % kClients + 1;
        connection.Execute(
            "INSERT INTO tblBookings (BookingID, Client, CustID, Breed, Sex, Age, PetName, DogCat, Vet, AgvAnimals, "
            "AgvPeople, Bites, Hyper, Shy, Attention, Friendly, Seperate, DayCare, ArriveDate, ArriveTime, "
            "DepartDate, DepartTime, Medication, Feed, BookedBy, RunCage, XtraText1, Rabies, Parvo, Distemper, "
            "Bordetella, Heartworm, Fecal, XtraSng2, Notes, Departed, Vacs) "
            "VALUES (?, ?, ?, 'Beagle', 'Female', 4, ?, 'Large Dog', 'Dr Kim 7', 'NO', 'NO', 'NO', 'YES', 'NO', "
            "'YES', 'YES', 'NO', ?, ?, '8:30 AM', ?, '5:30 PM', 'Half a pill at breakfast, one at supper', "
            "'Two cups of kibble twice a day', 'Ann', 'Run 12', 'YES', 'YES', 'YES', 'YES', 'YES', 'NO', 'YES', "
            "12.5, 'Afraid of thunder; likes the blue ball', ?, 'YES')",
            {"B-" + std::to_string(i), "Pat Walsh" + std::to_string(client), "C-" + std::to_string(client),
             "Rex " + std::to_string(i), i % 3 == 0 ? "YES" : "NO", today.addDays(i % 30),
             today.addDays(i % 30 + 4), i > kOpenBookings ? "YES" : "NO"});
    }
}

const testing_support::TempDatabase& database()
{
    static const testing_support::TempDatabase made;
    static const bool filled = [] {
        window_bench::writeRows(made, [](ado::Connection& connection) {
            window_bench::addClientsAndVets(connection, kClients, kVets, ado::Null{});
            addBookings(connection);
        });
        return true;
    }();
    (void)filled;
    return made;
}

void BM_OpenUpdateBookingWindow(benchmark::State& state)
{
    window_bench::timeOpening<frmUpdateBooking>(
        state, database(), [](benchmark::State& timed, const frmUpdateBooking& window) {
            if (window.lvBookings->topLevelItemCount() != kOpenBookings)
                timed.SkipWithError("the list does not hold every open reservation");
        });
}

// The texts the window's list shows: its header and every row's cells.
struct ShownCells {
    QStringList header;
    std::vector<QStringList> rows;
};

// Opened once, untimed, to copy what the window shows.
const ShownCells& shownCells()
{
    static const ShownCells shown = [] {
        QMdiArea area;
        kit::ChildWindows windows(&area);
        const frmUpdateBooking* window = windows.show<frmUpdateBooking>(
            [] { return std::make_unique<kennel::Woofinch>(database().folder()); });
        const QTreeWidget& list = *window->lvBookings;
        ShownCells cells;
        for (int column = 0; column < list.columnCount(); ++column)
            cells.header << list.headerItem()->text(column);
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < list.columnCount(); ++column)
                texts << list.topLevelItem(row)->text(column);
            cells.rows.push_back(texts);
        }
        area.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        objWoofinch.reset();
        return cells;
    }();
    return shown;
}

void BM_OpenUpdateBookingWindow_BareFill(benchmark::State& state)
{
    const ShownCells& cells = shownCells();
    if (cells.rows.size() != kOpenBookings) {
        state.SkipWithError("the window did not show every open reservation");
        return;
    }
    QMdiArea area;
    area.resize(1400, 1000);
    area.show();
    for (auto _ : state) {
        auto* tree = new QTreeWidget;
        tree->setHeaderLabels(cells.header);
        QList<QTreeWidgetItem*> items;
        items.reserve(static_cast<qsizetype>(cells.rows.size()));
        for (const QStringList& row : cells.rows)
            items.append(new QTreeWidgetItem(row));
        tree->addTopLevelItems(items);
        area.addSubWindow(tree)->show();
        QCoreApplication::processEvents();

        state.PauseTiming();
        area.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

const bool goals = bench::addGoals(
    {{"BM_OpenUpdateBookingWindow", "BM_OpenUpdateBookingWindow_BareFill", 3.0, 500}});

}  // namespace

BENCHMARK(BM_OpenUpdateBookingWindow)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7)->ReportAggregatesOnly();
BENCHMARK(BM_OpenUpdateBookingWindow_BareFill)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7)->ReportAggregatesOnly();
