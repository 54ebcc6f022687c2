// The reservation editor in the new-reservation window: the client's hidden
// values, the veterinarian it proposes, day care, the vaccination pair, the
// Enter chain, the seventeen tests and the record it hands to the library.

#include "app/kit/OptionPair.h"
#include "app/shell/modGlobal.h"
#include "tests/app/boarding/BookingTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>
#include <QTextEdit>

#include <functional>

using booking_testing::BookingWindowTest;
using booking_testing::kBobEntry;
using booking_testing::kJaneEntry;

namespace {

// Opens the new-reservation window before each test, so the client and veterinarian lists are
// already filled.
class BookingEditorTest : public BookingWindowTest {
protected:
    void SetUp() override
    {
        BookingWindowTest::SetUp();
        open();
    }
};

}  // namespace

TEST_F(BookingEditorTest, TheClientListCarriesEachClientsKeyAndUsualVeterinarian)
{
    boarding::BookingEditor& e = editor();
    // Two clients are listed and none is chosen, so clientKey is empty until a choice is made.
    ASSERT_EQ(e.cboBox[0]->count(), 2);
    EXPECT_EQ(e.cboBox[0]->itemText(kBobEntry), QLatin1String(booking_testing::kBob));
    EXPECT_EQ(e.cboBox[0]->itemText(kJaneEntry), QLatin1String(booking_testing::kJane));
    EXPECT_EQ(e.cboBox[0]->currentIndex(), -1);
    EXPECT_EQ(e.clientKey(), QString());

    e.cboBox[0]->setCurrentIndex(kJaneEntry);
    EXPECT_EQ(e.clientKey(), QLatin1String("C-1"));
    EXPECT_EQ(e.cboBox[2]->currentText(), QLatin1String("Dr Ames"));

    // A client without a usual veterinarian empties the box, as does no client.
    e.cboBox[0]->setCurrentIndex(kBobEntry);
    EXPECT_EQ(e.clientKey(), QLatin1String("C-2"));
    EXPECT_EQ(e.cboBox[2]->currentText(), QString());
    e.cboBox[0]->setCurrentIndex(kJaneEntry);
    e.cboBox[0]->setCurrentIndex(-1);
    EXPECT_EQ(e.clientKey(), QString());
    EXPECT_EQ(e.cboBox[2]->currentText(), QString());
}

TEST_F(BookingEditorTest, TheVeterinarianListHoldsEveryVeterinarianWithNoneChosen)
{
    const QComboBox* vets = editor().cboBox[2];
    ASSERT_EQ(vets->count(), 2);
    EXPECT_EQ(vets->itemText(0), QLatin1String("Dr Ames"));
    EXPECT_EQ(vets->itemText(1), QLatin1String("Dr Zed"));
    EXPECT_EQ(vets->currentText(), QString());
}

TEST_F(BookingEditorTest, ChoosingAClientByKeyKeepsTwoNamesakesApart)
{
    // C-3 is added with Jane's name, and the window is reopened so its client list includes it.
    // Choosing by key then tells the two Jane Smiths apart, and an unknown key leaves no entry
    // chosen.
    database.execute("INSERT INTO tblClients (CustID, FullName, LName, Vet) VALUES ('C-3', 'Jane Smith', 'Smith', 'Dr Zed')");
    window->close();
    settle();
    open();
    boarding::BookingEditor& e = editor();

    e.chooseClient(QStringLiteral("C-3"));
    EXPECT_EQ(e.cboBox[0]->currentText(), QLatin1String("Jane Smith"));
    EXPECT_EQ(e.clientKey(), QLatin1String("C-3"));
    e.chooseClient(QStringLiteral("C-1"));
    EXPECT_EQ(e.clientKey(), QLatin1String("C-1"));
    e.chooseClient(QStringLiteral("C-99"));
    EXPECT_EQ(e.cboBox[0]->currentIndex(), -1);
}

