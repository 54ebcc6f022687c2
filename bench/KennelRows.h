#pragma once
// A busy kennel's clients, the same wherever a benchmark times a list of them.

#include "platform/ado/connection.h"

#include <string>

namespace bench {

// The last name of client i: eight families ("de Vries", "O'Neil" among them), numbered.
std::string clientLastName(int i);

// Clients C-1 to C-count with an address, a note and a usual veterinarian,
// FullName "<last name>, Pat", and a balance of (i % 5) * 12.5: each fifth owes nothing.
void addClients(ado::Connection& connection, int count);

}  // namespace bench
