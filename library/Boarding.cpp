// Boarding reservation writes, and the purge of old records.

#include "library/RecordWrites.h"
#include "library/Woofinch.h"

namespace kennel {
namespace {

constexpr std::size_t kAddElements = 31;     // strText(0) to strText(30)
constexpr std::size_t kUpdateElements = 32;  // and Departed in strText(31)
constexpr std::size_t kDates = 2;            // arrival and departure
constexpr int kKeptDays = 730;

enum class Write { Insert, Update };

// The reservation's columns in statement order. The insert leads with the key;
// the update selects its row by the key instead and writes Departed after DepartTime.
Assignments reservation(Write write, TextArray& strText, const DateArray& datDate, short intAge,
                        float sngDayCare, const Escape& escaped)
{
    Assignments record;
    if (write == Write::Insert)
        record.push_back({"BookingID", strText[0]});
    record.insert(record.end(), {
        {"Client", escaped(strText[1])},
        {"CustID", escaped(strText[22])},
        {"Breed", escaped(strText[2])},
        {"Sex", escaped(strText[3])},
        {"Age", static_cast<int>(intAge)},
        {"PetName", escaped(strText[4])},
        {"DogCat", escaped(strText[5])},
        {"Vet", escaped(strText[6])},
        {"AgvAnimals", strText[7]},
        {"AgvPeople", strText[8]},
        {"Bites", strText[9]},
        {"Hyper", strText[10]},
        {"Shy", strText[11]},
        {"Attention", strText[12]},
        {"Friendly", strText[13]},
        {"Seperate", strText[14]},
        {"DayCare", strText[23]},
        {"ArriveDate", datDate[0]},
        {"ArriveTime", escaped(strText[15])},
        {"DepartDate", datDate[1]},
        {"DepartTime", escaped(strText[16])},
    });
    if (write == Write::Update)
        record.push_back({"Departed", strText[31]});
    record.insert(record.end(), {
        {"Medication", escaped(strText[17])},
        {"Feed", escaped(strText[18])},
        {"BookedBy", escaped(strText[19])},
        {"RunCage", escaped(strText[21])},
        {"XtraText1", strText[24]},
        {"Rabies", strText[25]},
        {"Parvo", strText[26]},
        {"Distemper", strText[27]},
        {"Bordetella", strText[28]},
        {"Heartworm", strText[29]},
        {"Fecal", strText[30]},
        {"XtraSng2", money(sngDayCare)},
        {"Notes", escaped(strText[20])},
    });
    return record;
}

}  // namespace

// One new reservation; a new row reads Departed "NO" by the column's default.
// False after the logged and reported failure, with nothing stored.
bool Woofinch::AddBooking(TextArray& strText, DateArray& datDate, short intAge, float sngDayCare)
{
    const Reporting reporting{"AddBooking", "AddBooking - DLL Function", 14};
    return writeFrame(Handling::Logging, reporting, [&](Session& session) {
        requireElements(strText, kAddElements);
        requireElements(datDate, kDates);
        const Escape escaped = [this](std::string& text) { return escape(text); };
        const auto record = reservation(Write::Insert, strText, datDate, intAge, sngDayCare, escaped);
        run(session, insertInto("tblBookings", record));
    });
}

// Rewrites the reservation keyed by strText(0), its departed mark included. A
// key that no row has changes nothing and is no failure.
bool Woofinch::UpdateBooking(TextArray& strText, DateArray& datDate, short intAge, float sngDayCare)
{
    const Reporting reporting{"UpdateBooking", "UpdateBooking - DLL Function", 14};
    return writeFrame(Handling::Logging, reporting, [&](Session& session) {
        requireElements(strText, kUpdateElements);
        requireElements(datDate, kDates);
        const Escape escaped = [this](std::string& text) { return escape(text); };
        const auto record = reservation(Write::Update, strText, datDate, intAge, sngDayCare, escaped);
        run(session, updateWhere("tblBookings", record, "BookingID", strText[0]));
    });
}

// Deletes, then asks; the answer keeps or undoes the deletion.
bool Woofinch::DeleteBooking(const std::string& strID)
{
    return confirmFrame("DeleteBooking", [&](Session& session) {
        session.execute("DELETE FROM tblBookings WHERE BookingID = ?", {strID});
        return userConfirms("Delete this Booking Record?\r\n\r\nOnce deleted it can't be recovered!");
    });
}

// Removes the invoices, reservations and receipts dated 730 days or more before
// now (local time, to the second). Silent: a table that cannot be purged is
// passed over, the others still are, and the result is always True. No balance
// is corrected for a purged invoice or receipt.
bool Woofinch::PurgeFiles()
{
    return writeFrame(Handling::Silent, {}, [](Session& session) {
        const ado::DateTime cutOff = ado::DateTime::now().addDays(-kKeptDays);
        session.execute("DELETE FROM tblInvoices WHERE InvDate <= ?", {cutOff});
        session.execute("DELETE FROM tblBookings WHERE DepartDate <= ?", {cutOff});
        session.execute("DELETE FROM tblreceipts WHERE PayDate <= ?", {cutOff});
    });
}

}  // namespace kennel
