/*
 * The MDI main window: its constructor builds the client area, caption, icon and menus, then
 * purges old records. Each menu action calls run with its mainmenu Item. For the open actions, run
 * first checks the item's probes through objWoofinch->RefreshFiles, which reads into the global
 * rsShared, and opens the target window or report only when every probe finds rows. The Windows
 * menu rebuilds its numbered list of visible child windows each time it is about to show.
 */
#include "app/shell/frmMain.h"

#include "app/kit/Hourglass.h"
#include "app/kit/MdiArrange.h"
#include "app/kit/ReadFailure.h"
#include "app/kit/RuntimeError.h"
#include "app/kit/Twips.h"
#include "app/kit/WindowCaption.h"
#include "app/kit/WindowCatalog.h"
#include "app/reports/OpenReport.h"
#include "app/shell/HomePage.h"
#include "app/shell/MainMenu.h"
#include "app/shell/frmAbout.h"
#include "app/shell/modGlobal.h"

#include <QDate>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

namespace {

const QColor kClientColour(0, 192, 0);
// The size the window returns to from maximized, in twips.
constexpr int kRestoredWidth = 14535;
// Converted with twipsToPixels when the window is built.
constexpr int kRestoredHeight = 8865;

// The client area: its colour with the background picture centred on it.
class ClientArea : public QMdiArea {
public:
    // A missing or unreadable file leaves the pixmap null, and the area then shows only the
    // colour.
    ClientArea(const QString& pictureFile, QWidget* parent) : QMdiArea(parent), picture_(pictureFile)
    {
        setBackground(kClientColour);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The base class paints the background first; the picture is then drawn over it on the
        // same viewport.
        QMdiArea::paintEvent(event);
        if (picture_.isNull())
            return;
        // The logical size keeps the picture's on-screen size on high-DPI screens. A 400x300
        // picture in a 1000x600 viewport gets its top-left corner at (300,150).
        QRect place(QPoint(), picture_.deviceIndependentSize().toSize());
        place.moveCenter(viewport()->rect().center());
        QPainter(viewport()).drawPixmap(place, picture_);
    }

    // The area moves the viewport's pixels along with the child windows; the
    // picture stays where it is, so the whole viewport is drawn again.
    void scrollContentsBy(int dx, int dy) override
    {
        QMdiArea::scrollContentsBy(dx, dy);
        if (!picture_.isNull())
            viewport()->update();
    }

private:
    QPixmap picture_;  // null when the file is missing or unreadable
};

// A probe's warning; the dated one carries yesterday in the short date form.
QString warningText(const mainmenu::Probe& probe)
{
    // With warningEnd set, yesterday's date goes between the two parts, as in "No Records with a
    // depart date later than <date> were found! ".
    QString text = QString::fromLatin1(probe.warning);
    if (probe.warningEnd) {
        text += QLocale::system().toString(QDate::currentDate().addDays(-1), QLocale::ShortFormat);
        text += QString::fromLatin1(probe.warningEnd);
    }
    return text;
}

}  // namespace

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent), area_(createClientArea()), windows_(area_)
{
    // The busy pointer lasts until the constructor returns.
    kit::Hourglass busy;
    setCaption();
    // Without the icon file the window keeps the built-in icon.
    if (const QIcon icon = kit::applicationIcon(); !icon.isNull())
        setWindowIcon(icon);
    createMenus();
    // Resizing before maximizing sets the size the window returns to when it is restored.
    resize(kit::twipsToPixels(kRestoredWidth), kit::twipsToPixels(kRestoredHeight));
    setWindowState(Qt::WindowMaximized);
    purgeOldRecords();
}

QMdiArea* frmMain::createClientArea()
{
    auto* area = new ClientArea(installationFolder() + QLatin1String("/images/wf-08.png"), this);
    // setCentralWidget makes the main window the area's owner.
    setCentralWidget(area);
    return area;
}

void frmMain::setCaption()
{
    const QString suffix = strCurrentUser.isEmpty() ? QStringLiteral("        Main Screen Menu")
                                                    : QStringLiteral("  Used By: ") + strCurrentUser;
    // ".2" follows the shared prefix. With no user signed in, the caption ends in "Main Screen
    // Menu"; otherwise it names the user after "Used By:".
    setWindowTitle(kit::captionPrefix() + QLatin1String(".2") + suffix);
}