TEST_F(BookingEditorTest, DayCareYesProposesTheDefaultFeeAndNoHidesAndEmptiesIt)
{
    boarding::BookingEditor& e = editor();
    // Before a day care answer, neither option is set and both the fee label and the fee box are
    // hidden.
    EXPECT_FALSE(e.optBox[0]->isChecked());
    EXPECT_FALSE(e.optBox[1]->isChecked());
    EXPECT_FALSE(e.lblFee->isVisible());
    EXPECT_FALSE(e.txtBox[7]->isVisible());

    // A fee typed before the choice gives way to the default.
    e.txtBox[7]->setText(QStringLiteral("99"));
    // Yes replaces the 99 typed earlier with the default fee of 12.50.
    e.optBox[0]->click();
    EXPECT_TRUE(e.lblFee->isVisible());
    EXPECT_EQ(e.lblFee->text(), QLatin1String("FEE"));
    EXPECT_TRUE(e.txtBox[7]->isVisible());
    EXPECT_EQ(e.txtBox[7]->text(), QLatin1String("12.50"));

    e.txtBox[2]->setFocus();
    // No hides and empties the fee and moves the focus from the pet's name to rtBox[0].
    e.optBox[1]->click();
    EXPECT_FALSE(e.lblFee->isVisible());
    EXPECT_FALSE(e.txtBox[7]->isVisible());
    EXPECT_EQ(e.txtBox[7]->text(), QString());
    EXPECT_EQ(focused(), e.rtBox[0]);
}

TEST_F(BookingEditorTest, TheVaccinationAnswersExcludeEachOtherAndNothingElse)
{
    boarding::BookingEditor& e = editor();
    // chkBox[8] and chkBox[9] uncheck each other in both directions, but unchecking one leaves the
    // other unchecked.
    e.chkBox[8]->click();
    e.chkBox[9]->click();
    EXPECT_FALSE(e.chkBox[8]->isChecked());
    EXPECT_TRUE(e.chkBox[9]->isChecked());
    e.chkBox[8]->click();
    EXPECT_TRUE(e.chkBox[8]->isChecked());
    EXPECT_FALSE(e.chkBox[9]->isChecked());
    // Unchecking changes nothing else.
    e.chkBox[8]->click();
    EXPECT_FALSE(e.chkBox[8]->isChecked());
    EXPECT_FALSE(e.chkBox[9]->isChecked());

    // Each AM/PM pair is two independent boxes, as are the behaviour boxes.
    e.chkAMPM[0]->click();
    e.chkAMPM[1]->click();
    EXPECT_TRUE(e.chkAMPM[0]->isChecked());
    EXPECT_TRUE(e.chkAMPM[1]->isChecked());
    e.chkBox[0]->click();
    e.chkBox[1]->click();
    EXPECT_TRUE(e.chkBox[0]->isChecked());
    EXPECT_TRUE(e.chkBox[1]->isChecked());
}

TEST_F(BookingEditorTest, EnterMovesAlongTheChainTogglingTheCheckBoxesOnTheWay)
{
    boarding::BookingEditor& e = editor();
    // Enter in from moves the focus to to, and toggled, when given, is checked afterwards. Each
    // step sets its own focus, so one step does not depend on the last.
    struct Step {
        QWidget* from;
        QWidget* to;
        QCheckBox* toggled;  // checked by the Enter, or none
    };
    // chkBox[7] and chkBox[9] both lead to datBox[0]. Each AM/PM box is checked by Enter and
    // passes on to the next field.
    std::vector<Step> steps{
        {e.cboBox[0], e.txtBox[2], nullptr}, {e.txtBox[2], e.cboBox[3], nullptr},
        {e.cboBox[3], e.txtBox[0], nullptr}, {e.txtBox[0], e.cboBox[1], nullptr},
        {e.cboBox[1], e.txtBox[1], nullptr}, {e.txtBox[1], e.cboBox[2], nullptr},
        {e.cboBox[2], e.chkBox[0], nullptr}, {e.chkBox[7], e.datBox[0], e.chkBox[7]},
        {e.chkBox[9], e.datBox[0], e.chkBox[9]}, {e.txtBox[3], e.chkAMPM[0], nullptr},
        {e.chkAMPM[0], e.chkAMPM[1], e.chkAMPM[0]}, {e.chkAMPM[1], e.datBox[1], e.chkAMPM[1]},
        {e.txtBox[4], e.chkAMPM[2], nullptr}, {e.chkAMPM[2], e.chkAMPM[3], e.chkAMPM[2]},
        {e.chkAMPM[3], e.txtBox[5], e.chkAMPM[3]}, {e.txtBox[5], e.rtBox[0], nullptr},
        {e.txtBox[6], e.rtBox[2], nullptr},
    };
    // chkBox[0] to chkBox[6] each check themselves on Enter and move to the next box.
    for (int i = 0; i < 7; ++i)
        steps.push_back({e.chkBox[i], e.chkBox[i + 1], e.chkBox[i]});
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i);
        step.from->setFocus();
        QTest::keyClick(step.from, Qt::Key_Return);
        EXPECT_EQ(focused(), step.to);
        if (step.toggled) {
            EXPECT_TRUE(step.toggled->isChecked());
        }
    }
    // Enter in the fee box is not part of the chain.
    e.optBox[0]->click();
    e.txtBox[7]->setFocus();
    QTest::keyClick(e.txtBox[7], Qt::Key_Return);
    EXPECT_EQ(focused(), e.txtBox[7]);
}

