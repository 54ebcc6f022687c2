// Business profile storage: the one row of tblConfig.

#include "library/RecordWrites.h"
#include "library/Woofinch.h"

namespace kennel {
namespace {

constexpr std::size_t kAddTexts = 9;     // strText(0) to strText(8), MFID last
constexpr std::size_t kUpdateTexts = 8;  // strText(0) to strText(7)
constexpr std::size_t kFees = 5;         // sngFees(0) to sngFees(4)

}  // namespace

// Inserts the profile row: MFID as passed, the texts escaped, the medium-dog
// fee stored a second time as the default fee.
bool Woofinch::AddConfig(TextArray& strText, SingleArray& sngFees, float sngTax)
{
    return writeFrame(Handling::Logging, {"AddConfig", "AddConfig - DLL Function", 14}, [&](Session& session) {
        requireElements(strText, kAddTexts);
        requireElements(sngFees, kFees);
        session.execute(
            "INSERT INTO tblConfig (MFID, Company, Add1, Add2, City, State, Zip, OPhone, Email, "
            "SmallDogFee, MediumDogFee, LargeDogFee, CatFee, DefaultDogFee, DayCareFee, TaxRate) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {strText[8], escape(strText[0]), escape(strText[1]), escape(strText[2]),
             escape(strText[3]), escape(strText[4]), escape(strText[5]), escape(strText[6]),
             escape(strText[7]), money(sngFees[0]), money(sngFees[1]), money(sngFees[2]),
             money(sngFees[3]), money(sngFees[1]), money(sngFees[4]), money(sngTax)});
    });
}

// Rewrites every profile row except its MFID. Changing no row is a failure:
// the caller would otherwise believe a profile was stored that is not there.
bool Woofinch::UpdateConfig(TextArray& strText, SingleArray& sngFees, float sngTax)
{
    const Reporting reporting{"Update Config", "Update Config - DLL Function", 13, "In the DLL code module"};
    return writeFrame(Handling::Logging, reporting, [&](Session& session) {
        requireElements(strText, kUpdateTexts);
        requireElements(sngFees, kFees);
        long changed = 0;
        session.execute(
            "UPDATE tblConfig SET TaxRate = ?, Company = ?, Add1 = ?, Add2 = ?, City = ?, "
            "State = ?, Zip = ?, OPHone = ?, Email = ?, SmallDogFee = ?, MediumDogFee = ?, "
            "LargeDogFee = ?, DefaultDogFee = ?, DayCareFee = ?, CatFee = ?",
            {money(sngTax), escape(strText[0]), escape(strText[1]), escape(strText[2]),
             escape(strText[3]), escape(strText[4]), escape(strText[5]), escape(strText[6]),
             escape(strText[7]), money(sngFees[0]), money(sngFees[1]), money(sngFees[2]),
             money(sngFees[1]), money(sngFees[4]), money(sngFees[3])},
            &changed);
        if (changed == 0)
            throw ado::AdoError(ado::kUnspecifiedError, "No business profile was found to update.");
    });
}

RecordsetPtr Woofinch::LoadConfig()
{
    return readFrame(Handling::Silent, {}, "SELECT * FROM tblConfig");
}

RecordsetPtr Woofinch::LoadTax()
{
    return readFrame(Handling::Silent, {}, "SELECT TaxRate FROM tblConfig");
}

}  // namespace kennel
