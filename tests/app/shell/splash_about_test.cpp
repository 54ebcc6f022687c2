/*
 * Tests the splash window and the about box against a test installation folder. The fixture
 * helpers copy delivered assets into that folder or write the about text, so each test lays out
 * only the files the windows load. For the splash, a ProgressWatcher is installed as an
 * application-wide event filter. It catches the splash's first Show, keeps its caption and records
 * each progress bar value together with whether an override cursor was set at that moment.
 */
#include "app/kit/RuntimeError.h"
#include "app/shell/frmAbout.h"
#include "app/shell/frmSplash.h"
#include "platform/registry/registry.h"
#include "tests/app/shell/StartupTesting.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

using namespace startup_testing;

namespace {

// The folder of delivered assets, given by a compile definition.
const std::filesystem::path kAssets = WOOFINCH_INSTALL_ASSETS;

// Watches for the splash window to show, then writes down every position of its
// bar with whether the hourglass showed at the time.
class ProgressWatcher : public QObject {
public:
    struct Position {
        int value;
        bool hourglass;
    };
    std::vector<Position> positions;
    QString caption;

protected:
    // While installed, this sees every event of every object. The null caption limits the hookup
    // to the first splash shown, so a second Show does not connect again and record each value
    // twice. Returning false lets each event go on to its target.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* splash = qobject_cast<frmSplash*>(watched); splash && caption.isNull()) {
                caption = splash->windowTitle();
                connect(splash->proBar, &QProgressBar::valueChanged, this, [this](int value) {
                    // A non-null override cursor is taken as the hourglass showing at that
                    // position.
                    positions.push_back({value, QApplication::overrideCursor() != nullptr});
                });
            }
        }
        return false;
    }
};

class SplashAndAbout : public InstallationTest {
protected:
    // Parent folders come first because copy_file does not make them. With default options
    // copy_file fails on an existing target, so a repeated copy needs the file removed first.
    void copyAsset(const char* relative)
    {
        std::filesystem::create_directories(path(relative).parent_path());
        std::filesystem::copy_file(kAssets / relative, path(relative));
    }
    void writeAboutText(const std::string& html)
    {
        std::filesystem::create_directories(path("text"));
        // The temporary stream writes and closes at the end of the statement, before the about box
        // reads the file.
        std::ofstream(path("text/About.html")) << html;
    }
};

}  // namespace

TEST_F(SplashAndAbout, TheSplashRunsItsNinePositionsOverEightSecondBoundaries)
{
    for (const bool withPicture : {true, false}) {
        SCOPED_TRACE(withPicture ? "with its picture" : "without its picture");
        if (withPicture)
            copyAsset("images/wf-07.png");
        else
            std::filesystem::remove(path("images/wf-07.png"));
        ProgressWatcher watcher;
        // Installed before the splash is built, because its constructor shows the window and runs
        // the whole bar; it is removed once construction returns.
        qApp->installEventFilter(&watcher);
        const std::time_t start = std::time(nullptr);

        {
            frmSplash splash;
            qApp->removeEventFilter(&watcher);
            EXPECT_EQ(splash.imgBox->pixmap().isNull(), !withPicture);
            // The window's own cursor stays an arrow, because the hourglass is an application
            // override, and that override must be gone afterwards.
            EXPECT_EQ(splash.cursor().shape(), Qt::ArrowCursor);
        }

        const std::time_t seconds = std::time(nullptr) - start;
        // Nine positions, 0 to 16 by 2, one per second boundary, span eight seconds; starting part
        // way into a second can add up to one more.
        EXPECT_GE(seconds, 8);
        EXPECT_LE(seconds, 9);
        EXPECT_EQ(watcher.caption, "Initializing and validating the database, please wait...");
        std::vector<int> values;
        for (const auto& position : watcher.positions) {
            values.push_back(position.value);
            EXPECT_TRUE(position.hourglass) << "at " << position.value;
        }
        EXPECT_EQ(values, (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16}));
        EXPECT_FALSE(QApplication::overrideCursor());
    }
}

