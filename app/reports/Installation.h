#pragma once
// The installation folder as the reports see it: where the database, the
// settings file and the images are. The folder of the running program unless
// a test has named another.

#include <filesystem>

namespace reports {

std::filesystem::path installationFolder();

// Makes the reports use another folder from now on (tests); an empty path
// returns to the program's own folder.
void setInstallationFolder(std::filesystem::path folder);

}  // namespace reports
