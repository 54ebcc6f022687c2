#pragma once
// The class Woofinch: the program's one way into the kennel database. Every data
// member opens the file, runs its work in one transaction and closes it again;
// recordsets come back fully read, detached, and owned by the caller. Arrays pass
// by reference: the writing members leave escaped text in the caller's elements.

#include "platform/ado/connection.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kennel {

using ado::RecordsetPtr;
using TextArray = std::vector<std::string>;
using SingleArray = std::vector<float>;
using DateArray = std::vector<ado::DateTime>;

// The record-probe codes of RefreshFiles. Callers outside the program pass the
// numbers, so each keeps its value.
enum RefreshFilesType : std::uint8_t {
    rfClients = 1,
    rfVets = 2,
    rfOpenBookings = 3,
    rfDepartingBookings = 4,
    rfArrivalsToday = 5,
    rfArrivals10Days = 6,
    rfArrivals30Days = 7,
    rfBalanceDue = 8,
    rfAdvanceBookings = 9,
    rfUsers = 10,
    rfDayCareBookings = 11,
    rfInvoices = 12,
    rfPayments = 13,
    rfArrivals183Days = 14,
    rfArrivals366Days = 15,
    rfGroomings = 16,
    rfVendors = 17,
    rfEquipment = 18,
    rfInventory = 19,
    rfCurrentGroomings = 20,
};

class Session;

class Woofinch {
public:
    // The database lies below the folder that holds the library itself.
    Woofinch();
    // The same with the folder given (an installation folder other than the library's).
    explicit Woofinch(const std::filesystem::path& libraryFolder);
    ~Woofinch();
    Woofinch(const Woofinch&) = delete;
    Woofinch& operator=(const Woofinch&) = delete;

    // Properties. The connection string shows the password masked.
    ado::Connection* conDataBase() const { return conDataBase_.get(); }
    void setConDataBase(std::unique_ptr<ado::Connection> connection) { conDataBase_ = std::move(connection); }
    const std::string& strFunction() const { return strFunction_; }
    void setStrFunction(std::string name) { strFunction_ = std::move(name); }
    const std::string& strConnect() const { return strConnect_; }
    void setStrConnect(std::string text) { strConnect_ = std::move(text); }

    // Members, in interface order.
    RecordsetPtr FetchInventoryID();
    bool DeleteVendor(const std::string& strID);
    RecordsetPtr LoadVendorNames();
    RecordsetPtr LoadVendors();
    bool UpdateVendor(TextArray& strText);
    bool AddVendor(TextArray& strText);
    RecordsetPtr FetchVendorID();
    bool AlterConfigTable();
    bool AlterBoardingTable();
    bool AlterClientTable();
    bool CreateFeedTable();
    bool CreateVendorTable();
    bool CreateInventoryTable();
    bool CreateEquipmentTable();
    bool CreateGroomTable();
    bool DeleteGroom(const std::string& strID);
    bool AddGrooming(TextArray& strText, SingleArray& sngFees, const ado::DateTime& datDate);
    RecordsetPtr LoadGrooms();
    bool UpdateGrooming(TextArray& strText, SingleArray& sngFees, const ado::DateTime& datDate);
    bool UpdateBooking(TextArray& strText, DateArray& datDate, short intAge, float sngDayCare);
    bool AddBooking(TextArray& strText, DateArray& datDate, short intAge, float sngDayCare);
    bool DeleteBooking(const std::string& strID);
    bool PurgeFiles();
    bool AddClient(TextArray& strText);
    bool UpdateClient(TextArray& strText);
    bool DeleteClient(const std::string& strID);
    bool DeleteUser(const std::string& strID, const std::string& strUserName);
    bool AddVet(TextArray& strText);
    bool AddUser(TextArray& strText);
    bool UpdateVet(TextArray& strText);
    bool UpdateCage(TextArray& strText);
    bool DeleteVet(const std::string& strID);
    bool DeleteInvoice(const std::string& strID, float sngInvTotal, const std::string& strCustID);
    bool AddInvoice(SingleArray& sngFees, TextArray& strText, short intDays);
    bool AddReceipt(float sngPayment, TextArray& strText, float sngBalDue);
    bool DeletePayment(const std::string& strID, float sngPayment, const std::string& strCustID);
    bool AddConfig(TextArray& strText, SingleArray& sngFees, float sngTax);
    RecordsetPtr GetNewBookingID();
    RecordsetPtr FetchNewGroomID();
    RecordsetPtr FetchNewUserID();
    RecordsetPtr GetNewClientID();
    RecordsetPtr GetNewVetID();
    RecordsetPtr GetNewInvoiceID();
    RecordsetPtr GetNewReceiptID();
    RecordsetPtr LoadClients();
    RecordsetPtr LoadInvoices();
    RecordsetPtr LoadPayments();
    RecordsetPtr LoadClientsPastDue();
    RecordsetPtr LoadClientNames();
    RecordsetPtr LoadInvoiceClients();
    RecordsetPtr LoadVets();
    RecordsetPtr LoadVetNames();
    RecordsetPtr LoadBookings();
    RecordsetPtr LoadUsers();
    bool RemovePasswordProtection();
    RecordsetPtr ValidatePassCode(const std::string& strText);
    // Stores strDigest as the pass code of the user keyed by strID while that
    // user's row still holds strPlain; true when it did. Silent: a login goes
    // on whether or not the stored code could be replaced.
    bool UpgradePassCode(const std::string& strID, const std::string& strPlain, const std::string& strDigest);
    RecordsetPtr LoadCurrentBookings();
    ado::Variant LoadUpdateBookings();  // holds the recordset, or Empty
    RecordsetPtr LoadArrivalsToday();
    RecordsetPtr Load10DayArrivals();
    RecordsetPtr Load30DayArrivals();
    RecordsetPtr LoadConfig();
    RecordsetPtr LoadTax();
    bool UpdateConfig(TextArray& strText, SingleArray& sngFees, float sngTax);
    RecordsetPtr RefreshFiles(std::uint8_t bytType);
    // Doubles apostrophes and drops NULs in the caller's text; returns it trimmed of blanks.
    std::string Clean(std::string& strText);
    // Removes every blank from the caller's text and returns it.
    std::string StripSpaces(std::string& strText);

