/*
 * Tests kit::ChildWindows, which shows each child window class at most once in an MDI area. A
 * second show brings back the same instance without reloading it, closing lets the next show build
 * a fresh one, and closing the front window brings forward the one that was in front before it.
 * The file also checks captions, icons, frame flags and fixed size, windows that refuse to close,
 * opening one window from another through kit::showWindow, and scrolling to a window larger than
 * the area. The test windows count their constructions in static fields, which the fixture resets
 * before each test.
 */
#include "app/kit/ChildWindows.h"
#include "app/kit/WindowCaption.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window that counts its loads and can refuse to close, as a window that asks first.
class frmCounted : public kit::ChildWindow {
public:
    // Each construction counts as one load, so loads tells whether show built a new instance.
    explicit frmCounted(QWidget* parent = nullptr) : kit::ChildWindow(".2   Add New Customer", parent)
    {
        ++loads;
        auto* layout = new QVBoxLayout(this);
        box = new QLineEdit(this);
        layout->addWidget(box);
    }
    // Both statics are shared by every instance and are reset in SetUp.
    static inline int loads = 0;
    static inline bool refuseClose = false;
    QLineEdit* box;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Ignoring the close event keeps the window open; otherwise the event stays accepted and
        // the window closes.
        if (refuseClose)
            event->ignore();
    }
};

class frmOther : public kit::ChildWindow {
public:
    frmOther() : kit::ChildWindow(".2   Add New Veterinarian") { new QVBoxLayout(this); }
};

// A window with neither icon nor caption nor minimise button.
class frmBare : public kit::ChildWindow {
public:
    frmBare()
        : kit::ChildWindow(".2   Bare", nullptr,
                           {kit::WindowOption::NoIcon, kit::WindowOption::EmptyCaption, kit::WindowOption::NoMinimise})
    {
        new QVBoxLayout(this);
    }
};

// Every pixel of the icon as drawn is transparent.
bool drawsNothing(const QIcon& icon)
{
    if (icon.isNull())
        return false;  // a frame falls back to the program's icon
    // Renders the icon at 16 x 16 and checks the alpha of every pixel; one visible pixel is enough
    // to return false.
    const QImage image = icon.pixmap(16, 16).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

class ChildWindowsTest : public testing::Test {
protected:
    void SetUp() override
    {
        frmCounted::loads = 0;
        frmCounted::refuseClose = false;
        area.resize(1200, 900);
        area.show();
    }
    // Closed frames go at the next turn of the event loop.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QMdiArea area;
    kit::ChildWindows windows{&area};
};

}  // namespace

TEST_F(ChildWindowsTest, AWindowOpenedTwiceIsOneInstanceAndIsNotLoadedAgain)
{
    frmCounted* first = windows.show<frmCounted>();
    first->box->setText("typed");
    frmCounted* second = windows.show<frmCounted>();
    // The same pointer, one load and the typed text kept show that the instance was raised, not
    // rebuilt.
    EXPECT_EQ(first, second);
    EXPECT_EQ(frmCounted::loads, 1);
    EXPECT_EQ(second->box->text(), "typed");
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.activeSubWindow()->widget(), first);
}

