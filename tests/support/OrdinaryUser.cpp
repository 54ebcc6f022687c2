/*
 * Lets a test child drop root privileges so that file permissions bind it, and opens a folder so
 * that such a child can still work in it.
 */
#include "tests/support/OrdinaryUser.h"

#include <grp.h>
#include <unistd.h>

namespace testing_support {

bool becomeOrdinaryUser()
{
    if (geteuid() != 0)
        return true;
    constexpr uid_t kNobody = 65534;
    // Supplementary groups and the group id are dropped before the user id, because once setuid
    // gives up root they can no longer be changed.
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

void openToEveryone(const std::filesystem::path& folder)
{
    std::filesystem::permissions(folder, std::filesystem::perms::all);
}

}  // namespace testing_support
