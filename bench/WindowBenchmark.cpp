#include "bench/WindowBenchmark.h"

#include "bench/BareSqlite.h"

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

void timeBareFill(benchmark::State& state, const testing_support::TempDatabase& database, const Reads& reads,
                  const ShownCells& cells, std::size_t rows)
{
    if (cells.rows.size() != rows) {
        state.SkipWithError("the window did not show every row");
        return;
    }
    QMdiArea area;
    area.resize(1400, 1000);
    area.show();
    for (auto _ : state) {
        for (const char* sql : reads)
            benchmark::DoNotOptimize(bare::read(database.file(), testing_support::kTestPassword, sql));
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

}  // namespace window_bench