TEST_F(BookingEditorTest, EnterOnTheVaccinationYesChecksItClearsNoAndMovesToTheArrivalDate)
{
    boarding::BookingEditor& e = editor();
    // chkBox[9] is checked first, so the Enter must clear it while checking chkBox[8].
    e.chkBox[9]->setChecked(true);
    e.chkBox[8]->setFocus();
    QTest::keyClick(e.chkBox[8], Qt::Key_Return);
    EXPECT_TRUE(e.chkBox[8]->isChecked());
    EXPECT_FALSE(e.chkBox[9]->isChecked());
    EXPECT_EQ(focused(), e.datBox[0]);
}

namespace {

// number follows the order of the save checks; spoil breaks one field of a valid reservation;
// focus gives the widget that should get the focus.
struct Fault {
    int number;
    const char* message;
    std::function<void(boarding::BookingEditor&)> spoil;
    // Where the focus goes; none: it stays where it was.
    std::function<QWidget*(boarding::BookingEditor&)> focus;
};

// For faults whose focus stays put: the focus is expected to remain on rtBox[1], where the loop
// puts it.
QWidget* stays(boarding::BookingEditor&)
{
    return nullptr;
}

const std::vector<Fault>& faults()
{
    using E = boarding::BookingEditor;
    // Built once on the first call. Test 4 has two entries: a non-numeric age and an empty one.
    static const std::vector<Fault> all{
        {1, "Select a Client from the drop-down list! ", [](E& e) { e.cboBox[0]->setCurrentIndex(-1); },
         [](E& e) -> QWidget* { return e.cboBox[0]; }},
        {2, "Enter breed name of this pet! ", [](E& e) { e.txtBox[0]->setText(QStringLiteral("   ")); },
         [](E& e) -> QWidget* { return e.txtBox[0]; }},
        {3, "Select Gender (Male/Female) of this pet! ", [](E& e) { e.cboBox[1]->setCurrentIndex(-1); },
         [](E& e) -> QWidget* { return e.cboBox[1]; }},
        {4, "Enter age of this pet in years! \r\nIf pet is less than 1 year then enter 0 ",
         [](E& e) { e.txtBox[1]->setText(QStringLiteral("4y")); }, [](E& e) -> QWidget* { return e.txtBox[1]; }},
        {4, "Enter age of this pet in years! \r\nIf pet is less than 1 year then enter 0 ",
         [](E& e) { e.txtBox[1]->clear(); }, [](E& e) -> QWidget* { return e.txtBox[1]; }},
        {5, "Enter the pet's name! ", [](E& e) { e.txtBox[2]->clear(); },
         [](E& e) -> QWidget* { return e.txtBox[2]; }},
        {6, "Select a Veterinarian from the drop-down list! ", [](E& e) { e.cboBox[2]->setEditText({}); },
         [](E& e) -> QWidget* { return e.cboBox[2]; }},
        {7, "Enter the expected Arrival Time!\r\n\r\nEnter time like 8:30 then select AM or PM ",
         [](E& e) { e.txtBox[3]->clear(); }, [](E& e) -> QWidget* { return e.txtBox[3]; }},
        {8, "Select AM or PM for the Arrival Time! ", [](E& e) { e.chkAMPM[0]->setChecked(false); },
         [](E& e) -> QWidget* { return e.txtBox[3]; }},
        {9, "Both AM and PM are checked.\r\n\r\nSelect either AM or PM for the Arrival Time! ",
         [](E& e) { e.chkAMPM[1]->setChecked(true); }, [](E& e) -> QWidget* { return e.chkAMPM[0]; }},
        {10, "Enter the expected Depart Time!\r\n\r\nEnter time like 5:30 then select AM or PM ",
         [](E& e) { e.txtBox[4]->clear(); }, [](E& e) -> QWidget* { return e.txtBox[4]; }},
        {11, "Select AM or PM for the Depart Time! ", [](E& e) { e.chkAMPM[3]->setChecked(false); },
         [](E& e) -> QWidget* { return e.txtBox[4]; }},
        {12, "Both AM and PM are checked.\r\n\r\nSelect either AM or PM for the Depart Time! ",
         [](E& e) { e.chkAMPM[2]->setChecked(true); }, [](E& e) -> QWidget* { return e.chkAMPM[2]; }},
        {13, "Enter your name in the \"Booked By\" field! ", [](E& e) { e.txtBox[6]->clear(); },
         [](E& e) -> QWidget* { return e.txtBox[6]; }},
        {14, "Select Yes or No for Day Care! ", [](E& e) { kit::clearOptions({e.optBox[0], e.optBox[1]}); }, stays},
        // The window keeps the pair exclusive; the test guards the state all the same.
        {15, "Select either Yes or No for Vaccinations! ",
         [](E& e) {
             // Blocking chkBox[9]'s signals stops it from unchecking chkBox[8], so yes and no are
             // both checked; test 16 covers neither checked.
             const QSignalBlocker unlinked(e.chkBox[9]);
             e.chkBox[9]->setChecked(true);
         },
         stays},
        {16, "Select either Yes or No for Vaccinations! ", [](E& e) { e.chkBox[8]->setChecked(false); }, stays},
        {17, "Day Care Fee contains non-numeric characters! \r\n\r\nLeave this field empty if day care does not apply. ",
         [](E& e) {
             // The last character is the letter O, so the fee is non-numeric while day care is
             // Yes.
             e.optBox[0]->setChecked(true);
             e.txtBox[7]->setText(QStringLiteral("12.5O"));
         },
         [](E& e) -> QWidget* { return e.txtBox[7]; }},
    };
    return all;
}

}  // namespace

