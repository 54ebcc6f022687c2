// The start-up benchmark's reference: a bare Qt program that does the visible
// work of Woofinch's start-up and nothing more, written with Qt and the
// engine's own calls only. On a thread while Qt starts, one open of the
// database keyed with the passphrase (the key derivation the file format needs)
// and a read of the profile row; then the main window with the program's menus,
// icon and picture, shown maximized and drawn.
//
//   bare_startup FOLDER [--outline]
//
// FOLDER holds kennel/kennel_db.wfd and images/wf-08.png; the icon is
// images/marshfen.ico beside this program, where the program looks for its
// own; the password comes from WOOFINCH_DATABASE_PASSWORD. With --outline the
// menu bar's outline is printed once the window is drawn.

#include "bench/MenuOutline.h"
#include "bench/QuietSizeHints.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMdiArea>
#include <QPainter>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <vector>

namespace {

struct Entry {
    const char* caption;
    bool hidden = false;
};

struct Menu {
    const char* caption;
    bool separated;
    std::vector<Entry> entries;
};

const std::vector<Menu> kMenus = {
    {"&File", true, {{"Add Boarding Reservation"}, {"Add Grooming Reservation"}, {"Add Client Record"},
                     {"Add Vendor / Supplier Record"}, {"Add Veterinarian Record"}, {"e&Xit"}}},
    {"&Utilities", false, {{"Update Business Profile and Tax Rate"}, {"Remove Users", true}}},
    {"&Manage Accounts", true, {{"Update / Delete Client Records"},
                                {"Update / Print / Delete Boarding Reservations"},
                                {"Update / Print / Delete Grooming Reservations"},
                                {"Update / Delete Vendor / Supplier Records"},
                                {"Update Veterinarian Records"},
                                {"Delete Advance Booking Reservations"}}},
    {"&Account Billing", true, {{"Create Client Invoice Statement"}, {"Receive Payments / Process Credit Cards"},
                                {"Delete Invoice Records"}, {"Delete Payment Records"},
                                {"Client Payment History"}, {"Balance Due Accounts"}}},
    {"&Reports", true, {{"Current Boarding Occupancy"}, {"Current Grooming Reservations"},
                        {"Boarding Arrivals Today"}, {"Boarding Arrivals Next 10 Days"},
                        {"Boarding Arrivals Next 30 Days"}, {"Boarding Arrivals Next 6 Months"},
                        {"Boarding Arrivals Next 12 Months"}, {"Day Care Only Occupancy"},
                        {"Client Profile Datasheets"}, {"Client Address / Email List"},
                        {"Vendor Address / Email List"}}},
    {"&Windows", true, {{"Cascade"}, {"Tile Vertically"}, {"Tile Horizontally"}, {"Arrange Icons"}}},
    {"&Help", true, {{"Woofinch Help"}, {"Visit Marshfen"}, {"About Woofinch"}}},
};

// The MDI area in green with the picture centred on it.
class PictureArea : public QMdiArea {
public:
    explicit PictureArea(const QString& file) : picture_(file) { setBackground(QColor(0, 192, 0)); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMdiArea::paintEvent(event);
        QRect place(QPoint(), picture_.deviceIndependentSize().toSize());
        place.moveCenter(viewport()->rect().center());
        QPainter(viewport()).drawPixmap(place, picture_);
    }

private:
    QPixmap picture_;
};

// Opens the file keyed with the passphrase and reads the profile row, every
// column; false when it reads none.
bool readProfile(const std::string& file, const std::string& password)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    bool read = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_key(db, password.data(), static_cast<int>(password.size())) == SQLITE_OK &&
        sqlite3_exec(db, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT * FROM tblConfig", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            sqlite3_column_text(statement, column);
        read = true;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return read;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const std::string folder = argv[1];
    const bool outline = argc > 2 && std::strcmp(argv[2], "--outline") == 0;
    const char* password = std::getenv("WOOFINCH_DATABASE_PASSWORD");
    std::future<bool> profile = std::async(std::launch::async, readProfile, folder + "/kennel/kennel_db.wfd",
                                           std::string(password ? password : ""));
    bench::dropSizeHintWarnings();
    QApplication application(argc, argv);
    if (!profile.get())
        return EXIT_FAILURE;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Woofinch        Main Screen Menu"));
    window.setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/images/marshfen.ico")));
    window.setCentralWidget(new PictureArea(QString::fromStdString(folder) + QStringLiteral("/images/wf-08.png")));
    for (const Menu& menu : kMenus) {
        QMenu* shown = window.menuBar()->addMenu(QString::fromLatin1(menu.caption));
        for (const Entry& entry : menu.entries) {
            if (menu.separated && !shown->isEmpty())
                shown->addSeparator();
            QAction* action = shown->addAction(QString::fromLatin1(entry.caption));
            action->setVisible(!entry.hidden);
            action->setEnabled(!entry.hidden);
        }
    }
    window.showMaximized();
    QCoreApplication::processEvents();
    if (outline)
        std::fputs(bench::menuOutline(*window.menuBar()).toStdString().c_str(), stdout);
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
