#include "app/setup/frmNewConfig.h"
#include "tests/app/shell/StartupTesting.h"
#include "tests/support/ScriptedMsgBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace startup_testing;

namespace {

using FirstRunWindow = InstallationTest;

}  // namespace

TEST_F(FirstRunWindow, EveryWayOfClosingAsksAndNoKeepsItOpen)
{
    struct Case {
        const char* how;
        void (*attempt)(frmNewConfig& window);
    };
    const Case cases[] = {
        {"close box", [](frmNewConfig& window) { window.close(); }},
        {"Escape", [](frmNewConfig& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"e&Xit", [](frmNewConfig& window) { window.findChild<QPushButton*>("cmdExit")->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        frmNewConfig window;
        window.show();
        QApplication::setActiveWindow(&window);
        testing_support::ScriptedMsgBox boxes;
        boxes.answer(msgbox::vbNo);

        c.attempt(window);

        EXPECT_TRUE(window.isVisible());
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.last().prompt,
                  "This form must be completed before Woofinch can continue! \r\n\r\n"
                  "Do you want to close the Woofinch program now? ");
        EXPECT_EQ(boxes.last().style, msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2);
        EXPECT_EQ(boxes.last().title, "Continue or Exit");
    }
}
