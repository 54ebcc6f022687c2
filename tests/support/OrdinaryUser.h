#pragma once
// Tests of files and folders that the process may not use. Root may use them
// all the same, so a child process that runs such a test as root first becomes
// an ordinary user, whom file permissions bind.

#include <filesystem>

namespace testing_support {

// In a child process only: gives up root for the user "nobody"; nothing when the
// process is no root. False when that fails.
bool becomeOrdinaryUser();

// Lets any user reach and change the folder (not what lies below it), so that a
// child that became an ordinary user can still work in it.
void openToEveryone(const std::filesystem::path& folder);

}  // namespace testing_support
