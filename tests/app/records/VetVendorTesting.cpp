/*
 * Writes veterinarian and vendor rows with every column taken from the stored structs, reads one
 * column of any table back by its key column, and checks the prompt, style and title of the last
 * message box the windows showed. Tests call these around the window actions they drive, comparing
 * what a window stored with the rows in the database.
 */
#include "tests/app/records/VetVendorTesting.h"

namespace records_testing {

void RecordWindowTest::insertVet(const StoredVet& v)
{
    // The office and other numbers land in OPhone and CPhone.
    database.execute("INSERT INTO tblVets (VetID, VetName, Clinic, Add1, Add2, City, State, Zip, OPhone, CPhone, "
                     "Email, Notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {v.key, v.name, v.clinic, v.add1, v.add2, v.city, v.state, v.zip, v.office, v.other, v.email,
                      v.notes});
}

void RecordWindowTest::insertVendor(const StoredVendor& v)
{
    // The fax field is stored in Phone3, after Phone1 and Phone2.
    database.execute("INSERT INTO tblVendor (VendorID, Vendor, Add1, Add2, City, State, Zip, Country, Phone1, "
                     "Phone2, Phone3, Email, WebURL, Contact, Notes) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {v.key, v.name, v.add1, v.add2, v.city, v.state, v.zip, v.country, v.phone1, v.phone2, v.fax,
                      v.email, v.web, v.contact, v.notes});
}

std::string RecordWindowTest::stored(const std::string& table, const std::string& keyColumn, const std::string& key,
                                     const std::string& column)
{
    // Table, key column and column are written into the query text; only key is bound.
    return database.scalar("SELECT " + column + " FROM " + table + " WHERE " + keyColumn + " = ?", {key});
}

void RecordWindowTest::expectLastBox(const std::string& prompt, unsigned style, const std::string& title)
{
    // Style and title failures also print the prompt, so a loop over several prompts shows which
    // one failed.
    const testing_support::ShownBox& box = boxes.last();
    EXPECT_EQ(box.prompt, prompt);
    EXPECT_EQ(box.style, style) << prompt;
    EXPECT_EQ(box.title, title) << prompt;
}

}  // namespace records_testing