TEST_F(ChildWindowsTest, AfterClosingANewOpeningLoadsAfresh)
{
    struct Case { const char* how; bool byTheWindowItself; };
    const Case cases[] = {{"the frame's close box", false}, {"the window's own close()", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        frmCounted::loads = 0;
        frmCounted* window = windows.show<frmCounted>();
        window->box->setText("typed");
        // A QPointer, so the deleted frame reads as null after settle instead of dangling.
        QPointer<QMdiSubWindow> frame = area.activeSubWindow();
        // Either route must report the close as accepted.
        EXPECT_TRUE(c.byTheWindowItself ? window->close() : frame->close());
        // Opened again before the closed one is gone: still a new instance.
        frmCounted* again = windows.show<frmCounted>();
        // loads is reset at the top of each case, so 2 means this show built a second instance.
        EXPECT_EQ(frmCounted::loads, 2);
        EXPECT_EQ(again->box->text(), "");
        settle();
        // The old frame is only gone once the deferred deletions run.
        EXPECT_TRUE(frame.isNull());
        EXPECT_EQ(area.subWindowList().size(), 1);
        // Closed and deleted so that the next case starts with an empty area.
        again->close();
        settle();
    }
}

TEST_F(ChildWindowsTest, WhenTheWindowInFrontClosesTheOneInFrontBeforeItComesForward)
{
    struct Case { const char* how; bool byTheWindowItself; };
    const Case cases[] = {{"the frame's close box", false}, {"the window's own close()", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        windows.show<frmCounted>();
        windows.show<frmOther>();
        windows.show<frmBare>();
        // Activation order is now Other, Bare, Counted, with Counted in front, so closing the
        // front window in turn must bring forward Bare, then Other, then leave none.
        windows.show<frmCounted>();  // the oldest, brought to the front again
        const auto closeFront = [&] {
            QMdiSubWindow* front = area.activeSubWindow();
            // An ASSERT inside the lambda returns from the lambda only, not from the test.
            ASSERT_NE(front, nullptr);
            c.byTheWindowItself ? front->widget()->close() : front->close();
            settle();
        };

        closeFront();
        ASSERT_NE(area.activeSubWindow(), nullptr);
        EXPECT_EQ(area.activeSubWindow()->widget(), windows.find<frmBare>());
        closeFront();
        ASSERT_NE(area.activeSubWindow(), nullptr);
        EXPECT_EQ(area.activeSubWindow()->widget(), windows.find<frmOther>());
        closeFront();
        EXPECT_TRUE(area.subWindowList().isEmpty());
    }
}

TEST_F(ChildWindowsTest, AWindowThatRefusesToCloseStaysWithItsFrame)
{
    frmCounted* window = windows.show<frmCounted>();
    frmCounted::refuseClose = true;
    // Both the frame's close and the window's own close() return false while closing is refused.
    EXPECT_FALSE(area.activeSubWindow()->close());
    EXPECT_FALSE(window->close());
    settle();
    // After the deletions run, the window is still the one find returns, so it was never
    // unregistered.
    EXPECT_EQ(windows.find<frmCounted>(), window);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ChildWindowsTest, EachWindowHasItsCaptionIconAndFixedSizeAndTheyCascade)
{
    windows.show<frmCounted>();
    windows.show<frmOther>();
    ASSERT_EQ(area.subWindowList().size(), 2);
    QMdiSubWindow* customers = area.subWindowList()[0];
    QMdiSubWindow* vets = area.subWindowList()[1];
    // Worked example: the prefix "Woofinch  -  8.0" followed by the suffix ".2   Add New Customer"
    // gives this title.
    EXPECT_EQ(customers->windowTitle(), "Woofinch  -  8.0.2   Add New Customer");
    EXPECT_EQ(vets->windowTitle(), "Woofinch  -  8.0.2   Add New Veterinarian");
    // Equal minimum and maximum sizes mean that the frame cannot be resized.
    EXPECT_EQ(customers->minimumSize(), customers->maximumSize());
    EXPECT_FALSE(customers->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(customers->pos(), vets->pos());  // cascaded, not stacked on one spot
    EXPECT_EQ(windows.find<frmOther>(), vets->widget());
}

TEST_F(ChildWindowsTest, OneWindowShowsAnotherLoadingItOnlyWhenItIsNotOpen)
{
    frmOther* from = windows.show<frmOther>();
    // of() finds the ChildWindows that manages a window it has shown.
    EXPECT_EQ(kit::ChildWindows::of(from), &windows);

    frmCounted* shown = kit::showWindow<frmCounted>(from);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(frmCounted::loads, 1);
    shown->box->setText(QStringLiteral("typed"));

    windows.show<frmOther>();
    // From another window, showWindow returns the existing instance, brings it to the front and
    // does not load it again.
    EXPECT_EQ(kit::showWindow<frmCounted>(from), shown);
    EXPECT_EQ(frmCounted::loads, 1);
    EXPECT_EQ(shown->box->text(), QLatin1String("typed"));
    EXPECT_EQ(area.activeSubWindow()->widget(), shown);

    frmOther loose;  // in no main window's area
    // A window outside any managed area has no ChildWindows to open through, so null comes back.
    EXPECT_EQ(kit::showWindow<frmCounted>(&loose), nullptr);
}

TEST_F(ChildWindowsTest, AWindowWithoutIconCaptionAndMinimiseShowsNone)
{
    QPixmap program(16, 16);
    program.fill(Qt::red);
    const QIcon before = QApplication::windowIcon();
    // A solid red program icon, so a frame that falls back to it draws visible pixels.
    QApplication::setWindowIcon(QIcon(program));

    frmBare* bare = windows.show<frmBare>();
    auto* frame = static_cast<QMdiSubWindow*>(bare->parentWidget());
    EXPECT_TRUE(frame->windowTitle().isEmpty());
    EXPECT_TRUE(drawsNothing(frame->windowIcon()));
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowCloseButtonHint));

    frmOther* other = windows.show<frmOther>();
    auto* otherFrame = static_cast<QMdiSubWindow*>(other->parentWidget());
    EXPECT_FALSE(otherFrame->windowTitle().isEmpty());
    EXPECT_FALSE(drawsNothing(otherFrame->windowIcon()));
    EXPECT_TRUE(otherFrame->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // Restored so that later tests see the application's original icon.
    QApplication::setWindowIcon(before);
}

TEST_F(ChildWindowsTest, AWindowThatReachesPastTheAreaCanBeScrolledTo)
{
    area.resize(300, 200);
    frmCounted* window = windows.show<frmCounted>();
    // A 640 x 480 frame inside a 300 x 200 area, so both scroll bars must appear.
    window->parentWidget()->setFixedSize(640, 480);  // a fixed-size window on a small, scaled screen
    // Lets the area lay out its children and update its scroll bars.
    QApplication::processEvents();

    EXPECT_TRUE(area.horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area.verticalScrollBar()->isVisible());
    area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    const QRect frame = window->parentWidget()->geometry();
    // With both bars at their maximum, the frame's right and bottom edges must lie within the
    // viewport.
    EXPECT_LE(frame.right(), area.viewport()->width());  // its far corner is in view
    EXPECT_LE(frame.bottom(), area.viewport()->height());
}

TEST(WindowCaption, FollowsTheConvention)
{
    // The prefix ends at the minor version, and each window's caption suffix supplies the rest.
    EXPECT_EQ(kit::captionPrefix(), "Woofinch  -  8.0");
    EXPECT_EQ(kit::windowCaption(".2    User LogIn"), "Woofinch  -  8.0.2    User LogIn");
    // The test program's folder holds no images/marshfen.ico: no icon, no failure.
    EXPECT_TRUE(kit::applicationIcon().isNull());
}
