#pragma once
// What DllRegisterServer and DllUnregisterServer write to and remove from the
// registry for the class Woofinch:
//
//   HKEY_CLASSES_ROOT\CLSID\{class}                    @ = Kennel.Woofinch
//   HKEY_CLASSES_ROOT\CLSID\{class}\InprocServer32     @ = library path, ThreadingModel = Apartment
//   HKEY_CLASSES_ROOT\CLSID\{class}\TypeLib            @ = {type library}
//   HKEY_CLASSES_ROOT\Interface\{interface}            @ = _Woofinch
//   HKEY_CLASSES_ROOT\Interface\{interface}\TypeLib    @ = {type library}
//   HKEY_CLASSES_ROOT\TypeLib\{type library}\1.0       @ = Kennel
//   HKEY_CLASSES_ROOT\TypeLib\{type library}\1.0\0\linux  @ = library path

#include <filesystem>

namespace com {

// Records the class served by the library at libraryPath (made absolute).
// False when the registry cannot be written.
bool registerServer(const std::filesystem::path& libraryPath);

// Removes the three keys and everything below them. False when the registry
// cannot be written.
bool unregisterServer();

}  // namespace com
