#pragma once
// The state that every window of the program shares, for the whole run.

#include "library/Woofinch.h"

#include <QString>

#include <cstdint>
#include <memory>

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
// The orderly end: releases the shared objects, makes the installation folder
// current and ends the process at once, without any window's closing handler.
[[noreturn]] void ExitProgram();
// The folder the program runs from.
QString installationFolder();
