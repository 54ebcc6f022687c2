// Client, veterinarian and user writes.

#include "library/Woofinch.h"

#include "platform/msgbox/msgbox.h"

namespace kennel {
namespace {

constexpr unsigned kDeleteQuestion = msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2;

}  // namespace

bool Woofinch::AddClient(TextArray& strText)
{
    return writeFrame(Handling::Logging, {"AddClient", "AddClient - DLL Function", 14}, [&](Session& session) {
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

bool Woofinch::DeleteClient(const std::string& strID)
{
    return confirmFrame("DeleteClient", [&](Session& session) {
        session.execute("DELETE FROM tblClients WHERE CustID = ?", {strID});
        return msgbox::MsgBox("Delete this Client Record?\r\n\r\nOnce deleted it can't be recovered!",
                              kDeleteQuestion, "** WARNING **") != msgbox::vbNo;
    });
}

}  // namespace kennel
