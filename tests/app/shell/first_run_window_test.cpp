// The first-run business profile window as start-up shows it: before the main
// window on a delivered database, the profile stored by its Save, and every way
// of closing it asking first.

#include "app/boarding/frmAddBooking.h"
#include "app/setup/ProfileEditor.h"
#include "app/setup/frmNewConfig.h"
#include "app/shell/modGlobal.h"
#include "app/shell/modMain.h"
#include "tests/app/shell/StartupTesting.h"
#include "tests/support/ScriptedMsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace startup_testing;
using testing::HasSubstr;

namespace {

// This is the exact line EchoingMsgBox writes for the close question, matched in the death test's
// output; the first test checks the same prompt, style and title through ScriptedMsgBox.
const std::string kQuestion = echoed("Continue or Exit",
                                     msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2,
                                     "This form must be completed before Woofinch can continue! \r\n\r\n"
                                     "Do you want to close the Woofinch program now? ");

class FirstRunWindow : public InstallationTest {
protected:
    // The fast style forks the child without running the program again, so the child inherits the
    // box presenter and the answers set up just before EXPECT_EXIT.
    FirstRunWindow() { GTEST_FLAG_SET(death_test_style, "fast"); }
};

// Types a whole profile into the window, in mixed letter case.
void typeProfile(frmNewConfig& window)
{
    // The texts go in txtBox order, with the third box left empty, and kBoxes must not exceed
    // these thirteen texts. The Save test expects the state and zip stored upper-cased and the
    // email lower-cased.
    const char* const texts[] = {"Paws Inn", "12 Elm Street", "", "Springfield", "il", "62704-ab", "555-0142",
                                 "Office@Paws.Example", "25", "30", "35", "18", "12.5"};
    setup::ProfileEditor* editor = window.editor();
    for (int index = 0; index < setup::ProfileEditor::kBoxes; ++index)
        editor->txtBox[index]->setText(QString::fromLatin1(texts[index]));
    // The entry is chosen by its text, which gives sngTaxRate 0.07 once the profile is saved.
    editor->cboBox->setCurrentIndex(editor->cboBox->findText(" .07"));
}

// Once start-up shows the first-run window, hands it to act.
void whenShown(std::function<void(frmNewConfig&)> act)
{
    // This retries every 10 ms until the active modal widget is the first-run window, so it works
    // whenever start-up gets there; it never gives up on its own.
    auto* window = qobject_cast<frmNewConfig*>(QApplication::activeModalWidget());
    if (!window) {
        QTimer::singleShot(10, [act] { whenShown(act); });
        return;
    }
    act(*window);
}

// Main windows that end the child process with code 3, should start-up get that far.
StartupWindows windowsThatMustNotLoad()
{
    // _Exit skips every exit handler, and code 3 differs from the 0 the death test expects, so
    // reaching either window fails the test.
    return {[]() -> std::unique_ptr<QMainWindow> { std::_Exit(3); }, [] { std::_Exit(3); }};
}

}  // namespace

