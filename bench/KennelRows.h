#pragma once
// A busy kennel's records, the one source of every benchmark's rows: they vary
// as a kennel's do (names, addresses, phones, notes, amounts and dates differ
// from row to row; cities, states and veterinarians are shared), and each value
// is a fixed hash of its row, so that every run, on every standard library,
// reads the same rows.

#include "platform/ado/connection.h"
#include "tests/support/TempDatabase.h"

#include <functional>
#include <string>

namespace bench {

// Runs `rows` on one connection to the database, inside one transaction.
void writeRows(const testing_support::TempDatabase& database, const std::function<void(ado::Connection&)>& rows);

// The business profile: its fees and tax rate, cents included.
void addProfile(ado::Connection& connection);

struct Client {
    std::string id;  // "C-<row>"
    std::string lastName, firstName, fullName;  // fullName "<last>, <first>"
    std::string address1, address2, city, state, zip;
    std::string homePhone, otherPhone, email, notes;  // empty: none
    std::string dayCare;  // "YES" or "NO"
    std::string usualVet;  // one of vetName(1) to vetName(40)
    double balance;  // cents included; about a third owe nothing, a few hold a credit
};

// Client `row` (from 1); no two rows up to 98,304 have the same name.
Client client(int row);

// Clients C-first to C-<first + count - 1>.
void addClients(ado::Connection& connection, int count, int first = 1);

// How many of clients C-1 to C-count owe a balance (above zero).
int owingClients(int count);

// The name of veterinarian V-<row> (from 1), "Dr <first> <last>".
std::string vetName(int row);

// Veterinarians V-1 to V-count, each in one of a few clinics.
void addVets(ado::Connection& connection, int count);

// Boarding reservations B-first to B-<first + count - 1> for clients C-1 to
// C-clients, arriving over the ten months before this month and staying a day
// to three weeks; those up to B-open have not departed, the rest have.
void addBookings(ado::Connection& connection, int count, int clients, int open, int first = 1);

// Grooming appointments G-1 to G-count for clients C-1 to C-clients over the ten
// months before this month, each with its own services and fees.
void addGroomings(ado::Connection& connection, int count, int clients);

}  // namespace bench
