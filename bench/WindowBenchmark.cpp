#include "bench/WindowBenchmark.h"

#include "bench/BareSqlite.h"
#include "bench/Difference.h"

#include <QMdiSubWindow>

#include <string>

namespace window_bench {

void writeRows(const testing_support::TempDatabase& database,
               const std::function<void(ado::Connection&)>& rows)
{
    ado::Connection connection;
    connection.setDataSource(database.file(), testing_support::kTestPassword);
    connection.Open();
    connection.BeginTrans();
    rows(connection);
    connection.CommitTrans();
    connection.Close();
}

void addClientsAndVets(ado::Connection& connection, int clients, int vets, const ado::Variant& homePhone)
{
    for (int i = 1; i <= clients; ++i) {
        const std::string lastName = "Walsh" + std::to_string(i);
        connection.Execute("INSERT INTO tblClients (CustID, LName, FName, HPhone, Vet, FullName) "
                           "VALUES (?, ?, 'Pat', ?, ?, ?)",
                           {"C-" + std::to_string(i), lastName, homePhone, "Dr Kim " + std::to_string(i % vets),
                            "Pat " + lastName});
    }
    for (int i = 1; i <= vets; ++i) {
        connection.Execute("INSERT INTO tblVets (VetID, VetName, Clinic) VALUES (?, ?, 'Fenton Animal Clinic')",
                           {"V-" + std::to_string(i), "Dr Kim " + std::to_string(i)});
    }
}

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
    return reads.back();
}

std::string rowsDifference(const testing_support::TempDatabase& database, const BareList& list,
                           const std::vector<QStringList>& shown)
{
    std::vector<bare::Columns> reads;
    readAll(database, list, reads);
    if (std::string difference = bench::readsDifference(reads, database.folder(), list.loads); !difference.empty())
        return difference;
    QTreeWidget tree;
    tree.setColumnCount(static_cast<int>(list.cells.size()));
    tree.addTopLevelItems(plain::items(reads.back(), list.cells));
    const std::vector<QStringList> written = cellsOf(tree).rows;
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

std::string differenceFrom(const testing_support::TempDatabase& database, const BareList& list,
                           const ShownCells& shown)
{
    const std::string difference =
        bench::textsDifference("the header", plain::header(list.cells), "the window's", shown.header);
    return difference.empty() ? rowsDifference(database, list, shown.rows) : difference;
}

void timeBareFill(benchmark::State& state, const testing_support::TempDatabase& database, const BareList& list)
{
    // Each statement's columns kept across rounds, as the library keeps its recordsets' memory.
    static std::vector<bare::Columns> reads;
    QMdiArea area;
    area.resize(1400, 1000);
    area.show();
    for (auto _ : state) {
        const bare::Columns& rows = readAll(database, list, reads);
        auto* tree = new QTreeWidget;
        tree->setHeaderLabels(plain::header(list.cells));
        tree->addTopLevelItems(plain::items(rows, list.cells));
        area.addSubWindow(tree)->show();
        QCoreApplication::processEvents();

        state.PauseTiming();
        area.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void timeFill(benchmark::State& state, const std::function<std::unique_ptr<QTreeWidget>()>& newList,
              const std::function<void(QTreeWidget&)>& fill)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QTreeWidget> list = newList();
        state.ResumeTiming();
        fill(*list);
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
}

}  // namespace window_bench
