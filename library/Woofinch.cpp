/*
 * Implements the Woofinch object's lifetime and the frames that every data member runs in.
 * Construction finds the folder and prepares the connection without opening it. Each read, write
 * or confirm frame opens the connection, begins a transaction, runs its work, commits and closes.
 * On an AdoError a frame either closes quietly (Silent) or passes the error to reportFailure,
 * which rolls back, closes, may log, and shows the error box. Session::execute decides by the
 * frame's handling which failing statements reach the frame, and money, Clean and escape prepare
 * the values that members bind.
 */
#include "library/Woofinch.h"

#include "library/ErrorLog.h"
#include "platform/msgbox/msgbox.h"
#include "platform/settings.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kennel {
namespace {

// The folder of the loaded library file itself, not the current folder.
std::filesystem::path libraryFolder()
{
    // dladdr on this function's own address yields the shared object that contains it, so the
    // answer does not depend on the current folder.
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&libraryFolder), &info) == 0 || !info.dli_fname)
        throw ado::AdoError(ado::kUnspecifiedError, "The library's folder cannot be found.");
    return std::filesystem::absolute(info.dli_fname).parent_path();
}

void showLibraryErrorBox(long number, const std::string& description, const std::string& where,
                         const std::string& function)
{
    msgbox::MsgBox("ERROR # " + std::to_string(number) + "\r\n\r\n" + description + "\r\n" + where +
                       "\r\nFunction: " + function,
                   msgbox::vbCritical + msgbox::vbOKOnly, msgbox::kApplicationTitle);
}

// One counter shared by every object; both constructors raise it and the destructor lowers it.
std::atomic<int> objectsAlive = 0;

}  // namespace

int Woofinch::liveObjects()
{
    return objectsAlive;
}

// Rounds on the decimal digits themselves: scaling the binary value by 10000
// first would put some halves (0.07125 is 712.4999... then) below the line.
// Infinity, NaN and amounts beyond the engine's currency type are no amount:
// the engine would round them into a balance.
double money(float value)
{
    // Checked before formatting because to_chars writes "inf" or "nan" with no 'e', and the digit
    // parsing below relies on finding one.
    if (!std::isfinite(value))
        throw ado::AdoError(ado::kUnspecifiedError, "An amount of money must be a finite number, not " +
                                                        std::string(std::isnan(value) ? "NaN" : value < 0 ? "-infinity" : "infinity") + ".");
    // Seven significant digits, d.dddddde+XX (in any locale): the value is the
    // digits times 10^(XX - 6).
    char text[32];
    // The magnitude is formatted and the sign is restored at the end. Example: 0.07125f prints as
    // "7.125000e-02", so digits = 7125000 and exponent = -2.
    const char* end = std::to_chars(text, text + sizeof text, std::fabs(static_cast<double>(value)),
                                    std::chars_format::scientific, 6).ptr;
    const char* exponentAt = std::find(static_cast<const char*>(text), end, 'e');
    int exponent = 0;
    // from_chars accepts a leading '-' but not '+', so a '+' is skipped.
    std::from_chars(exponentAt + (exponentAt[1] == '+' ? 2 : 1), end, exponent);
    std::int64_t digits = 0;
    for (const char* at = text; at != exponentAt; ++at) {
        if (*at != '.')
            digits = digits * 10 + (*at - '0');
    }
    // Currency holds 922337203685477.5807 in size; in seven digits the largest
    // amount within it is 9.223372e14.
    if (exponent > 14 || (exponent == 14 && digits > 9'223'372))
        throw ado::AdoError(ado::kUnspecifiedError,
                            "An amount of money must lie between -922337203685477.5808 and 922337203685477.5807, not " +
                                std::string(value < 0 ? "-" : "") + std::string(static_cast<const char*>(text), end) + ".");
    // From 100 on, seven digits leave at most four places: the text is the amount.
    if (exponent >= 2) {
        // For example, 123.4567f gives "1.234567e+02", which is read back as 123.4567 and gets the
        // caller's sign through copysign.
        double amount = 0;
        std::from_chars(text, end, amount);
        return std::copysign(amount, static_cast<double>(value));
    }
    // Ten-thousandths are the digits times 10^(exponent - 2): drop the extra places, halves up.
    std::int64_t units = 0;
    // With 0.07125f, dropped = 4 and divisor = 10000, so units = 712, plus 1 because 2 * 5000 >=
    // 10000, giving 0.0713. When more than seven places would be dropped, the seven digits are
    // below half a unit, so units stays 0.
    if (const int dropped = 2 - exponent; dropped <= 7) {
        std::int64_t divisor = 1;
        for (int i = 0; i < dropped; ++i)
            divisor *= 10;
        units = digits / divisor + (2 * (digits % divisor) >= divisor ? 1 : 0);
    }
    return static_cast<double>(value < 0 ? -units : units) / 10000.0;
}