TEST_F(BookingEditorTest, EachTestStopsTheSaveWithItsMessageAndFocusAndTakesNoKey)
{
    // Were a key taken, the allocator's own error box would show as well.
    database.execute("ALTER TABLE tblBookings RENAME TO tblBookingsAway");
    // Each fault starts from Cancel and a freshly filled reservation, so only the spoiled field
    // fails. The focus is moved to rtBox[1] beforehand, so a focus that doesn't move can be seen.
    for (const Fault& fault : faults()) {
        SCOPED_TRACE("test " + std::to_string(fault.number));
        window->cmdCancel->click();
        fillValidReservation();
        fault.spoil(editor());
        editor().rtBox[1]->setFocus();
        boxes.clear();
        boxes.answerDefault();

        save();

        ASSERT_EQ(boxes.shown().size(), 1U);
        EXPECT_EQ(boxes.last().prompt, fault.message);
        EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
        EXPECT_EQ(boxes.last().title, msgbox::kApplicationTitle);
        QWidget* target = fault.focus(editor());
        EXPECT_EQ(focused(), target ? target : editor().rtBox[1]);
    }
    // Nothing was written to the renamed table, so no check let the save reach the allocator.
    EXPECT_EQ(database.count("tblBookingsAway"), 0);
}

TEST_F(BookingEditorTest, TheGenderAndVeterinarianFaultsSelectTheFirstEntry)
{
    database.execute("ALTER TABLE tblBookings RENAME TO tblBookingsAway");
    fillValidReservation();
    editor().cboBox[1]->setCurrentIndex(-1);
    boxes.answerDefault();
    save();
    // The gender fault selects the first entry, Male, so the second save gets past gender and
    // reports the veterinarian, which then shows Dr Ames.
    EXPECT_EQ(editor().cboBox[1]->currentText(), QLatin1String("Male"));

    editor().cboBox[2]->setEditText({});
    boxes.answerDefault();
    save();
    EXPECT_EQ(editor().cboBox[2]->currentText(), QLatin1String("Dr Ames"));
}

