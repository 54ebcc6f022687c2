#pragma once
// The class factory that DllGetClassObject hands out: the one way the program
// creates Woofinch objects.

#include "library/Woofinch.h"

#include <atomic>
#include <memory>

namespace kennel {

class ClassFactory {
public:
    std::unique_ptr<Woofinch> CreateInstance() const { return std::make_unique<Woofinch>(); }
    // Keeps the library loaded while locked, whatever objects are alive.
    void LockServer(bool lock) { locks_ += lock ? 1 : -1; }
    int locks() const { return locks_; }

private:
    std::atomic<int> locks_ = 0;
};

// A new Woofinch object through the library's exported factory.
std::unique_ptr<Woofinch> newWoofinch();

}  // namespace kennel
