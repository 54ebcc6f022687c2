/*
 * Seeds and reads the database behind the client window tests. After the base fixture's setup, two
 * veterinarian rows are added so the windows' vet lists have entries. The helpers write whole
 * client rows, read single stored columns and the error log file, and fetch the client datasheet
 * preview's words for the tests to check.
 */
#include "tests/app/records/ClientTesting.h"

#include <fstream>
#include <iterator>

namespace client_testing {

void ClientWindowTest::SetUp()
{
    WindowTest::SetUp();
    // The two vets are inserted out of alphabetical order, so a list that shows them by name
    // proves its own sort.
    const char* insertVet = "INSERT INTO tblVets (VetID, VetName, Clinic) VALUES (?, ?, ?)";
    database.execute(insertVet, {"V-1", "Dr Zed", "Zed Animal Hospital"});
    database.execute(insertVet, {"V-2", "Dr Ames", "Ames Clinic"});
}

void ClientWindowTest::insertClient(const StoredClient& c)
{
    // FullName is derived here as last, a comma and a space, then first; the dayCare field goes to
    // XtraText1.
    database.execute("INSERT INTO tblClients (CustID, LName, FName, FullName, Add1, Add2, City, State, Zip, "
                     "HPhone, OPhone, Email, Notes, XtraText1, Vet) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {c.key, c.last, c.first, c.last + ", " + c.first, c.add1, c.add2, c.city, c.state, c.zip,
                      c.homePhone, c.otherPhone, c.email, c.notes, c.dayCare, c.vet});
}

std::string ClientWindowTest::stored(const std::string& key, const std::string& column)
{
    // Only the key is bound as a parameter; the column name becomes part of the query text.
    return database.scalar("SELECT " + column + " FROM tblClients WHERE CustID = ?", {key});
}

std::string ClientWindowTest::errorLog() const
{
    // The log sits in the database's folder; when it is absent the stream reads nothing and the
    // result is an empty string.
    std::ifstream log(database.folder() / "error.log");
    return {std::istreambuf_iterator<char>(log), {}};
}

QString ClientWindowTest::datasheetWords(int* previews)
{
    // Reads the client datasheet's preview; previews, when given, receives how many previews show.
    return previewWords(reports::ReportId::rptClient, previews);
}

}  // namespace client_testing
