// Ctrl+F4 under X11's key scheme, where it is no standard Close key as it is in
// the Windows scheme that the offscreen platform uses: the child window in front
// closes and the one that was in front before it comes forward. The program runs
// on a virtual X display (xvfb-run), as on a user's desktop.

#include "app/kit/ChildWindow.h"
#include "app/kit/ChildWindows.h"
#include "tests/app/kit/QtApplication.h"

#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

[[maybe_unused]] testing::Environment* const registered =
    testing::AddGlobalTestEnvironment(new QtApplication(QtApplication::Settings{{"QT_QPA_PLATFORM", "xcb"}}));

template <int N>
class frmNumbered : public kit::ChildWindow {
public:
    frmNumbered() : kit::ChildWindow(QStringLiteral(".2   Window %1").arg(N)) { new QVBoxLayout(this); }
};

TEST(X11KeyScheme, CtrlF4ClosesTheChildWindowInFrontAndTheOneBehindItComesForward)
{
    ASSERT_FALSE(QKeySequence::keyBindings(QKeySequence::Close).contains(QKeySequence(Qt::CTRL | Qt::Key_F4)));
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    kit::ChildWindows windows(area);
    main.resize(800, 600);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QWidget* first = windows.show<frmNumbered<1>>();
    QWidget* second = windows.show<frmNumbered<2>>();
    windows.show<frmNumbered<3>>();

    for (QWidget* behind : {second, first, static_cast<QWidget*>(nullptr)}) {
        QTest::keyClick(main.windowHandle(), Qt::Key_F4, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QMdiSubWindow* front = area->activeSubWindow();
        EXPECT_EQ(front ? front->widget() : nullptr, behind);
    }
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

}  // namespace