    // How a member deals with a failing step.
    enum class Handling {
        Silent,       // pass the step over and go on
        BoxOnly,      // undo, show the library error box, fail
        Logging,      // undo, append to error.log, show the box, fail
        TableExists,  // pass over "table already exists"; otherwise as BoxOnly
    };

    // How many objects of the class are alive (the library may unload at none).
    static int liveObjects();

    // Where error.log lives: the library's folder.
    const std::filesystem::path& folder() const { return folder_; }

    // Why the last probe or load gave no recordset; nothing after one that read.
    // The silent members show nothing themselves: with this their callers tell
    // a failure from an empty answer and can say why.
    const std::optional<ado::AdoError>& lastReadFailure() const { return lastReadFailure_; }

private:
    // The label and box lines that the logging handler writes for a member.
    struct Reporting {
        std::string function{};       // strFunction and the "Function: " line
        std::string logLabel{};       // the error.log label; empty: no log
        int titleBlanks = 14;         // blanks before the title of a new log
        std::string where = "In the Dynamic Link Library";
    };

    // Read frame: one SELECT, its recordset detached. Nothing when it failed.
    RecordsetPtr readFrame(Handling handling, const Reporting& reporting, const std::string& sql,
                           const ado::Parameters& parameters = {});
    // Write frame: the body runs its statements through the session after the
    // transaction has begun; True when committed.
    bool writeFrame(Handling handling, const Reporting& reporting,
                    const std::function<void(Session&)>& body);
    // Confirm frame: the body deletes and asks; its answer commits (true) or
    // rolls back (false). A connection or statement that fails shows the error
    // box, asks nothing and returns False.
    bool confirmFrame(const std::string& member, const std::function<bool(Session&)>& body);

    // The handlers' common end: undo, close, log, show the box.
    void reportFailure(const ado::AdoError& error, const Reporting& reporting, bool log);
    void initialize(const std::filesystem::path& folder);
    void initializeFailed(long number, const std::string& description);
    void openConnection();

    // A typed text as a member stores it: the caller's element is escaped in
    // place (Clean), and the value bound is trimmed, with its apostrophes as typed.
    std::string escape(std::string& element);

    friend class Session;

    std::filesystem::path folder_;
    std::unique_ptr<ado::Connection> conDataBase_;
    std::string strFunction_;
    std::string strConnect_;
    std::optional<ado::AdoError> lastReadFailure_;
};

// What a member's body uses to run its statements inside its frame. With silent
// handling a failing statement is passed over (no recordset); with the
// table-exists handling only "already exists" is passed over.
class Session {
public:
    Session(ado::Connection& connection, Woofinch::Handling handling)
        : connection_(connection), handling_(handling) {}
    RecordsetPtr execute(const std::string& sql, const ado::Parameters& parameters = {},
                         long* recordsAffected = nullptr);

private:
    ado::Connection& connection_;
    Woofinch::Handling handling_;
};

// A float crossing the library: its 7-significant-digit decimal text, held to
// four decimal places as the database keeps money. Throws AdoError for
// infinity, NaN and amounts beyond the engine's currency type
// (+-922337203685477.5807), so the member fails through its handler.
double money(float value);

}  // namespace kennel
