// Grooming reservation writes and the grooming list.

#include "library/RecordWrites.h"
#include "library/Woofinch.h"

#include <array>

namespace kennel {
namespace {

constexpr std::size_t kTextElements = 31;  // strText(0) to strText(30); 28 and 29 are not read
constexpr std::array<std::string_view, 18> kFeeColumns = {
    "BrushBath", "BrushOnly", "Matt", "Oil", "FaceFeetTail", "MedBath", "Flea", "Teeth", "Nails",
    "Transport", "BasicCut", "StandardCut", "ShowCut", "SpecialCut", "OtherFee", "SubTotal", "Tax",
    "GroomTotal",
};

// Columns 1 to 47 of the reservation in statement order: what both the insert
// and the update write. Fees and totals are stored as passed, nothing computed.
Assignments groomingRecord(TextArray& strText, const SingleArray& sngFees, const ado::DateTime& datDate,
                           const Escape& escaped)
{
    Assignments record{
        {"Customer", escaped(strText[0])},
        {"CustID", strText[27]},
        {"GroomCode", escaped(strText[2])},
        {"Phone1", escaped(strText[3])},
        {"DateIn", datDate},
        {"TimeIn", escaped(strText[4])},
        {"Notes", escaped(strText[5])},
        {"LegsScissors", strText[6]},
        {"LegsDemat", strText[7]},
        {"LegsBands", strText[8]},
        {"BodyBands", strText[9]},
        {"BodyPoms", strText[10]},
        {"BodyOther", strText[11]},
        {"OtherBody", escaped(strText[12])},
        {"FaceClean", strText[13]},
        {"FaceMustache", strText[14]},
        {"FaceGoatee", strText[15]},
        {"FeetPretty", strText[16]},
        {"FeetRound", strText[17]},
        {"FeetOther", strText[18]},
        {"OtherFeet", escaped(strText[19])},
        {"Tail", escaped(strText[20])},
        {"Ears", escaped(strText[21])},
        {"Groomer", escaped(strText[24])},
        {"RegBlade", escaped(strText[22])},
        {"StripBlade", escaped(strText[23])},
    };
    for (std::size_t i = 0; i < kFeeColumns.size(); ++i)
        record.push_back({kFeeColumns[i], money(sngFees[i])});
    record.insert(record.end(), {
        {"PetName", escaped(strText[1])},
        {"Breed", escaped(strText[30])},
        {"TimeOut", escaped(strText[25])},
    });
    return record;
}

}  // namespace

// Deletes, then asks; the answer keeps or undoes the deletion.
bool Woofinch::DeleteGroom(const std::string& strID)
{
    return confirmFrame("DeleteGroom", [&](Session& session) {
        session.execute("DELETE FROM tblGrooming WHERE GroomID = ?", {strID});
        return userConfirms("Delete this Grooming Record?\r\n\r\nOnce deleted it can't be recovered!");
    });
}

// One new grooming reservation, stamped with the time it was added. False after
// the logged and reported failure, with nothing stored.
bool Woofinch::AddGrooming(TextArray& strText, SingleArray& sngFees, const ado::DateTime& datDate)
{
    const Reporting reporting{"AddGrooming", "AddGrooming - DLL Function", 14};
    return writeFrame(Handling::Logging, reporting, [&](Session& session) {
        requireElements(strText, kTextElements);
        requireElements(sngFees, kFeeColumns.size());
        const Escape escaped = [this](std::string& text) { return escape(text); };
        const auto record = followedBy(groomingRecord(strText, sngFees, datDate, escaped),
                                       {{"AddDate", ado::DateTime::now()}, {"GroomID", strText[26]}});
        run(session, insertInto("tblGrooming", record));
    });
}

// Every grooming reservation, in the order the database returns them; nothing
// when the query fails.
RecordsetPtr Woofinch::LoadGrooms()
{
    return readFrame(Handling::Silent, {}, "SELECT * FROM tblGrooming");
}

// Rewrites the reservation keyed by strText(26); the date it was added stays. A
// key that no row has changes nothing and is no failure.
bool Woofinch::UpdateGrooming(TextArray& strText, SingleArray& sngFees, const ado::DateTime& datDate)
{
    const Reporting reporting{"UpdateGrooming", "UpdateGrooming - DLL Function", 14};
    return writeFrame(Handling::Logging, reporting, [&](Session& session) {
        requireElements(strText, kTextElements);
        requireElements(sngFees, kFeeColumns.size());
        const Escape escaped = [this](std::string& text) { return escape(text); };
        const auto record = groomingRecord(strText, sngFees, datDate, escaped);
        run(session, updateWhere("tblGrooming", record, "GroomID", strText[26]));
    });
}

}  // namespace kennel
