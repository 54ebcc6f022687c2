/*
 * Builds key paths under HKEY_CLASSES_ROOT from the fixed identifiers, then writes or deletes them
 * through the registry store. Each write loads and saves the whole store, and each chain of &&
 * stops at the first step that fails, so the keys written before that step stay in place.
 */
#include "platform/com/registration.h"

#include "platform/com/ComIdentity.h"
#include "platform/registry/registry.h"

#include <string>

namespace com {
namespace {

const std::string kClassKey = std::string("CLSID\\") + kClassId;
const std::string kInterfaceKey = std::string("Interface\\") + kInterfaceId;
const std::string kTypeLibraryKey = std::string("TypeLib\\") + kTypeLibraryId;

bool write(const std::string& keyPath, const char* name, const std::string& value)
{
    return registry::writeString(registry::HKEY_CLASSES_ROOT, keyPath, name, value);
}

}  // namespace

bool registerServer(const std::filesystem::path& libraryPath)
{
    std::error_code error;
    // Made absolute and normalized so the path works from any current folder: "lib/../x.so" run
    // from "/opt/app" becomes "/opt/app/x.so".
    const std::string library = std::filesystem::absolute(libraryPath, error).lexically_normal().string();
    if (error)
        return false;
    const std::string version = kTypeLibraryKey + "\\" + kTypeLibraryVersion;
    return write(kClassKey, "", std::string(kTypeLibraryName) + "." + kClassName) &&
           write(kClassKey + "\\InprocServer32", "", library) &&
           write(kClassKey + "\\InprocServer32", "ThreadingModel", "Apartment") &&
           write(kClassKey + "\\TypeLib", "", kTypeLibraryId) &&
           write(kInterfaceKey, "", kInterfaceName) &&
           write(kInterfaceKey + "\\TypeLib", "", kTypeLibraryId) &&
           write(version, "", kTypeLibraryName) &&
           write(version + "\\0\\linux", "", library);
}

bool unregisterServer()
{
    // deleteKey succeeds for an absent key, so unregistering twice still returns true.
    return registry::deleteKey(registry::HKEY_CLASSES_ROOT, kClassKey) &&
           registry::deleteKey(registry::HKEY_CLASSES_ROOT, kInterfaceKey) &&
           registry::deleteKey(registry::HKEY_CLASSES_ROOT, kTypeLibraryKey);
}

}  // namespace com
