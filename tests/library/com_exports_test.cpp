/*
 * Checks the library's COM entry points. DllGetClassObject refuses an unserved class id and a null
 * id. DllCanUnloadNow gives S_FALSE only while a Woofinch made by kennel::newWoofinch is alive.
 * DllRegisterServer records the library file as the class's InprocServer32 value.
 */
#include "library/ClassFactory.h"
#include "platform/com/ComExports.h"
#include "platform/com/ComIdentity.h"
#include "platform/registry/registry.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(ComExports, TheFactoryServesOnlyTheWoofinchClass)
{
    void* factory = nullptr;
    EXPECT_EQ(DllGetClassObject("{00000000-0000-0000-0000-000000000000}", &factory),
              com::CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
    // A null class id gives E_POINTER, and the refused call before it leaves the out pointer null.
    EXPECT_EQ(DllGetClassObject(nullptr, &factory), com::E_POINTER);

    EXPECT_EQ(DllCanUnloadNow(), com::S_OK);
    {
        auto object = kennel::newWoofinch();
        ASSERT_TRUE(object);
        // The object is released when this scope ends, so the next check sees S_OK again.
        EXPECT_EQ(DllCanUnloadNow(), com::S_FALSE);
    }
    EXPECT_EQ(DllCanUnloadNow(), com::S_OK);
}

TEST(ComExports, RegisteringRecordsTheLibraryAsTheClassServer)
{
    testing_support::TempFolder home;
    // Registration runs with XDG_CONFIG_HOME pointing at a fresh temporary folder, and the
    // variable is unset once unregistering succeeds.
    setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    ASSERT_EQ(DllRegisterServer(), com::S_OK);
    const auto server = registry::readString(registry::HKEY_CLASSES_ROOT,
                                             std::string("CLSID\\") + com::kClassId + "\\InprocServer32", "");
    ASSERT_TRUE(server);
    // Only the file name is compared, because the folder it is loaded from varies.
    EXPECT_EQ(std::filesystem::path(*server).filename(), "libkennel.so");
    EXPECT_EQ(DllUnregisterServer(), com::S_OK);
    unsetenv("XDG_CONFIG_HOME");
}
