// Woofinch: opens the installation's database and says whether it could.

#include "platform/ado/connection.h"
#include "platform/settings.h"

#include <QApplication>
#include <QMessageBox>

#include <filesystem>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();
    ado::Connection connection;
    connection.setDataSource(folder / "kennel" / "kennel_db.wfd", settings::databasePassword(folder));
    try {
        connection.Open();
        QMessageBox::information(nullptr, "Woofinch", "The kennel database is open.");
    } catch (const ado::AdoError& error) {
        QMessageBox::critical(nullptr, "Woofinch", QString::fromStdString(error.description()));
        return 1;
    }
    return 0;
}