TEST_F(BookingEditorTest, BothArrivalHalvesCheckedIsReportedBeforeAnyDepartureField)
{
    boarding::BookingEditor& e = editor();
    fillValidReservation();
    // Both arrival halves are checked (test 9) while the departure time and its PM are also
    // spoiled (tests 10 and 11); only test 9 is reported.
    e.chkAMPM[0]->setChecked(true);
    e.chkAMPM[1]->setChecked(true);
    e.txtBox[4]->clear();
    e.chkAMPM[3]->setChecked(false);
    boxes.answerDefault();

    save();

    EXPECT_EQ(boxes.last().prompt, "Both AM and PM are checked.\r\n\r\nSelect either AM or PM for the Arrival Time! ");
    EXPECT_EQ(focused(), e.chkAMPM[0]);
    EXPECT_EQ(database.count("tblBookings"), 0);
}

TEST_F(BookingEditorTest, TheRecordHoldsEveryFieldInItsPlace)
{
    fillValidReservation();
    boarding::BookingEditor& e = editor();
    // Rich text in rtBox[0] reaches the record as plain text, "Half a pill".
    e.rtBox[0]->setHtml(QStringLiteral("<b>Half</b> a <i>pill</i>"));
    e.chkBox[9]->click();

    const boarding::BookingRecord record = e.record();

    // The new-reservation record has 32 texts and 3 dates; the update editor below makes 33.
    ASSERT_EQ(record.strText.size(), 32U);
    ASSERT_EQ(record.datDate.size(), 3U);
    const std::pair<int, const char*> expected[] = {
        {0, ""},          {1, "Jane Smith"}, {2, "Beagle"},     {3, "Female"},   {4, "Rex"},
        {5, "Large Dog"}, {6, "Dr Ames"},    {7, "YES"},        {8, "NO"},       {13, "YES"},
        {14, "NO"},       {15, "8:30 AM"},   {16, "5:30 PM"},   {17, "Half a pill"},
        {18, "Two cups of kibble"},          {19, "Ann"},       {20, "Afraid of thunder"},
        {21, "R-3"},      {22, "C-1"},       {23, "NO"},        {24, "NO"},      {25, "YES"},
        {26, "NO"},       {29, "NO"},        {30, "YES"},       {31, ""},
    };
    for (const auto& [element, text] : expected)
        EXPECT_EQ(record.strText[element], text) << "strText(" << element << ")";
    const QDate today = QDate::currentDate();
    // The first two dates are today and tomorrow, as set by the fill helper. With no fee the day
    // care amount is 0.
    EXPECT_EQ(record.datDate[0], (ado::DateTime{today.year(), today.month(), today.day()}));
    const QDate tomorrow = today.addDays(1);
    EXPECT_EQ(record.datDate[1], (ado::DateTime{tomorrow.year(), tomorrow.month(), tomorrow.day()}));
    EXPECT_EQ(record.intAge, 4);
    EXPECT_EQ(record.sngDayCare, 0.0F);
}

// ".5" becomes 0 because halves round to even; "-3" is kept as −3. The fee is read as typed, so
// "0.10" gives 0.1F.
TEST_F(BookingEditorTest, TheAgeRoundsHalvesToEvenAndTheFeeReadsAsTyped)
{
    struct Case {
        const char* age;
        short intAge;
        const char* fee;
        float sngDayCare;
    };
    const Case cases[] = {
        {"4", 4, "", 0.0F},   {".5", 0, "12.5", 12.5F}, {"-3", -3, "7", 7.0F},
        {"0", 0, "0.10", 0.1F}, {"99", 99, "1250.75", 1250.75F},
    };
    boarding::BookingEditor& e = editor();
    e.optBox[0]->setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age + std::string(" / ") + c.fee);
        e.txtBox[1]->setText(QString::fromLatin1(c.age));
        e.txtBox[7]->setText(QString::fromLatin1(c.fee));
        const boarding::BookingRecord record = e.record();
        EXPECT_EQ(record.intAge, c.intAge);
        EXPECT_EQ(record.sngDayCare, c.sngDayCare);
        // With optBox[0] checked, strText[23] stays "YES" in every case.
        EXPECT_EQ(record.strText[23], "YES");
    }
}

