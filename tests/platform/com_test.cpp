/*
 * Checks class registration in the registry store in two ways: by calling the registration
 * functions directly, and by running the regsvr tool as a child process. The Registration fixture
 * points XDG_CONFIG_HOME at a fresh temporary folder for each test, so every test starts with an
 * empty store and the user's own store stays untouched. regsvr forks, redirects the child's
 * standard output and error into files in a second temporary folder, execs the tool and waits. The
 * files are read back only after the child has ended, so each Outcome holds exactly what one run
 * printed.
 */
#include "platform/com/ComIdentity.h"
#include "platform/com/registration.h"
#include "platform/registry/registry.h"
#include "tests/platform/ScopedEnvironment.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using registry::HKEY_CLASSES_ROOT;
using registry::readString;

namespace {

// Root of the class's entries below HKEY_CLASSES_ROOT; the InprocServer32 and TypeLib subkeys the
// checks read hang off it.
const std::string kClassKey = std::string("CLSID\\") + com::kClassId;

class Registration : public ::testing::Test {
protected:
    // What one regsvr run left: its exit code, or -1 when the child did not end by exiting (for
    // example when a signal killed it), plus the full text it wrote to standard output and
    // standard error.
    struct Outcome {
        int exitCode;
        std::string out;
        std::string err;
    };

    // Runs regsvr with the arguments, in the working folder when one is given.
    Outcome regsvr(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder = {})
    {
        // Both files are reopened with O_TRUNC on every run, so a second call in the same test
        // never sees the first run's text.
        const auto outFile = outputs_.path() / "out";
        const auto errFile = outputs_.path() / "err";
        const pid_t child = fork();
        // Only the child takes this branch; fork returns 0 there and the child's pid in the
        // parent.
        if (child == 0) {
            // The first argv entry is the tool's own path and the list ends with nullptr, as execv
            // expects; the pointers borrow the argument strings, which live until the exec.
            std::vector<char*> argv{const_cast<char*>(REGSVR_PATH)};
            for (const auto& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            // The steps chain with &&, so a failed chdir stops everything after it. A failed open
            // returns -1, which dup2 rejects, so ready turns false. The chdir is what lets the
            // bare-name test find the library in its folder.
            const bool ready = (workingFolder.empty() || chdir(workingFolder.c_str()) == 0) &&
                               dup2(open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1) == 1 &&
                               dup2(open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2) == 2;
            if (ready)
                execv(REGSVR_PATH, argv.data());
            // Reached only when a step failed or execv returned. _exit skips atexit handlers and
            // stdio flushing in the copy of the test process, and 127 matches none of the exit
            // codes the tests expect.
            _exit(127);
        }
        int status = 0;
        // Blocks until the child ends; the output files are complete only after that.
        waitpid(child, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(outFile), read(errFile)};
    }

    // Whole file as a string, used for the child's captured output.
    static std::string read(const std::filesystem::path& file)
    {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    // Default value of the class's InprocServer32 key, which is the library path recorded for the
    // class; nullopt once the key is gone.
    static std::optional<std::string> server()
    {
        return readString(HKEY_CLASSES_ROOT, kClassKey + "\\InprocServer32", "");
    }

    // config_ receives the registry store through the environment override below; outputs_ holds
    // the out and err capture files.
    testing_support::TempFolder config_;
    testing_support::TempFolder outputs_;
    // Members are built in declaration order, so config_ already exists when this initializer
    // reads its path.
    ScopedEnvironment environment_{"XDG_CONFIG_HOME", config_.path().string()};
};

}  // namespace

TEST_F(Registration, RecordsTheClassItsInterfaceAndTypeLibrary)
{
    // A foreign entry written before registering; the last check proves that unregistering removes
    // only the class's own keys.
    ASSERT_TRUE(registry::writeString(HKEY_CLASSES_ROOT, "htmlfile\\shell\\open\\command", "", "browser"));
    // A made-up path: the checks below read back exactly the string that was given.
    ASSERT_TRUE(com::registerServer("/opt/kennel/libkennel.so"));

    // The type library is recorded under version 1.0, and its library path sits in the 0\linux
    // subkey below that version.
    const std::string typeLibrary = std::string("TypeLib\\") + com::kTypeLibraryId + "\\1.0";
    const std::string interface = std::string("Interface\\") + com::kInterfaceId;
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, kClassKey, ""), "Kennel.Woofinch");
    EXPECT_EQ(server(), "/opt/kennel/libkennel.so");
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, kClassKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, kClassKey + "\\TypeLib", ""), com::kTypeLibraryId);
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, interface, ""), "_Woofinch");
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, interface + "\\TypeLib", ""), com::kTypeLibraryId);
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, typeLibrary, ""), "Kennel");
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, typeLibrary + "\\0\\linux", ""), "/opt/kennel/libkennel.so");

    // Unregistering removes the class, interface and type-library keys together with their
    // subkeys.
    ASSERT_TRUE(com::unregisterServer());
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, kClassKey, ""), std::nullopt);
    EXPECT_EQ(server(), std::nullopt);
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, interface, ""), std::nullopt);
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, typeLibrary, ""), std::nullopt);
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, "htmlfile\\shell\\open\\command", ""), "browser");
}

