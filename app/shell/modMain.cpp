#include "app/shell/modMain.h"

#include "app/kit/Hourglass.h"
#include "app/kit/RuntimeError.h"
#include "app/setup/frmNewConfig.h"
#include "app/shell/DatabaseCheck.h"
#include "app/shell/EndProcess.h"
#include "app/shell/frmSplash.h"
#include "app/shell/modGlobal.h"
#include "platform/ado/connection.h"
#include "platform/msgbox/msgbox.h"
#include "platform/settings.h"
#include "platform/shell/instance.h"
#include "platform/shell/shell.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

const std::string kTitle = msgbox::kApplicationTitle;

void processPendingEvents()
{
    QCoreApplication::processEvents();
}

std::filesystem::path folderPath()
{
    return installationFolder().toStdString();
}

std::filesystem::path databaseFile()
{
    return settings::databaseFile(folderPath());
}

std::filesystem::path backupFile()
{
    return startup::backupFile(folderPath());
}

std::filesystem::path backupFolder()
{
    return backupFile().parent_path();
}

// Opening the database reads it, which rolls back what a crash left half written.
void openDatabase(ado::Connection& connection)
{
    connection.setDataSource(databaseFile(), settings::databasePassword(folderPath()));
    connection.Open();
}

// One box with the cause and the remedy that fits it; then the program ends,
// with a failure status, before anything could be typed into a database that
// cannot keep it.
[[noreturn]] void endWithUnreadableDatabase(const ado::AdoError& error)
{
    kit::showHourglass();
    const startup::Diagnosis diagnosis = startup::diagnose(folderPath(), error);
    kit::showDefaultPointer();
    msgbox::MsgBox("The database cannot be read.\r\n\r\n" + diagnosis.cause +
                       (diagnosis.remedy.empty() ? "" : "\r\n\r\n" + diagnosis.remedy),
                   msgbox::vbCritical + msgbox::vbOKOnly, " ERROR - DATABASE CANNOT BE READ");
    ExitProgram(EXIT_FAILURE);
}

// True when another copy holds the instance lock; otherwise this copy holds it
// for the rest of its run.
bool anotherCopyRunning()
{
    static std::optional<shell::InstanceLock> lock;
    lock.emplace();
    return lock->anotherCopyRunning();
}

// The registration tool lies beside the program, where the system's search path
// does not look, and finds the library beside itself.
void startLibraryRegistration()
{
    const QString tool = QDir(installationFolder()).filePath(QStringLiteral("regsvr"));
    shell::startCommandLine(('"' + tool + "\" /s libkennel.so").toStdString(), shell::WindowStyle::Hidden);
}

void handleStartupError(const ErrorDescription& error)
{
    kit::showHourglass();
    appendStartupErrorBlock(folderPath(), error.number, error.description);
    kit::showDefaultPointer();
    strProcedure = QStringLiteral("SubMain Load Procedure");
    showProgramErrorBox(error.number, error.description);
}

// Runs one step of Main from the library object on. A missing file or path
// (53, 75) is passed over and start-up goes on; any other error is handled and
// start-up stops: false.
template <class Step>
bool attempt(Step&& step)
{
    try {
        step();
        return true;
    } catch (...) {
        const ErrorDescription error = currentError();
        if (error.number == kFileNotFound || error.number == kPathFileAccessError) {
            kit::showDefaultPointer();
            return true;
        }
        handleStartupError(error);
        return false;
    }
}

void showDatabaseNotFound()
{
    kit::showDefaultPointer();
    msgbox::MsgBox("Database Not Found.\r\n\r\n"
                   "The database must reside in the folder where it was originally installed.",
                   msgbox::vbCritical + msgbox::vbOKOnly, " ERROR - DATABASE NOT FOUND");
}

void runSplash(const StartupWindows& windows)
{
    if (windows.runSplash) {
        windows.runSplash();
        return;
    }
    frmSplash splash;  // its load shows it and runs the progress; leaving unloads it
}

bool holdsDatabaseCopy(const std::filesystem::path& folder)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) && entry->path().extension() == ".wfd")
            return true;
    }
    return false;
}

// Only a database that opens and passes the engine's full check is copied, through
// the engine, into a file beside the backup that takes its place once complete:
// the last good copy is never replaced by a torn or damaged one.
bool replaceBackupCopy()
{
    ado::Connection database;
    try {
        openDatabase(database);
        database.Check();
    } catch (const ado::AdoError& error) {
        endWithUnreadableDatabase(error);
    }
    try {
        database.BackupTo(backupFile());
        return true;
    } catch (const ado::AdoError&) {
        return false;
    }
}

void showBackupOutcome(bool copied)
{
    const std::string place = installationFolder().toStdString() + "/DataBackup folder ";
    if (copied)
        msgbox::MsgBox("A copy of your database has been placed in the " + place +
                           "\r\n\r\nRefer to the help file for instructions on restoring this "
                           "database in case your current database is lost or damaged. ",
                       msgbox::vbInformation + msgbox::vbOKOnly, kTitle);
    else
        msgbox::MsgBox("A copy of your database could NOT be placed in the " + place +
                           "\r\n\r\nAny earlier copy there was left as it was. ",
                       msgbox::vbExclamation + msgbox::vbOKOnly, kTitle);
}

