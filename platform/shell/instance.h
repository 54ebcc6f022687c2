#pragma once
// The single-instance test: a lock on a file in the user's runtime folder
// ($XDG_RUNTIME_DIR, else /tmp), taken when the object is made and held until it
// goes, normally for the life of the process.

#include <string>

namespace shell {

class InstanceLock {
public:
    // Tries to take the lock "<name>.lock" ("<name>-<uid>.lock" in /tmp).
    explicit InstanceLock(const std::string& name = "woofinch");
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when another process held the lock, so this one holds nothing. A lock
    // file that cannot be opened counts as no other copy: the program goes on.
    bool anotherCopyRunning() const { return anotherCopyRunning_; }

private:
    int descriptor_ = -1;
    bool anotherCopyRunning_ = false;
};

}  // namespace shell
