// Client, veterinarian and user writes.

#include "library/RecordWrites.h"
#include "library/Woofinch.h"

#include <array>

namespace kennel {
namespace {

constexpr std::size_t kClientElements = 15;  // strText(0) to strText(14)
constexpr std::size_t kVetElements = 12;     // strText(0) to strText(11)
constexpr std::size_t kUserElements = 4;     // strText(0) to strText(3); 2 is not read
constexpr std::size_t kCageElements = 2;
constexpr std::size_t kPasscodeElement = 1;

// Columns of a veterinarian after the key, filled from strText(1) onwards.
constexpr std::array<std::string_view, 11> kVetColumns = {
    "VetName", "Clinic", "Add1", "Add2", "City", "State", "Zip", "OPhone", "CPhone", "Email", "Notes",
};

// The record continues the columns given, in the same order.
Assignments veterinarian(TextArray& strText, const Escape& escaped, Assignments record = {})
{
    for (std::size_t i = 0; i < kVetColumns.size(); ++i)
        record.push_back({kVetColumns[i], escaped(strText[i + 1])});
    return record;
}

}  // namespace

bool Woofinch::AddClient(TextArray& strText)
{
    return writeFrame(Handling::Logging, {"AddClient", "AddClient - DLL Function", 14}, [&](Session& session) {
        requireElements(strText, kClientElements);
        session.execute(
            "INSERT INTO tblClients (CustID, LName, FName, Add1, Add2, City, State, Zip, HPhone, "
            "OPhone, Email, Notes, XtraText1, Vet, FullName) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {strText[0], escape(strText[1]), escape(strText[2]), escape(strText[3]),
             escape(strText[4]), escape(strText[5]), escape(strText[6]), escape(strText[7]),
             escape(strText[8]), escape(strText[9]), escape(strText[10]), escape(strText[11]),
             strText[13], escape(strText[14]), escape(strText[12])});
    });
}

// Rewrites the client keyed by strText(0) and copies the client's name, address
// and phones into every booking, grooming, invoice and receipt that carries
// them, all in one transaction: when one statement fails, none stays.
bool Woofinch::UpdateClient(TextArray& strText)
{
    const Reporting reporting{"UpdateClient", "UpdateClient - DLL Function", 13};
    return writeFrame(Handling::Logging, reporting, [&](Session& session) {
        requireElements(strText, kClientElements);
        const std::string& key = strText[0];
        // The copies take the very values the client's row receives, so a
        // client's name and address read the same in every table.
        std::array<std::string, kClientElements> stored;
        for (const std::size_t element : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 12})
            stored[element] = escape(strText[element]);
        const Assignments address{{"Add1", stored[3]}, {"Add2", stored[4]}, {"City", stored[5]},
                                  {"State", stored[6]}, {"Zip", stored[7]}};

        run(session, updateWhere("tblClients",
                                 {{"LName", stored[1]}, {"FName", stored[2]}, {"Add1", stored[3]},
                                  {"Add2", stored[4]}, {"City", stored[5]}, {"State", stored[6]},
                                  {"Zip", stored[7]}, {"HPhone", stored[8]}, {"OPhone", stored[9]},
                                  {"Email", stored[10]}, {"Notes", stored[11]},
                                  {"XtraText1", strText[13]}, {"Vet", stored[14]},
                                  {"FullName", stored[12]}},
                                 "CustID", key));
        run(session, updateWhere("tblBookings", {{"Client", stored[12]}}, "CustID", key));
        run(session,
            updateWhere("TblGroom", {{"Phone1", stored[8]}, {"Customer", stored[12]}}, "CustID", key));
        run(session, updateWhere("tblGrooming",
                                 followedBy(address, {{"Phone1", stored[8]}, {"Phone2", stored[9]},
                                                      {"Customer", stored[12]}}),
                                 "CustID", key));
        const auto addressAndClient = followedBy(address, {{"Client", stored[12]}});
        run(session, updateWhere("tblInvoices", addressAndClient, "ClientID", key));
        run(session, updateWhere("tblreceipts", addressAndClient, "CustID", key));
    });
}

