#pragma once
// frmMain: the program's MDI main window. Every entry and list window opens
// inside it as a child window, and its menu bar reaches all of them. Start-up
// constructs it (its load), keeps it hidden while the splash runs, then shows
// it maximized; it stays for the whole run. Closing it with its close box
// runs nothing of its own: it closes with its child windows and the program ends.

#include "app/kit/ChildWindows.h"

#include <QMainWindow>

#include <string>

class QMdiArea;
class QMenu;

namespace mainmenu {
struct Item;
struct Probe;
}  // namespace mainmenu

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // The load: caption, icon, background picture, a new objWoofinch for the
    // installation folder, and the purge of old records.
    explicit frmMain(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return area_; }

    // Shows the run and cage entry window; no command of the window calls it.
    void ShowAddKennels();

private:
    QMdiArea* createClientArea();
    void setCaption();
    void createMenus();
    void purgeOldRecords();
    void listChildWindows();

    void run(const mainmenu::Item& item);
    bool probesFindRecords(const mainmenu::Item& item);
    enum class ProbeAnswer { Found, NoneFound, Failed };
    // Failed: nothing read, the reason in `cause`.
    static ProbeAnswer probe(const mainmenu::Probe& probe, std::string& cause);
    void openTarget(const mainmenu::Item& item);
    void showAbout();

    QMdiArea* area_;
    kit::ChildWindows windows_;
    QMenu* windowsMenu_ = nullptr;
    QList<QAction*> windowList_;
};