Woofinch::Woofinch()
{
    ++objectsAlive;
    try {
        // A folder that cannot be found, or a failing setup, goes to initializeFailed instead of
        // escaping the constructor.
        initialize(libraryFolder());
    } catch (const ado::AdoError& error) {
        initializeFailed(error.number(), error.description());
    }
}

Woofinch::Woofinch(const std::filesystem::path& libraryFolder)
{
    ++objectsAlive;
    // Here an AdoError reaches the caller with no box and no log.
    initialize(libraryFolder);
}

Woofinch::~Woofinch()
{
    --objectsAlive;
}

// Creation touches neither the database file nor the log.
void Woofinch::initialize(const std::filesystem::path& folder)
{
    folder_ = folder;
    // Text for the strConnect property only. The connection itself receives the real file and
    // password through setDataSource.
    strConnect_ = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + settings::databaseFile(folder_).string() +
                  ";Jet OLEDB:Database Password=******;User ID=;Persist Security Info=False;";
    conDataBase_ = std::make_unique<ado::Connection>();
    conDataBase_->setDataSource(settings::databaseFile(folder_), settings::databasePassword(folder_));
}

void Woofinch::initializeFailed(long number, const std::string& description)
{
    // Without a connection object, every later member fails in openConnection and shows its own
    // error box.
    conDataBase_.reset();
    msgbox::MsgBox("The database cannot be found!  If the database has been \r\n"
                   "moved it must be relocated back to the original folder! ",
                   msgbox::vbCritical + msgbox::vbOKOnly, msgbox::kApplicationTitle);
    appendErrorBlock(folder_, {14, "Initialize Database Connection", number, description, true});
}

void Woofinch::openConnection()
{
    if (!conDataBase_)
        throw ado::AdoError(ado::kUnspecifiedError, "There is no connection object.");
    conDataBase_->Open();
}

void Woofinch::reportFailure(const ado::AdoError& error, const Reporting& reporting, bool log)
{
    // The guard covers objects whose connection was reset or replaced with none.
    if (conDataBase_) {
        conDataBase_->RollbackTrans();
        conDataBase_->Close();
    }
    // Only the Logging handling logs, and only for a member that has a log label.
    if (log && !reporting.logLabel.empty())
        appendErrorBlock(folder_, {reporting.titleBlanks, reporting.logLabel, error.number(),
                                   error.description(), false});
    // The failing member's name stays readable through strFunction() after the box is shown.
    strFunction_ = reporting.function;
    showLibraryErrorBox(error.number(), error.description(), reporting.where, strFunction_);
}

RecordsetPtr Session::execute(const std::string& sql, const ado::Parameters& parameters,
                              long* recordsAffected)
{
    try {
        return connection_.Execute(sql, parameters, recordsAffected);
    } catch (const ado::AdoError& error) {
        // Silent lets the body carry on past any failing statement, with no recordset.
        if (handling_ == Woofinch::Handling::Silent)
            return nullptr;
        // Only a syntax or access error whose text says "already exists" counts. Every other error
        // goes to the frame, which undoes the whole transaction.
        const bool alreadyExists = error.number() == ado::kSyntaxOrAccessError &&
                                   std::strstr(error.what(), "already exists") != nullptr;
        if (handling_ == Woofinch::Handling::TableExists && alreadyExists)
            return nullptr;
        throw;
    }
}