TEST_F(Registration, RegsvrRegistersAndUnregistersALibrary)
{
    // With a full path, success prints a single line on standard output that names the library.
    const Outcome registered = regsvr({TEST_SERVER_PATH});
    EXPECT_EQ(registered.exitCode, 0);
    EXPECT_EQ(registered.out, std::string("DllRegisterServer in ") + TEST_SERVER_PATH + " succeeded.\n");
    EXPECT_EQ(registered.err, "");
    EXPECT_EQ(server(), TEST_SERVER_PATH);

    // /s suppresses the success line, and /U in upper case still selects unregistering, while the
    // usage text spells it /u.
    const Outcome unregistered = regsvr({"/s", "/U", TEST_SERVER_PATH});
    EXPECT_EQ(unregistered.exitCode, 0);
    EXPECT_EQ(unregistered.out + unregistered.err, "");
    EXPECT_EQ(server(), std::nullopt);
}

TEST_F(Registration, RegsvrFindsABareNameInTheCurrentFolder)
{
    // TEST_SERVER_PATH is split into folder and file name, and regsvr runs inside that folder with
    // only the name.
    const std::filesystem::path library = TEST_SERVER_PATH;
    EXPECT_EQ(regsvr({"/s", library.filename().string()}, library.parent_path()).exitCode, 0);
    // The recorded path is the full one, not the bare name that was passed.
    EXPECT_EQ(server(), library.string());
}

TEST_F(Registration, RegsvrFailuresGiveTheirExitCodes)
{
    // A path inside the test's own temporary folder that is never created.
    const std::string missing = (outputs_.path() / "libmissing.so").string();
    struct Case { std::vector<std::string> arguments; int exitCode; const char* message; };
    // Exit codes by failure: 1 for bad usage (no library, an unknown switch, two libraries), 3
    // when the library cannot be loaded, 4 when it loads but lacks the entry point. libm.so.6
    // serves as a library that loads but exports neither entry point. An empty message means
    // standard error must stay empty, which is what /s asks for.
    const Case cases[] = {
        {{}, 1, "Usage: regsvr [/s] [/u] LIBRARY\n"},
        {{"/x", TEST_SERVER_PATH}, 1, "Usage: regsvr [/s] [/u] LIBRARY\n"},
        {{TEST_SERVER_PATH, TEST_SERVER_PATH}, 1, "Usage: regsvr [/s] [/u] LIBRARY\n"},
        {{missing}, 3, "failed to load."},
        {{"/s", missing}, 3, ""},
        {{"libm.so.6"}, 4, "was loaded but the entry-point DllRegisterServer was not found.\n"},
        {{"/u", "libm.so.6"}, 4, "the entry-point DllUnregisterServer was not found.\n"},
    };
    for (const auto& c : cases) {
        // Labels each failure with the last argument, which is the library in every case that has
        // arguments.
        SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.back());
        const Outcome outcome = regsvr(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        // Failures write only to standard error; messages are matched as substrings because the
        // full text also carries the library name.
        EXPECT_EQ(outcome.out, "");
        if (*c.message)
            EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        else
            EXPECT_EQ(outcome.err, "");
    }
}

TEST_F(Registration, RegsvrReportsAFailingEntryPoint)
{
    // A file where the registry's folder should be: the library cannot record itself.
    std::ofstream(config_.path() / "woofinch") << "not a folder";
    // The entry point runs but reports failure; regsvr then exits with 5 and quotes the code the
    // entry point returned.
    const Outcome outcome = regsvr({TEST_SERVER_PATH});
    EXPECT_EQ(outcome.exitCode, 5);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, std::string("The module \"") + TEST_SERVER_PATH +
                               "\" was loaded but the call to DllRegisterServer failed with error code "
                               "0x80004005.\n");
}
