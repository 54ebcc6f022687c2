// One press runs a command once: presses of a window's command buttons that come
// while one of its commands runs are dropped, whatever their kind.

#include "app/kit/ChildWindow.h"
#include "app/kit/ChildWindows.h"
#include "app/kit/WindowLook.h"
#include "tests/app/kit/Presses.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

using presses::Press;

// Save counts its clicks and, once, runs duringSave inside its own click handler, so a test can
// press buttons while that command runs; Delete only counts.
class TwoCommands : public kit::ChildWindow {
public:
    TwoCommands() : kit::ChildWindow(QStringLiteral(".2   Two Commands"))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLineEdit(this));
        cmdSave = kit::commandButton(QStringLiteral("&Save"), this);
        cmdDelete = kit::commandButton(QStringLiteral("&Delete"), this);
        layout->addWidget(cmdSave);
        layout->addWidget(cmdDelete);
        connect(cmdSave, &QPushButton::clicked, this, [this] {
            ++saves;
            if (duringSave)
                std::exchange(duringSave, nullptr)();
        });
        connect(cmdDelete, &QPushButton::clicked, this, [this] { ++deletes; });
    }

    QPushButton* cmdSave;
    QPushButton* cmdDelete;
    int saves = 0;
    int deletes = 0;
    std::function<void()> duringSave;
};

// Parameterised over the four kinds of press, so each TEST_P runs once per kind.
class CommandButtonTest : public testing::TestWithParam<Press> {
protected:
    void SetUp() override
    {
        area.resize(600, 400);
        area.show();
        window = windows.show<TwoCommands>();
        // Waits until the area is active, since key presses need an active window; the focus then
        // starts in the line edit, not on a button.
        area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
        window->findChild<QLineEdit*>()->setFocus();
    }
    void press(QPushButton* button)
    {
        presses::deliver(button, GetParam());
        // Settling after each press lets queued clicks and access keys' animated clicks finish
        // before the counts are read.
        presses::settle();
    }

    QMdiArea area;
    kit::ChildWindows windows{&area};
    TwoCommands* window = nullptr;
};

TEST_P(CommandButtonTest, PressesWhileACommandRunsAreDroppedAndLaterOnesCount)
{
    press(window->cmdSave);
    EXPECT_EQ(window->saves, 1);

    window->duringSave = [this] {
        presses::deliver(window->cmdSave, GetParam());
        presses::deliver(window->cmdDelete, GetParam());
        presses::settle();  // as a wait or a box processes events
    };
    // The nested presses arrive while Save runs, so saves stays at 2 and deletes at 0 only if they
    // are dropped.
    press(window->cmdSave);
    EXPECT_EQ(window->saves, 2);
    EXPECT_EQ(window->deletes, 0);

    press(window->cmdDelete);
    EXPECT_EQ(window->deletes, 1);
}

INSTANTIATE_TEST_SUITE_P(Presses, CommandButtonTest,
                         testing::Values(Press::Click, Press::QueuedClick, Press::Enter, Press::AccessKey),
                         [](const testing::TestParamInfo<Press>& info) {
                             // Test names may not contain spaces, so "queued click" becomes
                             // "queuedclick".
                             std::string name = presses::nameOf(info.param);
                             std::erase(name, ' ');
                             return name;
                         });

// Runs once, not once per kind: a click() from the command's own code still runs Delete.
TEST_F(CommandButtonTest, ACommandsOwnCodeMayStillClickAButton)
{
    window->duringSave = [this] { window->cmdDelete->click(); };
    QTest::mouseClick(window->cmdSave, Qt::LeftButton);
    EXPECT_EQ(window->deletes, 1);
}

}  // namespace
