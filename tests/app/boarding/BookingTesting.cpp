/*
 * Fixture setup and shared actions for the boarding window tests. SetUp gives each test a fresh
 * database with an images folder, a day care fee, two clients and two vets. open makes the
 * new-reservation window and keeps it in window. fillValidReservation, save and focused then work
 * on that window, so open must come first.
 */
#include "tests/app/boarding/BookingTesting.h"

#include "app/shell/modGlobal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <filesystem>

namespace booking_testing {

void BookingWindowTest::SetUp()
{
    WindowTest::SetUp();
    // The picture the windows show, as the installation delivers it.
    std::filesystem::create_directories(database.folder() / "images");
    std::filesystem::copy_file(std::filesystem::path(WOOFINCH_INSTALL_ASSETS) / "images" / "wf000.png",
                               database.folder() / "images" / "wf000.png");
    // The global day care fee is set before any window opens.
    sngDayCareFee = 12.5F;
    const char* insertClient = "INSERT INTO tblClients (CustID, FullName, LName, FName, Vet) VALUES (?, ?, ?, ?, ?)";
    database.execute(insertClient, {"C-1", kJane, "Smith", "Jane", "Dr Ames"});
    // Bob is stored with a Null Vet, which makes him the client with no usual veterinarian.
    database.execute(insertClient, {"C-2", kBob, "Brown", "Bob", ado::Null{}});
    const char* insertVet = "INSERT INTO tblVets (VetID, VetName, Clinic) VALUES (?, ?, ?)";
    database.execute(insertVet, {"V-1", "Dr Zed", "Zed Animal Hospital"});
    database.execute(insertVet, {"V-2", "Dr Ames", "Ames Clinic"});
}

frmAddBooking* BookingWindowTest::open()
{
    window = WindowTest::open<frmAddBooking>();
    return window;
}

void enterValidReservation(boarding::BookingEditor& e)
{
    // kJaneEntry is index 1 because the list orders clients by last name, so Brown comes before
    // Smith.
    e.cboBox[0]->setCurrentIndex(kJaneEntry);
    e.txtBox[2]->setText(QStringLiteral("Rex"));
    e.cboBox[3]->setCurrentIndex(2);  // "Large Dog"
    e.txtBox[0]->setText(QStringLiteral("Beagle"));
    e.cboBox[1]->setCurrentIndex(1);  // "Female"
    e.txtBox[1]->setText(QStringLiteral("4"));
    // chkBox[0] and chkBox[6] are the behaviour boxes stored as AgvAnimals and Friendly. chkBox[8]
    // marks the vaccinations as current.
    e.chkBox[0]->setChecked(true);
    e.chkBox[6]->setChecked(true);
    e.chkBox[8]->setChecked(true);
    // vacBox[0] and vacBox[5] are stored as Rabies and Fecal.
    e.vacBox[0]->setChecked(true);
    e.vacBox[5]->setChecked(true);
    // Times are typed without AM or PM. The chkAMPM boxes carry the half of the day: index 0 is
    // arrival AM and index 3 is departure PM.
    e.txtBox[3]->setText(QStringLiteral("8:30"));
    e.chkAMPM[0]->setChecked(true);
    e.txtBox[4]->setText(QStringLiteral("5:30"));
    e.chkAMPM[3]->setChecked(true);
    e.txtBox[5]->setText(QStringLiteral("R-3"));
    // optBox[1] is day care NO, so the fee box stays hidden and needs no value.
    e.optBox[1]->setChecked(true);
    e.rtBox[0]->setPlainText(QStringLiteral("Half a pill at breakfast"));
    e.rtBox[1]->setPlainText(QStringLiteral("Two cups of kibble"));
    e.txtBox[6]->setText(QStringLiteral("Ann"));
    e.rtBox[2]->setPlainText(QStringLiteral("Afraid of thunder"));
}

void BookingWindowTest::fillValidReservation()
{
    enterValidReservation(editor());
}

void BookingWindowTest::save()
{
    window->cmdSave->click();
}

QWidget* BookingWindowTest::focused() const
{
    return window->focusWidget();
}

}  // namespace booking_testing