RecordsetPtr Woofinch::readFrame(Handling handling, const Reporting& reporting, const std::string& sql,
                                 const ado::Parameters& parameters)
{
    try {
        openConnection();
        conDataBase_->BeginTrans();
        RecordsetPtr rows = conDataBase_->Execute(sql, parameters);
        conDataBase_->CommitTrans();
        conDataBase_->Close();
        // Cleared on success so that lastReadFailure always describes the latest read only.
        lastReadFailure_.reset();
        return rows;
    } catch (const ado::AdoError& error) {
        // Recorded before the branch, so both silent and reporting reads leave the cause behind.
        lastReadFailure_ = error;
        if (handling == Handling::Silent) {
            if (conDataBase_)
                conDataBase_->Close();
            return nullptr;
        }
        reportFailure(error, reporting, handling == Handling::Logging);
        return nullptr;
    }
}

bool Woofinch::writeFrame(Handling handling, const Reporting& reporting,
                          const std::function<void(Session&)>& body)
{
    try {
        openConnection();
        conDataBase_->BeginTrans();
        Session session(*conDataBase_, handling);
        body(session);
        conDataBase_->CommitTrans();
        conDataBase_->Close();
        return true;
    } catch (const ado::AdoError& error) {
        // Under Silent the session has already swallowed statement errors, so only opening,
        // beginning or committing can reach this point.
        if (handling == Handling::Silent) {
            // Nothing ran when the file could not be opened; the caller's result is fixed.
            if (conDataBase_)
                conDataBase_->Close();
            return true;
        }
        reportFailure(error, reporting, handling == Handling::Logging);
        return false;
    }
}

bool Woofinch::confirmFrame(const std::string& member, const std::function<bool(Session&)>& body)
{
    try {
        openConnection();
        conDataBase_->BeginTrans();
        // BoxOnly makes a failing DELETE throw before the question is asked.
        Session session(*conDataBase_, Handling::BoxOnly);
        const bool confirmed = body(session);
        if (confirmed)
            conDataBase_->CommitTrans();
        else
            conDataBase_->RollbackTrans();
        conDataBase_->Close();
        return confirmed;
    } catch (const ado::AdoError& error) {
        // Never ask about, nor report as done, a delete that did not happen.
        reportFailure(error, {member, {}}, false);
        return false;
    }
}

std::string Woofinch::Clean(std::string& strText)
{
    std::string escaped;
    escaped.reserve(strText.size());
    for (const char c : strText) {
        // NULs are dropped and each apostrophe is doubled. Example: "  O'Hara " becomes "  O''Hara
        // " in the caller's text and is returned as "O''Hara".
        if (c == '\0')
            continue;
        escaped += c;
        if (c == '\'')
            escaped += '\'';
    }
    strText = escaped;
    // Only blanks are trimmed, not tabs. Text made only of blanks, or empty text, returns empty.
    const auto first = escaped.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return escaped.substr(first, escaped.find_last_not_of(' ') - first + 1);
}

std::string Woofinch::StripSpaces(std::string& strText)
{
    // Every blank is removed, inner ones included. The caller's text and the result are the same.
    std::erase(strText, ' ');
    return strText;
}

std::string Woofinch::escape(std::string& element)
{
    const std::string escaped = Clean(element);
    std::string stored;
    stored.reserve(escaped.size());
    // Clean doubled every apostrophe, so each doubled pair in the trimmed copy stands for one
    // typed apostrophe. "O''Hara" is stored as "O'Hara", and a typed "''" is stored as "''".
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        stored += escaped[i];
        if (escaped[i] == '\'' && i + 1 < escaped.size() && escaped[i + 1] == '\'')
            ++i;
    }
    return stored;
}

}  // namespace kennel
