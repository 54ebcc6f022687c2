#include "app/shell/modGlobal.h"

#include "app/kit/RuntimeError.h"
#include "library/ClassFactory.h"

#include <filesystem>
#include <system_error>

namespace {

QString& namedFolder()
{
    static QString folder;
    return folder;
}

QString programFolder()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? QString() : QString::fromStdString(program.parent_path().string());
}

}  // namespace

QString installationFolder()
{
    if (!namedFolder().isEmpty())
        return namedFolder();
    static const QString folder = programFolder();
    return folder;
}

void setInstallationFolder(const QString& folder)
{
    namedFolder() = folder;
}

void makeInstallationFolderCurrent()
{
    const std::filesystem::path folder = installationFolder().toStdString();
    std::error_code error;
    // Compared as text, letter case counting.
    if (std::filesystem::current_path(error).native() != folder.native())
        std::filesystem::current_path(folder, error);
}

std::unique_ptr<kennel::Woofinch> newObjWoofinch()
{
    // The library serves the folder it was loaded from, which is the installation
    // folder; a folder named by a test gets an object made for that folder.
    return namedFolder().isEmpty() ? kennel::newWoofinch()
                                   : std::make_unique<kennel::Woofinch>(namedFolder().toStdString());
}

void createObjWoofinch()
{
    std::unique_ptr<kennel::Woofinch> created = newObjWoofinch();
    if (!created)
        throw RuntimeError(kCannotCreateObject, "The library Kennel cannot create a Woofinch object.");
    objWoofinch = std::move(created);
}

std::filesystem::path installationPath()
{
    return installationFolder().toStdString();
}