bool Woofinch::DeleteClient(const std::string& strID)
{
    return confirmFrame("DeleteClient", [&](Session& session) {
        session.execute("DELETE FROM tblClients WHERE CustID = ?", {strID});
        return userConfirms("Delete this Client Record?\r\n\r\nOnce deleted it can't be recovered!");
    });
}

// Deletes the user keyed by strID, then asks, naming strUserName as passed.
bool Woofinch::DeleteUser(const std::string& strID, const std::string& strUserName)
{
    return confirmFrame("DeleteUser", [&](Session& session) {
        session.execute("DELETE FROM tblUsers WHERE UserID = ?", {strID});
        return userConfirms("Delete " + strUserName +
                            "'s User Record?\r\n\r\nOnce deleted it can't be recovered!");
    });
}

// One new veterinarian.
bool Woofinch::AddVet(TextArray& strText)
{
    return writeFrame(Handling::Logging, {"AddVet", "AddVet - DLL Function", 14}, [&](Session& session) {
        requireElements(strText, kVetElements);
        const Escape escaped = [this](std::string& text) { return escape(text); };
        run(session, insertInto("tblVets", veterinarian(strText, escaped, {{"VetID", strText[0]}})));
    });
}

// One new user. The passcode element loses every blank in place before the
// database is opened, and is stored so.
bool Woofinch::AddUser(TextArray& strText)
{
    if (strText.size() > kPasscodeElement)
        StripSpaces(strText[kPasscodeElement]);
    return writeFrame(Handling::Logging, {"AddUser", "AddUser - DLL Function", 14}, [&](Session& session) {
        requireElements(strText, kUserElements);
        session.execute("INSERT INTO tblUsers (UserID, UserName, Passcode) VALUES (?, ?, ?)",
                        {strText[3], escape(strText[0]), escape(strText[kPasscodeElement])});
    });
}

// Rewrites the veterinarian keyed by strText(0); names copied into clients and
// bookings keep their text.
bool Woofinch::UpdateVet(TextArray& strText)
{
    return writeFrame(Handling::Logging, {"UpdateVet", "UpdateVet - DLL Function", 13}, [&](Session& session) {
        requireElements(strText, kVetElements);
        const Escape escaped = [this](std::string& text) { return escape(text); };
        run(session, updateWhere("tblVets", veterinarian(strText, escaped), "VetID", strText[0]));
    });
}

// Sets the run or cage, strText(1), of the booking keyed by strText(0).
bool Woofinch::UpdateCage(TextArray& strText)
{
    return writeFrame(Handling::Logging, {"UpdateCage", "UpdateCage - DLL Function", 13}, [&](Session& session) {
        requireElements(strText, kCageElements);
        session.execute("UPDATE tblBookings SET RunCage = ? WHERE BookingID = ?",
                        {escape(strText[1]), strText[0]});
    });
}

bool Woofinch::DeleteVet(const std::string& strID)
{
    return confirmFrame("DeleteVet", [&](Session& session) {
        session.execute("DELETE FROM tblVets WHERE VetID = ?", {strID});
        return userConfirms("Delete this Veterinarian Record?\r\n\r\nOnce deleted it can't be recovered!");
    });
}

// Deletes every user, then asks; No keeps them all.
bool Woofinch::RemovePasswordProtection()
{
    return confirmFrame("RemovePasswordProtection", [](Session& session) {
        session.execute("DELETE FROM tblUsers");
        return userConfirms("Disable Password Protection?", "** ARE YOU SURE **");
    });
}

// The stored passcode digest of the user keyed by strText: no row for an
// unknown key, nothing when the query fails. The caller compares.
RecordsetPtr Woofinch::ValidatePassCode(const std::string& strText)
{
    return readFrame(Handling::Silent, {}, "SELECT PassCode FROM tblUsers WHERE UserID = ?", {strText});
}

// Compared exactly as stored, so a code changed meanwhile is left alone.
bool Woofinch::UpgradePassCode(const std::string& strID, const std::string& strPlain, const std::string& strDigest)
{
    long changed = 0;
    writeFrame(Handling::Silent, {}, [&](Session& session) {
        session.execute("UPDATE tblUsers SET Passcode = ? WHERE UserID = ? AND Passcode = ? COLLATE BINARY",
                        {strDigest, strID, strPlain}, &changed);
    });
    return changed == 1;
}

}  // namespace kennel
