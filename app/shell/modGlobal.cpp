#include "app/shell/modGlobal.h"

#include "app/kit/Hourglass.h"
#include "app/kit/TrimFields.h"
#include "app/reports/DataReport.h"
#include "app/shell/EndProcess.h"
#include "platform/registry/registry.h"
#include "platform/shell/shell.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <ctime>
#include <optional>
#include <thread>

std::unique_ptr<kennel::Woofinch> objWoofinch;
std::unique_ptr<ado::Connection> conRptData;
QString strProcedure;
ado::RecordsetPtr rsShared;
QTreeWidgetItem* itmShared = nullptr;
QString strCompany;
float sngTaxRate = 0;
float sngDayCareFee = 0;
QString strPasswordProtection;
short intSkipProtectionPrompt = 0;
QString strCurrentUser;

namespace {

// The registry call reads into a buffer of this many bytes, its terminating NUL included.
constexpr std::size_t kRegistryBufferBytes = 255;


}  // namespace

void CloseRecordset()
{
    // A recordset closed already is released all the same; nothing is left pending.
    if (rsShared)
        rsShared->Close();
    rsShared.reset();
}

bool Wait(short seconds)
{
    // Second boundaries of the wall clock: a clock set back makes the wait last
    // until it has passed the recorded moment again.
    const std::time_t start = std::time(nullptr);
    while (std::time(nullptr) - start <= seconds) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        // Briefly, so the windows stay lively without keeping a processor busy.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::uint32_t SelectHive(bool classesRoot, bool currentConfig, bool currentUser, bool dynData,
                         bool localMachine, bool performanceData, bool users)
{
    if (classesRoot)
        return registry::HKEY_CLASSES_ROOT;
    if (currentConfig)
        return registry::HKEY_CURRENT_CONFIG;
    if (currentUser)
        return registry::HKEY_CURRENT_USER;
    if (dynData)
        return registry::HKEY_DYN_DATA;
    if (localMachine)
        return registry::HKEY_LOCAL_MACHINE;
    if (performanceData)
        return registry::HKEY_PERFORMANCE_DATA;
    if (users)
        return registry::HKEY_USERS;
    return 0;
}

QString ReadRegistryString(const QString& keyPath, const QString& valueName, bool classesRoot,
                           bool currentConfig, bool currentUser, bool dynData, bool localMachine,
                           bool performanceData, bool users, bool trailingBackslash)
{
    const registry::Hive hive =
        SelectHive(classesRoot, currentConfig, currentUser, dynData, localMachine, performanceData, users);
    const auto value = registry::readString(hive, keyPath.toStdString(), valueName.toStdString());
    // A value that does not fit the buffer with its NUL is not read at all.
    if (!value || value->size() + 1 > kRegistryBufferBytes)
        return {};
    QString text = kit::withoutBlanks(QString::fromStdString(*value));
    if (trailingBackslash && !text.endsWith(QLatin1Char('\\')))
        text += QLatin1Char('\\');
    return text;
}

namespace {

// How long an opener is watched: one that runs on with the page open ended well.
constexpr int kOpenerWatchMilliseconds = 20000;
constexpr int kOpenerPollMilliseconds = 100;

void showNotOpened(const QString& what, const QString& why)
{
    kit::windowMsgBox(QStringLiteral("Woofinch could not open ") + what + QStringLiteral(".\r\n\r\n") + why,
                      msgbox::vbExclamation + msgbox::vbOKOnly);
}

// A box naming what could not be opened: at once when the opener did not
// start, later when it ends with a failure. Nothing waits for it meanwhile.
void tellWhenNotOpened(const shell::Watch& watch, const QString& what, const QString& opener)
{
    if (!watch) {
        showNotOpened(what, QStringLiteral("The program that opens it (%1) could not be started.").arg(opener));
        return;
    }
    auto* timer = new QTimer(QCoreApplication::instance());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenerWatchMilliseconds);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, watch, what, opener, deadline] {
        const std::optional<int> status = watch->exitStatus();
        if (!status && std::chrono::steady_clock::now() < deadline)
            return;
        timer->deleteLater();
        if (status && *status != 0)
            showNotOpened(what, QStringLiteral("The program that opens it (%1) reported a failure (exit status %2).")
                                    .arg(opener)
                                    .arg(*status));
    });
    timer->start(kOpenerPollMilliseconds);
}

}  // namespace

void OpenWebPage(const QString& address)
{
    const QString command = ReadRegistryString(QStringLiteral("htmlfile\\shell\\open\\command"), QString(),
                                               true, false, true, false, false, false, false, false);
    const std::string line = (command + QLatin1Char(' ') + address).toStdString();
    const std::vector<std::string> arguments = shell::splitCommandLine(line);
    tellWhenNotOpened(shell::startWatched(line, shell::WindowStyle::Normal), QStringLiteral("the web page ") + address,
                      QString::fromStdString(arguments.empty() ? std::string() : arguments.front()));
}

void OpenHelpPage()
{
    const auto folder = installationPath();
    tellWhenNotOpened(shell::openHelp(folder),
                      QStringLiteral("the help file ") +
                          QString::fromStdString(shell::helpFile(folder).string()),
                      QString::fromLatin1(shell::kDesktopOpener));
}

void ExitProgram(int exitStatus)
{
    reports::DataReport::release();
    objWoofinch.reset();
    conRptData.reset();
    makeInstallationFolderCurrent();
    kit::showDefaultPointer();
    endProcessNow(exitStatus);
}
