// kennel-initdb FOLDER: the installer's step that writes the delivered, empty
// database "FOLDER/kennel/kennel_db.wfd", encrypted with the installation's
// database password. It never replaces an existing file. The database and the
// settings file, which holds the password, are left readable by their owner only.

#include "library/schema.h"
#include "platform/ado/connection.h"
#include "platform/settings.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: kennel-initdb FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path file = settings::databaseFile(folder);
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::cerr << "kennel-initdb: " << file.string() << " already exists; nothing was changed.\n";
        return 1;
    }
    try {
        std::filesystem::create_directories(file.parent_path());
        const std::string password = settings::databasePassword(folder);
        ado::Connection::Create(file, password);
        ado::Connection connection;
        connection.setDataSource(file, password);
        connection.Open();
        kennel::schema::createDeliveredSchema(connection);
        connection.Close();
    } catch (const std::exception& failure) {
        std::filesystem::remove(file, error);
        std::cerr << "kennel-initdb: cannot write " << file.string() << ": " << failure.what() << '\n';
        return 1;
    }
    const std::filesystem::path settingsFile = settings::settingsFile(folder);
    std::error_code settingsError;
    if (std::filesystem::exists(settingsFile, settingsError))
        std::filesystem::permissions(settingsFile,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     settingsError);
    if (settingsError) {
        std::cerr << "kennel-initdb: wrote " << file.string() << " but cannot make " << settingsFile.string()
                  << " readable by its owner only: " << settingsError.message() << '\n';
        return 1;
    }
    std::cout << "kennel-initdb: wrote " << file.string() << '\n';
    return 0;
}