namespace {

// The editor as the update window holds it.
class UpdateEditorTest : public BookingWindowTest {
protected:
    // The update form of the editor sits on a plain host widget, so this test sets the library
    // object and fills both lists itself.
    void SetUp() override
    {
        BookingWindowTest::SetUp();
        objWoofinch = libraryObject();
        host.resize(900, 700);
        editor = new boarding::BookingEditor(boarding::EditorForm::Update, &host);
        editor->FillClientList();
        editor->FillVetList();
        host.show();
    }

    QWidget host;
    boarding::BookingEditor* editor = nullptr;
};

}  // namespace

TEST_F(UpdateEditorTest, ChoosingAClientKeepsTheVeterinarianAndTheRecordHasRoomForDeparted)
{
    // In the update form, choosing a client leaves the veterinarian already entered.
    editor->cboBox[2]->setEditText(QStringLiteral("Dr Zed"));
    editor->cboBox[0]->setCurrentIndex(kJaneEntry);
    EXPECT_EQ(editor->clientKey(), QLatin1String("C-1"));
    EXPECT_EQ(editor->cboBox[2]->currentText(), QLatin1String("Dr Zed"));
    EXPECT_EQ(editor->fraDayCare->title(), QLatin1String("[  Day  Care  ]"));
    EXPECT_EQ(editor->txtBox[7]->toolTip(), QLatin1String(" fee charged for Day Care"));

    const boarding::BookingRecord record = editor->record();
    EXPECT_EQ(record.strText.size(), 33U);
    EXPECT_EQ(record.strText[22], "C-1");
}

TEST_F(UpdateEditorTest, EnterMovesOnlyFromTheTextBoxesAndSelectsTheCaretsLineInTheNotes)
{
    // In the update form, Enter in a combo box or a check box neither moves the focus nor toggles
    // the box.
    editor->cboBox[0]->setFocus();
    QTest::keyClick(editor->cboBox[0], Qt::Key_Return);
    EXPECT_EQ(host.focusWidget(), editor->cboBox[0]);
    editor->chkBox[0]->setFocus();
    QTest::keyClick(editor->chkBox[0], Qt::Key_Return);
    EXPECT_EQ(host.focusWidget(), editor->chkBox[0]);
    EXPECT_FALSE(editor->chkBox[0]->isChecked());

    // Enter in txtBox[5] moves to the notes and selects the line holding the caret, here the first
    // of two lines.
    editor->rtBox[0]->setPlainText(QStringLiteral("first line\nsecond line"));
    editor->txtBox[5]->setFocus();
    QTest::keyClick(editor->txtBox[5], Qt::Key_Return);
    EXPECT_EQ(host.focusWidget(), editor->rtBox[0]);
    EXPECT_EQ(editor->rtBox[0]->textCursor().selectedText(), QLatin1String("first line"));
}

TEST_F(UpdateEditorTest, AFrameOfTheWindowGoesBetweenDayCareAndMedication)
{
    // placeBelowDayCare must put the added frame below fraDayCare and above rtBox[0];
    // processEvents lets the layout apply the change before positions are compared.
    auto* departed = new QWidget;
    departed->setFixedHeight(40);
    editor->placeBelowDayCare(departed);
    QCoreApplication::processEvents();
    EXPECT_GT(departed->mapTo(&host, QPoint()).y(), editor->fraDayCare->mapTo(&host, QPoint()).y());
    EXPECT_LT(departed->mapTo(&host, QPoint()).y(), editor->rtBox[0]->mapTo(&host, QPoint()).y());
}