void frmMain::createMenus()
{
    for (const mainmenu::Menu& menu : mainmenu::menuBar()) {
        QMenu* shown = menuBar()->addMenu(QString::fromLatin1(menu.caption));
        shown->setObjectName(QString::fromLatin1(menu.name));
        for (const mainmenu::Item& item : menu.items) {
            // The menu is empty only before its first item, so a separated menu gets a separator
            // between each two items and none at its top.
            if (menu.separated && !shown->isEmpty())
                shown->addSeparator();
            QAction* action = shown->addAction(QString::fromLatin1(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
            action->setVisible(!item.hidden);
            action->setEnabled(!item.hidden);
            // The lambda holds a reference to the Item, which stays valid because menuBar's vector
            // is static and never changes.
            connect(action, &QAction::triggered, this, [this, &item] { run(item); });
        }
        if (menu.listsWindows) {
            windowsMenu_ = shown;
            connect(shown, &QMenu::aboutToShow, this, &frmMain::listChildWindows);
        }
    }
}

void frmMain::purgeOldRecords()
{
    // When no new object can be made, the one that start-up made stays and purges.
    try {
        // createObjWoofinch may throw RuntimeError. The error is swallowed, and the purge then
        // runs on whatever objWoofinch holds, if anything.
        createObjWoofinch();
    } catch (const RuntimeError&) {
    }
    if (objWoofinch)
        objWoofinch->PurgeFiles();
}

void frmMain::listChildWindows()
{
    // Deleting the previous window entries also removes them from the menu, so the list never
    // piles up from one showing to the next.
    qDeleteAll(windowList_);
    windowList_.clear();
    const QMdiSubWindow* active = area_->activeSubWindow();
    int number = 0;
    for (QMdiSubWindow* window : area_->subWindowList(QMdiArea::CreationOrder)) {
        // Hidden child windows are skipped and take no number.
        if (window->isHidden())
            continue;
        // The separator goes in only before the first listed window, so with no visible windows
        // the menu shows just its fixed items.
        if (number++ == 0)
            windowList_.append(windowsMenu_->addSeparator());
        QString title = window->windowTitle();
        // A single '&' in a title would be taken as an access key, so it is doubled to show
        // literally.
        title.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* entry = windowsMenu_->addAction(
            (number < 10 ? QStringLiteral("&%1 %2") : QStringLiteral("%1 %2")).arg(number).arg(title));
        entry->setCheckable(true);
        entry->setChecked(window == active);
        // The QPointer turns null if that window closes before the entry is chosen, and the click
        // then does nothing.
        connect(entry, &QAction::triggered, this, [this, shown = QPointer<QMdiSubWindow>(window)] {
            if (shown)
                area_->setActiveSubWindow(shown);
        });
        windowList_.append(entry);
    }
}

void frmMain::ShowAddKennels()
{
    kit::openWindow(windows_, QStringLiteral("frmAddKennels"));
}

void frmMain::run(const mainmenu::Item& item)
{
    using A = mainmenu::Action;
    switch (item.action) {
    case A::OpenWindow:
    case A::OpenListReport:
    case A::OpenArrivals:
        // When any probe finds nothing or fails, the user sees a message and the target stays
        // closed.
        if (probesFindRecords(item))
            openTarget(item);
        return;
    case A::Exit:
        ExitProgram();
    case A::Cascade:
        kit::cascade(area_);
        return;
    case A::TileVertically:
        kit::tileVertically(area_);
        return;
    case A::TileHorizontally:
        kit::tileHorizontally(area_);
        return;
    case A::ArrangeIcons:
        kit::arrangeIcons(area_);
        return;
    case A::ShowHelp:
        OpenHelpPage();
        return;
    case A::VisitHomePage:
        visitMakerHomePage();
        return;
    case A::ShowAbout:
        showAbout();
        return;
    }
}

bool frmMain::probesFindRecords(const mainmenu::Item& item)
{
    // A command without a probe changes no pointer.
    if (item.probes.front().code == 0)
        return true;
    kit::Hourglass busy;
    for (const mainmenu::Probe& probe : item.probes) {
        if (probe.code == 0)
            break;
        std::string cause;
        switch (this->probe(probe, cause)) {
        case ProbeAnswer::Found:
            continue;
        case ProbeAnswer::NoneFound:
            kit::windowMsgBox(warningText(probe), msgbox::vbExclamation);
            return false;
        case ProbeAnswer::Failed:
            // Records that exist are never reported missing.
            kit::showReadFailure(cause);
            return false;
        }
    }
    return true;
}

frmMain::ProbeAnswer frmMain::probe(const mainmenu::Probe& probe, std::string& cause)
{
    // Cleared first so that a recordset left from an earlier read cannot pass for this probe's
    // result.
    rsShared.reset();
    try {
        if (objWoofinch)
            rsShared = objWoofinch->RefreshFiles(probe.code);
    } catch (const std::exception& error) {
        // The exception text becomes the cause, and rsShared stays empty.
        cause = error.what();
    }
    if (!rsShared) {
        if (cause.empty())
            cause = kit::readFailureCause(objWoofinch.get());
        return ProbeAnswer::Failed;
    }
    // Eof and Bof are both true only for an empty recordset; any row at all counts as found.
    const bool found = !(rsShared->Eof() && rsShared->Bof());
    // The recordset is closed before returning, so the next probe starts from an empty rsShared.
    CloseRecordset();
    return found ? ProbeAnswer::Found : ProbeAnswer::NoneFound;
}

void frmMain::openTarget(const mainmenu::Item& item)
{
    // The window or report cascades the child windows once it shows; a window
    // that is not part of the program yet opens nothing.
    using A = mainmenu::Action;
    if (item.action == A::OpenWindow)
        kit::openWindow(windows_, QString::fromLatin1(item.window));
    else
        reports::OpenReport(area_, item.report, {},
                            item.action == A::OpenArrivals ? reports::kArrivalSchedule : reports::kListReport);
}

void frmMain::showAbout()
{
    // A box that cannot load does not open.
    try {
        // The constructor may throw before exec is reached. The dialog lives on the stack, so it
        // is destroyed during unwinding and never shows.
        frmAbout about(this);
        about.exec();
    } catch (const RuntimeError&) {
    }
}
