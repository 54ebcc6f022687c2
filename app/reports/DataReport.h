#pragma once
// The report data environment: one connection of its own, conReport, and the
// seventeen named commands whose recordsets (rs followed by the command's name)
// the reports read. A recordset is read whole when its command runs, so the
// connection holds nothing of the database while a preview shows it.

#include "platform/ado/connection.h"

#include <QString>

#include <array>
#include <filesystem>
#include <memory>

namespace reports {

enum class Command {
    cmdSchedToday,
    cmd10DaySchedule,
    cmd30DaySchedule,
    cmd183Schedule,
    cmd365YearSchedule,
    cmdOccupancy,
    cmdDayCareOnly,
    cmgGrooming,
    cmdAddressList,
    cmdVendor,
    cmdPastDue,
    cmdProfile,
    cmdCust,
    cmdGroom,
    cmdInvoice,
    cmdReceipt,
    cmdPaymentHistory,
};
inline constexpr std::size_t kCommandCount = 17;

// "cmdProfile", and its recordset's name "rscmdProfile".
QString commandName(Command command);
QString recordsetName(Command command);
// Whether the command takes the one text parameter (a record's key).
bool takesKey(Command command);

class DataReport {
public:
    // An environment over <folder>/kennel/kennel_db.wfd with the folder's
    // database password; nothing opens until the first command runs.
    explicit DataReport(const std::filesystem::path& installationFolder);
    ~DataReport();
    DataReport(const DataReport&) = delete;
    DataReport& operator=(const DataReport&) = delete;

    // The program's one environment, created at its first use over the
    // installation folder.
    static DataReport& instance();
    // Drops the program's environment, closing its connection (at exit).
    static void release();
    static bool exists();

    // Runs the command, with the key when it takes one, and leaves its rows
    // open in its recordset. Opens conReport first when it is closed. Throws
    // ado::AdoError when the connection cannot open or the statement fails;
    // the recordset then stays closed.
    void run(Command command, const QString& key = {});
    bool isOpen(Command command) const;
    void close(Command command);
    // The open recordset of the command; null while it is closed. Holders keep
    // the rows after the environment closes it.
    std::shared_ptr<const ado::Recordset> recordset(Command command) const;

    ado::Connection conReport;

private:
    std::array<std::shared_ptr<ado::Recordset>, kCommandCount> recordsets_;
};

}  // namespace reports
