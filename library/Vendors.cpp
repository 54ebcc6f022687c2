// Vendor records. Unlike the other records the key comes last, in strText(14).

#include "library/RecordWrites.h"
#include "library/Woofinch.h"

#include <array>

namespace kennel {
namespace {

constexpr std::size_t kKeyElement = 14;

// The vendor's typed fields, strText(0) to strText(13) in this order.
constexpr std::array<std::string_view, 14> kVendorColumns = {
    "Vendor", "Add1",   "Add2",   "City",  "State",  "Zip",     "Country",
    "Phone1", "Phone2", "Phone3", "Email", "WebURL", "Contact", "Notes",
};

// The record continues the columns given, in the same order.
Assignments vendorRecord(TextArray& strText, const Escape& escaped, Assignments record = {})
{
    for (std::size_t i = 0; i < kVendorColumns.size(); ++i)
        record.push_back({kVendorColumns[i], escaped(strText[i])});
    return record;
}

}  // namespace

// Deletes, then asks; the answer keeps or undoes the deletion. A failure shows
// the library error box and asks nothing.
bool Woofinch::DeleteVendor(const std::string& strID)
{
    return confirmFrame("DeleteVendor", [&](Session& session) {
        session.execute("DELETE FROM tblVendor WHERE VendorID = ?", {strID});
        return userConfirms("Delete this Vendor Record?\r\n\r\nOnce deleted it can't be recovered!");
    });
}

// The names of all vendors in name order; nothing when the query fails.
RecordsetPtr Woofinch::LoadVendorNames()
{
    return readFrame(Handling::Silent, {}, "SELECT Vendor FROM tblVendor ORDER BY Vendor");
}

// Every vendor in name order; nothing when the query fails.
RecordsetPtr Woofinch::LoadVendors()
{
    return readFrame(Handling::Silent, {}, "SELECT * FROM tblVendor ORDER BY Vendor");
}

// Rewrites the vendor keyed by strText(14). A key that no row has changes
// nothing and is no failure.
bool Woofinch::UpdateVendor(TextArray& strText)
{
    return writeFrame(Handling::BoxOnly, {"UpdateVendor"}, [&](Session& session) {
        requireElements(strText, kKeyElement + 1);
        const Escape escaped = [this](std::string& text) { return escape(text); };
        const std::string& key = strText[kKeyElement];
        run(session, updateWhere("tblVendor", vendorRecord(strText, escaped), "VendorID", key));
    });
}

// One new vendor, its key first.
bool Woofinch::AddVendor(TextArray& strText)
{
    return writeFrame(Handling::BoxOnly, {"AddVendor"}, [&](Session& session) {
        requireElements(strText, kKeyElement + 1);
        const Escape escaped = [this](std::string& text) { return escape(text); };
        const auto record = vendorRecord(strText, escaped, {{"VendorID", strText[kKeyElement]}});
        run(session, insertInto("tblVendor", record));
    });
}

}  // namespace kennel
