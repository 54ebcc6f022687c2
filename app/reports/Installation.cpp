/*
 * installationFolder returns the folder given to setInstallationFolder, kept in a function-local
 * static. When that path is empty, it returns the running program's own folder from
 * QCoreApplication.
 */
#include "app/reports/Installation.h"

#include <QCoreApplication>

namespace reports {
namespace {

std::filesystem::path& namedFolder()
{
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

std::filesystem::path installationFolder()
{
    if (!namedFolder().empty())
        return namedFolder();
    return QCoreApplication::applicationDirPath().toStdString();
}

void setInstallationFolder(std::filesystem::path folder)
{
    namedFolder() = std::move(folder);
}

}  // namespace reports
