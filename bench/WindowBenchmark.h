#pragma once
// What the window benchmarks share: a busy kennel's clients and veterinarians,
// and the timed loop that opens one window in the main window's area.

#include "app/kit/ChildWindows.h"
#include "app/shell/modGlobal.h"
#include "tests/support/TempDatabase.h"

#include <QCoreApplication>
#include <QMdiArea>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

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

}  // namespace window_bench
