// The run/cage window: Save checks only that the rate is a number and stores
// nothing; Clear empties it.

#include "app/boarding/frmAddKennels.h"
#include "app/kit/ChildWindows.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Members are built in the order declared and destroyed in reverse, so the temporary database and
// the scripted message boxes exist before the MDI area and `ChildWindows`, and still exist while
// those are torn down.
class AddKennelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Shows the area before a child opens, so the child opened next sits inside a visible
        // parent.
        area.show();
        window = windows.show<frmAddKennels>();
    }
    void TearDown() override
    {
        // Closing the sub-windows only posts their deletion; sending the posted `DeferredDelete`
        // events runs it now, while the database and scripted boxes this fixture owns are still
        // alive.
        area.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    testing_support::TempDatabase database;
    testing_support::ScriptedMsgBox boxes;
    QMdiArea area;
    kit::ChildWindows windows{&area};
    // Not owned by the fixture. It is left pointing at a closed window once `TearDown` or Exit has
    // run.
    frmAddKennels* window = nullptr;
};

}  // namespace

TEST_F(AddKennelsTest, OpensEmptyWithNoCaptionAndNothingChosen)
{
    EXPECT_EQ(window->windowTitle(), QString());
    EXPECT_EQ(window->lblHeader->text(), QString());
    const char* units[] = {"Cage", "Kennel", "Yard", "Other"};
    for (int i = 0; i < 4; ++i) {
        // Checks the four unit options in index order: Cage, Kennel, Yard, Other.
        EXPECT_EQ(window->optBox[i]->text(), QLatin1String(units[i]));
        EXPECT_FALSE(window->optBox[i]->isChecked());
    }
    // Maximum lengths per text box index. Index 0 takes a 35-character name; index 1 (the rate)
    // and index 2 (the size) take 10.
    const int limits[] = {35, 10, 10};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(window->txtBox[i]->text().isEmpty());
        EXPECT_EQ(window->txtBox[i]->maxLength(), limits[i]);
    }
}

TEST_F(AddKennelsTest, ItsFrameShowsNoIconNotEvenTheProgramsOne)
{
    // Drops the fixture's window first, so the one built below is created after the program icon
    // is changed.
    area.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QIcon before = QApplication::windowIcon();
    QPixmap program(16, 16);
    program.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(program));

    window = windows.show<frmAddKennels>();
    auto* frame = static_cast<QMdiSubWindow*>(window->parentWidget());
    EXPECT_TRUE(frame->windowTitle().isEmpty());
    // The icon set above is a solid red 16 x 16 pixmap. Any red pixel in the grabbed frame counts
    // as that icon being drawn, so the count has to stay 0.
    const QImage drawn = frame->grab().toImage();
    int red = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            red += drawn.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_EQ(red, 0) << "the program's icon shows in the frame";
    // Puts the earlier icon back. A failed `EXPECT` does not stop the test, so this line still
    // runs.
    QApplication::setWindowIcon(before);
}

TEST_F(AddKennelsTest, SaveShowsOnlyAConversionErrorOfTheRateAndStoresNothing)
{
    struct Case {
        const char* rate;
        // A null message means Save must show no box for this rate.
        const char* message;  // none: no box
    };
    // Empty text and "ten" fail conversion with error 13. "1e300" converts but overflows with
    // error 6. "12.50" and "7" pass silently.
    const Case cases[] = {
        {"12.50", nullptr},
        {"7", nullptr},
        {"", "Error:  13  -  Type mismatch"},
        {"ten", "Error:  13  -  Type mismatch"},
        {"1e300", "Error:  6  -  Overflow"},
    };
    window->txtBox[0]->setText(QStringLiteral("Run 4"));
    window->txtBox[2]->setText(QStringLiteral("4 X 10"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        // Empties the record of shown boxes, so the size check below counts only this case's
        // click.
        boxes.clear();
        window->txtBox[1]->setText(QString::fromLatin1(c.rate));
        // A scripted answer is queued only when a box is expected, one answer per box.
        if (c.message)
            boxes.answerDefault();
        window->cmdSave->click();
        if (c.message) {
            ASSERT_EQ(boxes.shown().size(), 1U);
            EXPECT_EQ(boxes.last().prompt, c.message);
            EXPECT_EQ(boxes.last().style, msgbox::vbOKOnly);
            EXPECT_EQ(boxes.last().title, msgbox::kApplicationTitle);
        } else {
            EXPECT_TRUE(boxes.shown().empty());
        }
        // The name box is untouched after every Save, passing or failing, so Save never clears the
        // form.
        EXPECT_EQ(window->txtBox[0]->text(), QLatin1String("Run 4"));
    }
    // Neither table gains a row after all five Saves.
    for (const char* table : {"tblBookings", "tblClients"})
        EXPECT_EQ(database.count(table), 0);
}

TEST_F(AddKennelsTest, ClearEmptiesTheBoxesAndChoosesNoUnit)
{
    // Chooses the third unit ("Yard") so that Clear has a checked option to undo.
    window->optBox[2]->click();
    for (QLineEdit* box : window->txtBox)
        box->setText(QStringLiteral("9"));
    window->cmdClear->click();
    for (const QRadioButton* option : window->optBox)
        EXPECT_FALSE(option->isChecked());
    for (const QLineEdit* box : window->txtBox)
        EXPECT_TRUE(box->text().isEmpty());
    // Exit closes the window. After the deferred deletion runs, `find` no longer locates it.
    window->cmdExit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows.find<frmAddKennels>(), nullptr);
}
