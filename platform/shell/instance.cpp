#include "platform/shell/instance.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace shell {
namespace {

std::filesystem::path lockFile(const std::string& name)
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/')
        return std::filesystem::path(runtime) / (name + ".lock");
    return std::filesystem::path("/tmp") / (name + "-" + std::to_string(getuid()) + ".lock");
}

}  // namespace

InstanceLock::InstanceLock(const std::string& name)
{
    // Close-on-exec, so that programs started from here do not keep the lock
    // after we end; no following links planted in a shared /tmp.
    descriptor_ = open(lockFile(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor_ < 0)
        return;
    int result;
    while ((result = flock(descriptor_, LOCK_EX | LOCK_NB)) < 0 && errno == EINTR) {
    }
    if (result == 0)
        return;
    anotherCopyRunning_ = errno == EWOULDBLOCK;
    close(descriptor_);
    descriptor_ = -1;
}

InstanceLock::~InstanceLock()
{
    if (descriptor_ >= 0)
        close(descriptor_);
}

}  // namespace shell
