#include "bench/WindowBenchmark.h"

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

}  // namespace window_bench
