/*
 * Implements the untimed checks and timed loops of the window benchmarks' bare reference.
 * differenceFrom compares the header first, then rowsDifference compares the reference's reads
 * with the loads and its written cells with the list's rows, row by row. roundDifference counts
 * the work of one `read` against the window's loads. timeBareFill and timeFill time their rounds
 * between bare::done() snapshots and stop at the first round whose work differs.
 */
#include "bench/WindowBenchmark.h"

#include "bench/BareSqlite.h"
#include "bench/Difference.h"

#include <QMdiSubWindow>

#include <string>

namespace window_bench {

// Reads only top-level items, each padded to the tree's column count, so a list with child items
// would compare its parents alone.
ShownCells cellsOf(const QTreeWidget& list)
{
    ShownCells cells;
    for (int column = 0; column < list.columnCount(); ++column)
        cells.header << list.headerItem()->text(column);
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < list.columnCount(); ++column)
            texts << list.topLevelItem(row)->text(column);
        cells.rows.push_back(texts);
    }
    return cells;
}

const bare::Columns& readAll(const testing_support::TempDatabase& database, const BareList& list,
                             std::vector<bare::Columns>& reads)
{
    reads.resize(list.reads.size());
    for (std::size_t statement = 0; statement < list.reads.size(); ++statement)
        bare::read(database.file(), testing_support::kTestPassword, list.reads[statement], reads[statement]);
    // `list.reads` must hold at least one statement, since back() on an empty vector is undefined.
    return reads.back();
}

std::string rowsDifference(const testing_support::TempDatabase& database, const BareList& list,
                           const std::vector<QStringList>& shown)
{
    std::vector<bare::Columns> reads;
    readAll(database, list, reads);
    if (std::string difference = bench::readsDifference(reads, database.folder(), list.loads); !difference.empty())
        return difference;
    // Writes the reference's cells through a real QTreeWidget, so its texts come back by the same
    // item text path cellsOf uses on the window's list.
    QTreeWidget tree;
    tree.setColumnCount(static_cast<int>(list.cells.size()));
    tree.addTopLevelItems(plain::items(reads.back(), list.cells));
    const std::vector<QStringList> written = cellsOf(tree).rows;
    // Comparing counts first lets the loop below index both vectors with the same row.
    if (written.size() != shown.size())
        return "the reference shows " + std::to_string(written.size()) + " rows, the list " +
               std::to_string(shown.size());
    for (std::size_t row = 0; row < shown.size(); ++row) {
        std::string difference =
            bench::textsDifference("row " + std::to_string(row), written[row], "the list's", shown[row]);
        if (!difference.empty())
            return difference;
    }
    return {};
}

std::string roundDifference(const testing_support::TempDatabase& database, const BareList& list,
                            const bare::Work& loads)
{
    std::vector<bare::Columns> reads;
    // Only the single `read` between this snapshot and the next counts, so the comparison holds
    // one round's statements and rows.
    const bare::Work before = bare::done();
    list.read(database, list, reads);
    return bench::workDifference(bare::done(before), "the window's loads", loads);
}

std::string differenceFrom(const testing_support::TempDatabase& database, const BareList& list,
                           const ShownCells& shown)
{
    const std::string difference =
        bench::textsDifference("the header", plain::header(list.cells), "the window's", shown.header);
    return difference.empty() ? rowsDifference(database, list, shown.rows) : difference;
}

void timeBareFill(benchmark::State& state, const testing_support::TempDatabase& database, const BareList& list,
                  const bare::Work& loads)
{
    // Each statement's columns kept across rounds, as the library keeps its recordsets' memory.
    static std::vector<bare::Columns> reads;
    QMdiArea area;
    area.resize(1400, 1000);
    area.show();
    bare::Work before = bare::done();
    for (auto _ : state) {
        const bare::Columns& rows = list.read(database, list, reads);
        // The area's sub-window takes the tree, so closing all sub-windows and flushing deferred
        // deletes frees it each round.
        auto* tree = new QTreeWidget;
        tree->setHeaderLabels(plain::header(list.cells));
        tree->addTopLevelItems(plain::items(rows, list.cells));
        area.addSubWindow(tree)->show();
        QCoreApplication::processEvents();

        // Closing, deleting and the work check stay out of the measured time.
        state.PauseTiming();
        area.closeAllSubWindows();
        // Closed sub-windows are deleted later; flushing DeferredDelete here keeps each round's
        // windows from piling up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!bench::roundHeldTo(state, before, "the window's loads", loads))
            break;
        state.ResumeTiming();
    }
}

void timeFill(benchmark::State& state, const std::function<std::unique_ptr<QTreeWidget>()>& newList,
              const std::function<void(QTreeWidget&)>& fill)
{
    bare::Work before = bare::done();
    for (auto _ : state) {
        state.PauseTiming();
        // The list is made with the clock paused, so only `fill` is timed.
        std::unique_ptr<QTreeWidget> list = newList();
        state.ResumeTiming();
        fill(*list);
        state.PauseTiming();
        list.reset();
        // The expected work is empty: any statement a fill steps ends the loop.
        if (!bench::roundHeldTo(state, before, "a fill", {}))
            break;
        state.ResumeTiming();
    }
}

}  // namespace window_bench
