#pragma once
// Start-up: the entry procedure Main and its steps.

#include <QMainWindow>

#include <functional>
#include <memory>

// What Main brings up once the business profile is loaded.
struct StartupWindows {
    // Loads the main window without showing it; its constructor is its load.
    std::function<std::unique_ptr<QMainWindow>()> loadMainWindow;
    // Loads the splash window, which runs its progress, and unloads it.
    // Empty: the program's splash window frmSplash.
    std::function<void()> runSplash;
};

// Refuses a second copy, has the library registered, creates objWoofinch,
// checks and offers to back up the database, loads the business profile (the
// first-run window when there is none) and brings up the main window behind the
// splash. Returns the main window, shown; nothing when start-up stopped at an
// error, after logging it and showing the program's error box. A second copy, a
// missing or unreadable database and an abandoned first-run window end the
// process inside.
std::unique_ptr<QMainWindow> Main(const StartupWindows& windows);

// Makes the installation folder current and tells whether anything stands
// under the database's name; true also when the test itself fails.
bool DatabaseExists();
// Opens the database, which rolls back what a crash left half written, reads
// its schema and profile table, and makes the indexes an older file lacks
// (those that keys shared by several rows keep out are named in error.log).
// When it cannot be read, says why and the remedy that fits in one box and
// ends the program with a failure status.
void CheckDatabase();
// Asks whether to back the database up and, on Yes, copies it into DataBackup.
void BackupDatabase();
// Replaces the copy in DataBackup with a copy of the database that passed the
// engine's full check; false when no copy could be written (the earlier one
// stays). A database that fails the check is not copied: the program says so
// and ends.
bool CopyDatabase();
// Reads the business profile into strCompany, sngTaxRate and sngDayCareFee;
// without one, the first-run window has the user enter it. A profile that
// cannot be read ends the program with the reason, as CheckDatabase does.
void LoadConfiguration();