// A Null value, or one that is no number, cannot be converted: the global keeps its value.
void readProfileValue(const char* column, QString& global)
{
    try {
        const ado::Variant& value = rsShared->Field(column);
        if (!value.isNull() && !value.isEmpty())
            global = QString::fromStdString(value.toString());
    } catch (const ado::AdoError&) {
    }
}

void readProfileValue(const char* column, float& global)
{
    try {
        const ado::Variant& value = rsShared->Field(column);
        bool isNumber = value.isNumber();
        if (value.isText())
            QString::fromStdString(value.toString()).trimmed().toDouble(&isNumber);
        if (isNumber)
            global = static_cast<float>(value.toDouble());
    } catch (const ado::AdoError&) {
    }
}

}  // namespace

std::unique_ptr<QMainWindow> Main(const StartupWindows& windows)
{
    // Up to the library object, a failing step is simply skipped.
    kit::showHourglass();
    QGuiApplication::clipboard()->clear();
    if (anotherCopyRunning()) {
        kit::showDefaultPointer();
        msgbox::MsgBox(kTitle + " is already running on this computer! ",
                       msgbox::vbExclamation + msgbox::vbOKOnly, kTitle);
        endProcessNow();
    }
    startLibraryRegistration();

    if (!attempt(createObjWoofinch))
        return nullptr;
    bool found = true;
    if (!attempt([&found] { found = DatabaseExists(); }))
        return nullptr;
    if (!found) {
        showDatabaseNotFound();
        ExitProgram(EXIT_FAILURE);
    }
    if (!attempt(CheckDatabase) || !attempt(BackupDatabase) || !attempt(LoadConfiguration))
        return nullptr;

    // When start-up stops from here on, the hidden main window goes with it and
    // the process ends, rather than running on with no window to show.
    std::unique_ptr<QMainWindow> mainWindow;
    if (!attempt([&] { mainWindow = windows.loadMainWindow(); }))
        return nullptr;
    if (!attempt([&] { runSplash(windows); }))
        return nullptr;
    kit::showDefaultPointer();
    const bool shown = attempt([&] {
        if (!mainWindow)  // its load was passed over: showing it loads it
            mainWindow = windows.loadMainWindow();
        mainWindow->showMaximized();
    });
    return shown ? std::move(mainWindow) : nullptr;
}

bool DatabaseExists()
{
    kit::showHourglass();
    makeInstallationFolderCurrent();
    std::error_code error;
    // Anything of the file's name counts; what is not a file, the check tells.
    const bool found = std::filesystem::status(databaseFile(), error).type() != std::filesystem::file_type::not_found;
    kit::showDefaultPointer();
    return found;
}

void CheckDatabase()
{
    kit::showHourglass();
    std::vector<kennel::schema::LeftOutIndex> leftOut;
    try {
        leftOut = startup::checkDatabase(folderPath());
    } catch (const ado::AdoError& error) {
        endWithUnreadableDatabase(error);
    }
    // Start-up goes on without those indexes; the log says which keys stand in the way.
    if (!leftOut.empty())
        appendStartupErrorBlock(folderPath(), ado::kUnspecifiedError, startup::describeLeftOut(leftOut));
    kit::showDefaultPointer();
}

void BackupDatabase()
{
    if (msgbox::MsgBox("Do you want to make a backup copy of your current database before you begin?",
                       msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton1, kTitle) == msgbox::vbNo)
        return;
    kit::showHourglass();
    processPendingEvents();
    if (!holdsDatabaseCopy(backupFolder())) {
        std::error_code existsAlready;
        std::filesystem::create_directory(backupFolder(), existsAlready);
    }
    const bool copied = CopyDatabase();
    Wait(0);
    kit::showDefaultPointer();
    showBackupOutcome(copied);
}

bool CopyDatabase()
{
    processPendingEvents();
    processPendingEvents();
    const bool copied = replaceBackupCopy();
    processPendingEvents();
    return copied;
}

void LoadConfiguration()
{
    rsShared = objWoofinch ? objWoofinch->LoadConfig() : nullptr;
    // A profile that cannot be read is no first run.
    if (!rsShared) {
        const auto failure = objWoofinch ? objWoofinch->lastReadFailure() : std::nullopt;
        endWithUnreadableDatabase(failure.value_or(
            ado::AdoError(ado::kUnspecifiedError, "The database '" + databaseFile().string() + "' could not be read.")));
    }
    if (rsShared->Eof() && rsShared->Bof()) {
        sngTaxRate = 0;
        // Returns when the window hides itself after a save; abandoning it ends the process.
        frmNewConfig window;
        window.exec();
        kit::showDefaultPointer();
    } else {
        readProfileValue("Company", strCompany);
        readProfileValue("TaxRate", sngTaxRate);
        readProfileValue("DayCareFee", sngDayCareFee);
        kit::showDefaultPointer();
    }
    CloseRecordset();
}
