#pragma once
// What the window benchmarks share: a busy kennel's clients and veterinarians,
// the timed loop that opens one window in the main window's area, and the bare
// reference of a list window: a plain QTreeWidget filled with the very cells the
// window's list shows and shown in the area the same way.

#include "app/kit/ChildWindows.h"
#include "app/shell/modGlobal.h"
#include "tests/support/TempDatabase.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QStringList>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace window_bench {

// Runs `rows` on one connection to the database, inside one transaction.
void writeRows(const testing_support::TempDatabase& database,
               const std::function<void(ado::Connection&)>& rows);

// Adds clients C-1.. ("Pat Walsh<i>", veterinarian "Dr Kim <i % vets>") with
// `homePhone` (Null leaves it empty), and veterinarians V-1.. ("Dr Kim <i>").
void addClientsAndVets(ado::Connection& connection, int clients, int vets,
                       const ado::Variant& homePhone);

// Times showing a W through the window kit until the area has drawn it, once
// an iteration. `check`, run untimed on each window before it closes, may call
// state.SkipWithError.
template <class W>
void timeOpening(benchmark::State& state, const testing_support::TempDatabase& database,
                 const std::function<void(benchmark::State&, const W&)>& check = {})
{
    QMdiArea area;
    area.resize(1400, 1000);
    area.show();
    kit::ChildWindows windows(&area);
    const auto newLibraryObject = [&database] { return std::make_unique<kennel::Woofinch>(database.folder()); };

    for (auto _ : state) {
        W* window = windows.show<W>(newLibraryObject);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window);

        state.PauseTiming();
        if (check)
            check(state, *window);
        area.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    objWoofinch.reset();
}

// The texts a list shows: its header and every row's cells.
struct ShownCells {
    QStringList header;
    std::vector<QStringList> rows;
};

ShownCells cellsOf(const QTreeWidget& list);

// Opens a W once, untimed, and copies what its list shows.
template <class W>
ShownCells shownCells(const testing_support::TempDatabase& database,
                      const std::function<const QTreeWidget&(const W&)>& list)
{
    QMdiArea area;
    kit::ChildWindows windows(&area);
    const W* window =
        windows.show<W>([&database] { return std::make_unique<kennel::Woofinch>(database.folder()); });
    ShownCells cells = cellsOf(list(*window));
    area.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    objWoofinch.reset();
    return cells;
}

// The statements a window's load runs, in its order.
using Reads = std::vector<const char*>;

// Times the bare read of the window's statements from the file followed by a
// plain QTreeWidget filled with the cells and shown in an area, once an
// iteration: what the window shows, read and shown with nothing of ours. An
// error when the cells do not hold `rows` rows.
void timeBareFill(benchmark::State& state, const testing_support::TempDatabase& database, const Reads& reads,
                  const ShownCells& cells, std::size_t rows);

// Registers the pair of benchmarks `name` (opening a W) and `name`_BareFill
// (the bare read of its load's statements and the bare fill of what its list
// shows), each expecting `rows` rows; returns true so that a namespace-scope
// constant can hold it.
template <class W, class List>
bool registerListWindow(const char* name, const testing_support::TempDatabase& (*database)(), List W::*list,
                        const Reads& reads, std::size_t rows, int iterations)
{
    const std::string opening = name;
    benchmark::RegisterBenchmark(opening.c_str(), [=](benchmark::State& state) {
        timeOpening<W>(state, database(), [=](benchmark::State& timed, const W& window) {
            if (static_cast<std::size_t>((window.*list)->topLevelItemCount()) != rows)
                timed.SkipWithError("the list does not hold every row");
        });
    })->Unit(benchmark::kMillisecond)->Iterations(iterations);
    benchmark::RegisterBenchmark((opening + "_BareFill").c_str(), [=](benchmark::State& state) {
        static const ShownCells cells =
            shownCells<W>(database(), [list](const W& window) -> const QTreeWidget& { return *(window.*list); });
        timeBareFill(state, database(), reads, cells, rows);
    })->Unit(benchmark::kMillisecond)->Iterations(iterations);
    return true;
}

}  // namespace window_bench
