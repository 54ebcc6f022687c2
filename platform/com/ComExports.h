#pragma once
// The four entry points of the in-process server, as the library Kennel exports
// them and regsvr and the program reach them. Results are COM's 32-bit codes:
// negative is failure.

#include <cstdint>

namespace com {

using Result = std::int32_t;
inline constexpr Result S_OK = 0;
inline constexpr Result S_FALSE = 1;
inline constexpr Result E_POINTER = static_cast<Result>(0x80004003u);
inline constexpr Result E_FAIL = static_cast<Result>(0x80004005u);
inline constexpr Result CLASS_E_CLASSNOTAVAILABLE = static_cast<Result>(0x80040111u);

}  // namespace com

extern "C" {

// Records the class, its interface and its type library in the registry, with
// the library's own absolute path as the server (com::registerServer).
// S_OK, or E_FAIL when the registry cannot be written.
com::Result DllRegisterServer();

// Removes what DllRegisterServer recorded. S_OK, also when nothing was recorded;
// E_FAIL when the registry cannot be written.
com::Result DllUnregisterServer();

// Hands out in *factory the library's class factory for classId, given in
// registry form ("{B9D4EAEF-...}", any case). The factory belongs to the library
// and lives while the library stays loaded; its type is declared with the class.
// S_OK; CLASS_E_CLASSNOTAVAILABLE (with *factory null) for any other class;
// E_POINTER when classId or factory is null.
com::Result DllGetClassObject(const char* classId, void** factory);

// S_OK when no object the library made is alive and no factory is locked, so
// the library may be unloaded; S_FALSE otherwise.
com::Result DllCanUnloadNow();

}
