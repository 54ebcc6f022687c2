#include "bench/KennelRows.h"

namespace bench {

std::string clientLastName(int i)
{
    static const char* const lastNames[] = {"Adams", "Baker", "de Vries", "Evans", "O'Neil", "Nguyen", "Smith", "Walsh"};
    return lastNames[i % 8] + std::to_string(i % 1000);
}

void addClients(ado::Connection& connection, int count)
{
    for (int i = 1; i <= count; ++i) {
        const std::string lastName = clientLastName(i);
        connection.Execute("INSERT INTO tblClients (CustID, LName, FName, Add1, City, State, Zip, HPhone, "
                           "Email, Notes, XtraText1, Vet, FullName, BalDue) "
                           "VALUES (?, ?, 'Pat', '12 Marsh Road', 'Fenton', 'VT', '05401', '802-555-0100', "
                           "'pat@example.test', 'Prefers the quiet run.', 'NO', 'Dr Kim', ?, ?)",
                           {"C-" + std::to_string(i), lastName, lastName + ", Pat", (i % 5) * 12.5});
    }
}

}  // namespace bench
