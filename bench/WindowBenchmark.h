#pragma once
// What the window benchmarks share: the timed loop that opens one window in the
// main window's area, and the bare reference of a list window: the engine reads
// its load's statements, plain Qt writes the values as its list's cells into a
// plain QTreeWidget, shown in the area the same way. Before anything is timed,
// the reference's reads are compared with the window's loads, its cells with
// the window's list, and the statements and rows a round of it reads with what
// the loads step and read; each timed round is held to that count too.

#include "app/kit/ChildWindows.h"
#include "app/shell/modGlobal.h"
#include "bench/Difference.h"
#include "bench/LoadStatements.h"
#include "bench/PlainCells.h"
#include "tests/support/TempDatabase.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QStringList>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace window_bench {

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

struct BareList;

// The bare read of a list's statements, each into its own columns in `reads`
// (OUT: one a statement, their memory kept from the read before); the last
// one's, the list's rows.
using BareRead = const bare::Columns& (*)(const testing_support::TempDatabase& database, const BareList& list,
                                         std::vector<bare::Columns>& reads);
const bare::Columns& readAll(const testing_support::TempDatabase& database, const BareList& list,
                             std::vector<bare::Columns>& reads);

// What a list window loads, and what its bare reference reads and shows: the
// library loads the window's load calls, in its order; the statements the
// reference runs, one a load, the last of them reading the list's rows; the
// list's columns, left to right; and how a timed round of the reference reads
// the statements.
struct BareList {
    std::vector<bench::loads::Load> loads;
    std::vector<const char*> reads;
    plain::Cells cells;
    BareRead read = readAll;
};

// Where the bare reference's reads differ from the loads (as many statements,
// each one's column names, row count and middle row), or its cells from a
// list's rows (`shown`); empty when they are the same.
std::string rowsDifference(const testing_support::TempDatabase& database, const BareList& list,
                           const std::vector<QStringList>& shown);

// Where the bare reference's reads differ from the loads, or its header or
// cells from what a window's list shows (`shown`); empty when they are the same.
std::string differenceFrom(const testing_support::TempDatabase& database, const BareList& list,
                           const ShownCells& shown);

// Where what a round of the reference reads (its `read`, once) differs from
// `loads`, what the window's loads step and read; empty when it is the same.
std::string roundDifference(const testing_support::TempDatabase& database, const BareList& list,
                            const bare::Work& loads);

// Times the bare read of the statements from the file, then a plain QTreeWidget
// with the list's header and its cells written from the values read, shown in
// an area, once an iteration: what the window shows, read and shown with
// nothing of ours. A round whose reads step other statements or rows than
// `loads` (what the window's loads do) is an error.
void timeBareFill(benchmark::State& state, const testing_support::TempDatabase& database, const BareList& list,
                  const bare::Work& loads);

// Times `fill` on a list `newList` makes, once an iteration; making the list and
// deleting it are not timed. A fill reads nothing: a round with a bare read is an error.
void timeFill(benchmark::State& state, const std::function<std::unique_ptr<QTreeWidget>()>& newList,
              const std::function<void(QTreeWidget&)>& fill);

// Registers the pair of benchmarks `name` (opening a W) and `name`_BareFill
// (its bare reference), each expecting `rows` rows; the reference is an error
// when its reads are not the window's loads, its cells not the window's, or a
// round of it steps other statements or rows than the loads. Returns true so
// that a namespace-scope constant can hold it.
template <class W, class List>
bool registerListWindow(const char* name, const testing_support::TempDatabase& (*database)(), List W::*list,
                        const BareList& bare, std::size_t rows, int iterations)
{
    const std::string opening = name;
    benchmark::RegisterBenchmark(opening.c_str(), [=](benchmark::State& state) {
        timeOpening<W>(state, database(), [=](benchmark::State& timed, const W& window) {
            if (static_cast<std::size_t>((window.*list)->topLevelItemCount()) != rows)
                timed.SkipWithError("the list does not hold every row");
        });
    })->Unit(benchmark::kMillisecond)->Iterations(iterations);
    const auto difference = std::make_shared<std::optional<std::string>>();  // found once a process
    const auto loads = std::make_shared<bare::Work>();
    benchmark::RegisterBenchmark((opening + "_BareFill").c_str(), [=](benchmark::State& state) {
        if (!*difference) {
            const ShownCells shown = shownCells<W>(
                database(), [list](const W& window) -> const QTreeWidget& { return *(window.*list); });
            *difference = shown.rows.size() == rows ? differenceFrom(database(), bare, shown)
                                                    : "the window did not show every row";
            *loads = bench::loadsWork(database().folder(), bare.loads);
            if ((*difference)->empty())
                *difference = roundDifference(database(), bare, *loads);
        }
        if (!(*difference)->empty())
            state.SkipWithError((*difference)->c_str());
        else
            timeBareFill(state, database(), bare, *loads);
    })->Unit(benchmark::kMillisecond)->Iterations(iterations);
    return true;
}

// Registers the pair `name` (an L of `columns` columns filled by `fill` from the
// rows `load` read, once a process and untimed) and `name`_Plain (a plain
// QTreeWidget filled with the items plain Qt writes from the same rows read
// bare): a list's fill alone, neither shown, so no header is written. The plain
// fill is an error when its reads are not the loads or its cells not the list's. Returns true like registerListWindow.
template <class L>
bool registerListFill(const char* name, const testing_support::TempDatabase& (*database)(),
                      ado::RecordsetPtr (kennel::Woofinch::*load)(),
                      const std::function<void(L&, ado::Recordset&)>& fill, const BareList& bare, int iterations)
{
    const int columns = static_cast<int>(bare.cells.size());
    const auto records = std::make_shared<ado::RecordsetPtr>();
    const auto read = [=]() -> ado::Recordset& {
        if (!*records)
            *records = (kennel::Woofinch(database().folder()).*load)();
        return **records;
    };
    const auto newList = [columns] {
        auto list = std::make_unique<L>();
        list->setColumnCount(columns);
        return list;
    };
    const std::string listFill = name;
    benchmark::RegisterBenchmark(listFill.c_str(), [=](benchmark::State& state) {
        timeFill(state, newList, [&](QTreeWidget& list) { fill(static_cast<L&>(list), read()); });
    })->Unit(benchmark::kMillisecond)->Iterations(iterations);
    const auto difference = std::make_shared<std::optional<std::string>>();  // found once a process
    benchmark::RegisterBenchmark((listFill + "_Plain").c_str(), [=](benchmark::State& state) {
        if (!*difference) {
            const auto list = newList();
            fill(*list, read());
            *difference = rowsDifference(database(), bare, cellsOf(*list).rows);
        }
        if (!(*difference)->empty()) {
            state.SkipWithError((*difference)->c_str());
            return;
        }
        std::vector<bare::Columns> reads;
        const bare::Columns& rows = readAll(database(), bare, reads);
        timeFill(state, [&bare] {
            auto tree = std::make_unique<QTreeWidget>();
            tree->setHeaderLabels(plain::header(bare.cells));
            return tree;
        }, [&](QTreeWidget& tree) { tree.addTopLevelItems(plain::items(rows, bare.cells)); });
    })->Unit(benchmark::kMillisecond)->Iterations(iterations);
    return true;
}

}  // namespace window_bench
