#pragma once
// The state that every window of the program shares, for the whole run.

#include "library/Woofinch.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

class QTreeWidgetItem;

// The one library object; each window's load replaces it with a new one.
extern std::unique_ptr<kennel::Woofinch> objWoofinch;
// A connection object that each report makes at its start and nobody opens.
extern std::unique_ptr<ado::Connection> conRptData;
// The label on the "Procedure: " line of the program's own error box.
extern QString strProcedure;
// The result of the library call the running handler has just made.
extern ado::RecordsetPtr rsShared;
// The list row being added to a list or read from it.
extern QTreeWidgetItem* itmShared;
// The business profile: name, tax rate as a fraction, default day-care fee.
extern QString strCompany;
extern float sngTaxRate;
extern float sngDayCareFee;
extern QString strPasswordProtection;
extern short intSkipProtectionPrompt;
extern QString strCurrentUser;

// The shared procedures.

// Closes and releases rsShared when it holds a recordset.
void CloseRecordset();
// Lets the given whole seconds pass (second boundaries of the clock) while
// every window goes on handling its events. Always true.
bool Wait(short seconds);
// The predefined registry hive of the first flag set, in this order; 0 for none.
std::uint32_t SelectHive(bool classesRoot, bool currentConfig, bool currentUser, bool dynData,
                         bool localMachine, bool performanceData, bool users);
// A string value of the registry, trimmed; "" when anything fails.
QString ReadRegistryString(const QString& keyPath, const QString& valueName, bool classesRoot,
                           bool currentConfig, bool currentUser, bool dynData, bool localMachine,
                           bool performanceData, bool users, bool trailingBackslash);
// Opens a web page in the system's browser: the registry's command for web
// pages (HKEY_CLASSES_ROOT\htmlfile\shell\open\command), a blank and the
// address, started in a normal window without waiting. When that program
// cannot be started, or ends with a failure, a box names the page.
void OpenWebPage(const QString& address);
// Opens "Help/woofinch help.html" of the installation with the desktop's
// opener, without waiting; a box names the file when that fails.
void OpenHelpPage();
// The orderly end: releases the shared objects, makes the installation folder
// current and ends the process at once, without any window's closing handler.
// A start that cannot go on ends with a failure status.
[[noreturn]] void ExitProgram(int exitStatus = EXIT_SUCCESS);
// The folder the program runs from.
QString installationFolder();

// The installation folder and the library object that serves it.

// installationFolder() as a path, for the data layer and file work.
std::filesystem::path installationPath();

// Makes installationFolder() answer the folder from now on (tests); an empty
// folder returns to the folder of the running program.
void setInstallationFolder(const QString& folder);

// Makes the installation folder the current folder; nothing when it is already.
void makeInstallationFolderCurrent();

// A new library object for the installation folder, made by the library's class
// factory; null when none can be made. Every window's load makes its own with it.
std::unique_ptr<kennel::Woofinch> newObjWoofinch();

// Replaces objWoofinch with a new object that the library's class factory
// makes, which releases the previous one. When no object can be made, throws
// RuntimeError 429 and objWoofinch keeps the object it held.
void createObjWoofinch();

// What the program's own error handlers leave behind: a block in error.log and
// the program's error box. Start-up writes under its own label; other handlers
// (the business profile windows) name theirs.

// Appends the program's block for an error to "error.log" in the folder, with
// the log's header first when the file is new. A folder that cannot be written
// loses the block quietly.
void appendStartupErrorBlock(const std::filesystem::path& folder, long number,
                             const std::string& description);

// The same block under another handler's label; a new log's title line gets
// titleBlanks leading blanks.
void appendProgramErrorBlock(const std::filesystem::path& folder, const std::string& label,
                             int titleBlanks, long number, const std::string& description);

// The program's error box: "ERROR #" and the number, an empty line, the
// description, "In the: " module " code module", and strProcedure on the
// "Procedure: " line.
void showProgramErrorBox(long number, const std::string& description,
                         const std::string& module = "ModMain");
