// regsvr [/s] [/u] LIBRARY: loads an in-process server and calls its
// DllRegisterServer, or with /u its DllUnregisterServer. /s keeps it quiet.
// A bare file name is looked for beside this tool, then in the current folder,
// then where the system looks for libraries.
//
// Exit codes: 0 done, 1 wrong arguments, 3 the library did not load, 4 it lacks
// the entry point, 5 the entry point reported failure.

#include "platform/com/ComExports.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum ExitCode { kDone = 0, kUsage = 1, kLoadFailed = 3, kEntryMissing = 4, kCallFailed = 5 };

struct Request {
    bool silent = false;
    bool unregister = false;
    std::string library;
};

bool isOption(std::string_view argument, char letter)
{
    return argument.size() == 2 && argument[0] == '/' && (argument[1] | 0x20) == letter;
}

bool parse(const std::vector<std::string_view>& arguments, Request& request)
{
    for (const std::string_view argument : arguments) {
        if (isOption(argument, 's'))
            request.silent = true;
        else if (isOption(argument, 'u'))
            request.unregister = true;
        else if (request.library.empty() && !argument.empty())
            request.library = argument;
        else
            return false;
    }
    return !request.library.empty();
}

// What dlopen is given for the library named on the command line.
std::string locate(const std::string& library)
{
    if (library.find('/') != std::string::npos)
        return library;
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && std::filesystem::exists(self.parent_path() / library, error))
        return (self.parent_path() / library).string();
    if (std::filesystem::exists(library, error))
        return "./" + library;
    return library;
}

struct LibraryCloser {
    void operator()(void* handle) const { dlclose(handle); }
};

int fail(const Request& request, ExitCode code, const std::string& message)
{
    if (!request.silent)
        std::fprintf(stderr, "%s\n", message.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv)
{
    Request request;
    if (!parse(std::vector<std::string_view>(argv + 1, argv + argc), request)) {
        std::fprintf(stderr, "Usage: regsvr [/s] [/u] LIBRARY\n");
        return kUsage;
    }

    const std::string module = "The module \"" + request.library + "\"";
    const std::unique_ptr<void, LibraryCloser> library(
        dlopen(locate(request.library).c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!library)
        return fail(request, kLoadFailed, module + " failed to load.\n" + dlerror());

    const char* entry = request.unregister ? "DllUnregisterServer" : "DllRegisterServer";
    const auto call = reinterpret_cast<decltype(&DllRegisterServer)>(dlsym(library.get(), entry));
    if (!call)
        return fail(request, kEntryMissing,
                    module + " was loaded but the entry-point " + entry + " was not found.");

    if (const com::Result result = call(); result < 0) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(result));
        return fail(request, kCallFailed, module + " was loaded but the call to " + entry +
                                              " failed with error code " + code + ".");
    }
    if (!request.silent)
        std::printf("%s in %s succeeded.\n", entry, request.library.c_str());
    return kDone;
}
