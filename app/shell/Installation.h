#pragma once
// The installation folder (installationFolder() itself is declared in
// modGlobal.h) and the library object that serves it.

#include <QString>

#include <filesystem>

// installationFolder() as a path, for the data layer and file work.
std::filesystem::path installationPath();

// Makes installationFolder() answer the folder from now on (tests); an empty
// folder returns to the folder of the running program.
void setInstallationFolder(const QString& folder);

// Makes the installation folder the current folder; nothing when it is already.
void makeInstallationFolderCurrent();

// Replaces objWoofinch with a new object that the library's class factory
// makes, which releases the previous one. When no object can be made, throws
// RuntimeError 429 and objWoofinch keeps the object it held.
void createObjWoofinch();