TEST_F(SplashAndAbout, TheAboutBoxShowsVersionTextAndMakerFromTheInstallation)
{
    copyAsset("images/marshfen.ico");
    writeAboutText("<p>Kennels <b>love</b> it.</p>");
    // The '|' in maker_address becomes a line break in the address label.
    std::ofstream(path("woofinch.conf")) << "maker_address = Marshfen Ltd|12 Fen Lane\n";

    frmAbout about;

    EXPECT_EQ(about.windowTitle(), "About Woofinch");
    EXPECT_EQ(about.lblVersion->text(), "Version 8.0.2");
    EXPECT_EQ(about.Label1->text(), "Woofinch");
    EXPECT_EQ(about.Label2->text(), "Marshfen");
    // The text is loaded as HTML, so its markup is rendered and the plain text keeps only the
    // words.
    EXPECT_EQ(about.rtbox->toPlainText(), "Kennels love it.");
    EXPECT_EQ(about.lblAddress->text(), "Marshfen Ltd\n12 Fen Lane");
    EXPECT_FALSE(about.windowIcon().isNull());
}

TEST_F(SplashAndAbout, EnterPressesOK)
{
    copyAsset("images/marshfen.ico");
    writeAboutText("<p>About</p>");
    frmAbout about;
    about.show();
    // Making the box active lets the Return key reach it and press its default OK button, which
    // accepts and hides the box.
    QApplication::setActiveWindow(&about);

    QTest::keyClick(&about, Qt::Key_Return);

    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST_F(SplashAndAbout, TheAboutBoxDoesNotLoadWithoutItsIconOrText)
{
    struct Case {
        const char* what;
        bool icon;
        bool text;
        long number;
    };
    // Each missing or unusable file makes the constructor throw a RuntimeError with the number
    // listed.
    const Case cases[] = {
        {"no icon", false, true, kFileNotFound},
        {"an icon that is no picture", false, true, kInvalidPicture},
        {"no about text", true, false, kPathFileAccessError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both folders are cleared for each case, so files from an earlier case cannot satisfy a
        // later one.
        std::filesystem::remove_all(path("images"));
        std::filesystem::remove_all(path("text"));
        if (c.icon)
            copyAsset("images/marshfen.ico");
        else if (c.number == kInvalidPicture) {
            // The unreadable-icon case has its icon flag false and is told apart by its expected
            // number; it gets a file that exists but holds no picture.
            std::filesystem::create_directories(path("images"));
            std::ofstream(path("images/marshfen.ico")) << "not a picture";
        }
        if (c.text)
            writeAboutText("<p>About</p>");
        try {
            frmAbout about;
            // Reached only when the constructor did not throw.
            ADD_FAILURE() << "the box loaded";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), c.number);
        }
    }
}

TEST_F(SplashAndAbout, TheMakerButtonStartsTheRegisteredWebCommandWithTheHomePage)
{
    copyAsset("images/marshfen.ico");
    writeAboutText("<p>About</p>");
    std::ofstream(path("woofinch.conf")) << "home_page = https://marshfen.example\n";
    // The recording program writes down the arguments it is started with.
    writeRecordingProgram(path("browser"), path("opened"));
    // The default value of the open command names the recording program with an argument of its
    // own, as a registered browser command would.
    ASSERT_TRUE(registry::writeString(registry::HKEY_CLASSES_ROOT, "htmlfile\\shell\\open\\command", "",
                                      path("browser").string() + " --new-window"));
    frmAbout about;

    about.cmdMarshfen->click();

    // The command's own argument comes first, then the home page with /index.html appended, each
    // on its own line.
    EXPECT_EQ(recordedArguments(path("opened")), "--new-window\nhttps://marshfen.example/index.html\n");
}
