// The library's four entry points as an in-process server.

#include "library/ClassFactory.h"
#include "platform/com/ComExports.h"
#include "platform/com/ComIdentity.h"
#include "platform/com/registration.h"

#include <dlfcn.h>
#include <strings.h>

namespace {

// The single factory that DllGetClassObject hands out to every caller; DllCanUnloadNow reads its
// lock count.
kennel::ClassFactory factory;

}  // namespace

extern "C" com::Result DllRegisterServer()
{
    Dl_info self{};
    // dladdr on this function's own address yields the path of the loaded library, which
    // registration records; no path gives E_FAIL.
    if (!dladdr(reinterpret_cast<void*>(&DllRegisterServer), &self) || !self.dli_fname)
        return com::E_FAIL;
    return com::registerServer(self.dli_fname) ? com::S_OK : com::E_FAIL;
}

extern "C" com::Result DllUnregisterServer()
{
    return com::unregisterServer() ? com::S_OK : com::E_FAIL;
}

extern "C" com::Result DllGetClassObject(const char* classId, void** classFactory)
{
    if (!classId || !classFactory)
        return com::E_POINTER;
    *classFactory = nullptr;
    // Class ids compare without regard to letter case.
    if (strcasecmp(classId, com::kClassId) != 0)
        return com::CLASS_E_CLASSNOTAVAILABLE;
    *classFactory = &factory;
    return com::S_OK;
}

extern "C" com::Result DllCanUnloadNow()
{
    // Unloading is allowed only while no Woofinch object is alive and no lock is held.
    return kennel::Woofinch::liveObjects() == 0 && factory.locks() == 0 ? com::S_OK : com::S_FALSE;
}

namespace kennel {

std::unique_ptr<Woofinch> newWoofinch()
{
    void* found = nullptr;
    // Creation inside the library goes through the exported entry point, so it gets the same
    // factory as outside callers.
    if (DllGetClassObject(com::kClassId, &found) != com::S_OK)
        return nullptr;
    return static_cast<ClassFactory*>(found)->CreateInstance();
}

}  // namespace kennel