TEST_F(FirstRunWindow, EveryWayOfClosingAsksAndNoKeepsItOpenAsItWas)
{
    struct Case {
        const char* how;
        void (*attempt)(frmNewConfig& window);
    };
    // Each case builds a fresh window, types a profile and queues a single No before its way of
    // closing.
    const Case cases[] = {
        {"close box", [](frmNewConfig& window) { window.close(); }},
        {"Escape", [](frmNewConfig& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"e&Xit", [](frmNewConfig& window) { window.cmdExit->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        frmNewConfig window;
        window.show();
        QApplication::setActiveWindow(&window);
        typeProfile(window);
        testing_support::ScriptedMsgBox boxes;
        boxes.answer(msgbox::vbNo);

        c.attempt(window);

        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.editor()->txtBox[0]->text(), "Paws Inn");
        // Each attempt must show exactly one box and leave nothing stored in tblConfig.
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.last().prompt,
                  "This form must be completed before Woofinch can continue! \r\n\r\n"
                  "Do you want to close the Woofinch program now? ");
        EXPECT_EQ(boxes.last().style, msgbox::vbQuestion + msgbox::vbYesNo + msgbox::vbDefaultButton2);
        EXPECT_EQ(boxes.last().title, "Continue or Exit");
        EXPECT_EQ(database.count("tblConfig"), 0);
    }
}

TEST_F(FirstRunWindow, OnADeliveredDatabaseItComesFirstAndItsProfileIsInUseWhenTheMainWindowLoads)
{
    testing_support::ScriptedMsgBox boxes;
    // Answers go in the order the boxes appear: the backup question first, then the saved
    // confirmation.
    boxes.answer(msgbox::vbNo);  // no backup
    boxes.answer(msgbox::vbOK);  // the profile is saved
    std::vector<std::string> events;
    // A zero-delay timer fires once Main starts processing events, and whenShown then waits for
    // the first-run window to be up.
    QTimer::singleShot(0, [&events] {
        whenShown([&events](frmNewConfig& window) {
            events.push_back("first-run window");
            typeProfile(window);
            window.cmdSave->click();
        });
    });
    // The first callback builds the main window and the second shows the splash; the events list
    // proves that the first-run window came before both.
    const StartupWindows windows{
        [this, &events] {
            // The booking window's header shows the business name as the main window loads.
            frmAddBooking booking([this] { return std::make_unique<kennel::Woofinch>(database.folder()); });
            events.push_back("main window loaded; booking header " + booking.lblHeader->text().toStdString());
            return std::make_unique<QMainWindow>();
        },
        [&events] { events.push_back("splash"); }};

    const std::unique_ptr<QMainWindow> mainWindow = Main(windows);

    ASSERT_NE(mainWindow, nullptr);
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_EQ(events, (std::vector<std::string>{"first-run window", "main window loaded; booking header Paws Inn",
                                                "splash"}));
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.last().prompt, "Configuration Informated Saved! \r\n\r\nClick OK to continue loading Woofinch. ");
    ASSERT_EQ(database.count("tblConfig"), 1);
    // In the saved row the state and zip are upper-cased and the email lower-cased.
    EXPECT_EQ(database.scalar("SELECT State || '|' || Zip || '|' || Email || '|' || MFID FROM tblConfig"),
              "IL|62704-AB|office@paws.example|MFWF-73");
    EXPECT_EQ(database.scalar("SELECT DefaultDogFee = MediumDogFee FROM tblConfig"), "1");
    EXPECT_EQ(strCompany, "Paws Inn");
    EXPECT_FLOAT_EQ(sngTaxRate, 0.07f);
    EXPECT_FLOAT_EQ(sngDayCareFee, 12.5f);
    // No busy cursor is left over after start-up.
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(FirstRunWindow, YesEndsTheProgramWithNothingStoredAndTheNextStartAsksAgain)
{
    // This runs in the child, where Main never returns because Yes ends the program with code 0
    // before any window from windowsThatMustNotLoad.
    const auto abandon = [](bool typeFirst) {
        QTimer::singleShot(0, [typeFirst] {
            whenShown([typeFirst](frmNewConfig& window) {
                std::fprintf(stderr, "first-run window up\n");
                if (typeFirst)
                    typeProfile(window);
                window.close();
            });
        });
        Main(windowsThatMustNotLoad());
    };
    // The second pass is the next start: since the first stored nothing, the first-run window
    // appears again.
    for (const bool typeFirst : {true, false}) {
        SCOPED_TRACE(typeFirst ? "the first start, with a profile typed" : "the next start");
        // The presenter is installed in the parent before the fork, so the child answers No to the
        // backup question and Yes to the close question.
        EchoingMsgBox boxes;
        boxes.answer(msgbox::vbNo).answer(msgbox::vbYes);  // no backup; close the program

        EXPECT_EXIT(abandon(typeFirst), testing::ExitedWithCode(0),
                    HasSubstr("first-run window up\n" + kQuestion + "\n"));

        // This is checked in the parent, against the same database file the child used.
        EXPECT_EQ(database.count("tblConfig"), 0);
    }
}
