// A small in-process server for regsvr to load: it registers itself the way the
// library Kennel does.

#include "platform/com/ComExports.h"
#include "platform/com/registration.h"

#include <dlfcn.h>

extern "C" com::Result DllRegisterServer()
{
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&DllRegisterServer), &self) || !self.dli_fname)
        return com::E_FAIL;
    return com::registerServer(self.dli_fname) ? com::S_OK : com::E_FAIL;
}

extern "C" com::Result DllUnregisterServer()
{
    return com::unregisterServer() ? com::S_OK : com::E_FAIL;
}
