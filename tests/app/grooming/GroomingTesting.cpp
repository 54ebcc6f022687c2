/*
 * Builds the shared grooming fixtures. Every test starts over a database holding three clients,
 * two of them "Smith, Anna" with their own keys and telephones, and a tax rate of 8%.
 * fillValidAppointment fills the editor of the window last opened through open<>(), so it must
 * follow an open. GroomingFormsTest::start leaves G-9 as the only appointment, then either fills a
 * new add window or clicks G-9 in the update window's list. save() clicks the Save button that
 * start kept.
 */
#include "tests/app/grooming/GroomingTesting.h"

#include "app/grooming/GroomList.h"
#include "app/grooming/frmAddGroom.h"
#include "app/grooming/frmUpdateGroom.h"
#include "app/shell/modGlobal.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace grooming_testing {

void GroomingWindowTest::SetUp()
{
    WindowTest::SetUp();
    // At 8%, the fees of a valid appointment (20 and 5) give tax 2.00 and total 27.00.
    sngTaxRate = 0.08F;
    const char* insertClient = "INSERT INTO tblClients (CustID, FullName, LName, FName, HPhone) VALUES (?, ?, ?, ?, ?)";
    database.execute(insertClient, {"C-1", "Smith, Anna", "Smith", "Anna", "555-0101"});
    database.execute(insertClient, {"C-2", "Smith, Anna", "Smith", "Anna", "555-0202"});
    // Bob's telephone is null, which the editor shows as empty text.
    database.execute(insertClient, {"C-3", "Brown, Bob", "Brown", "Bob", ado::Null{}});
}

void GroomingWindowTest::fillValidAppointment()
{
    grooming::GroomingEditor& e = editor();
    e.cboBox[0]->setCurrentIndex(kFirstAnnaEntry);
    e.txtBox[0]->setText(QStringLiteral("Rex"));
    e.txtBox[30]->setText(QStringLiteral("Poodle"));
    e.txtBox[20]->setText(QStringLiteral("8:45"));
    // With PM set, Time In "8:45" is stored as "8:45 PM".
    e.optBox[1]->setChecked(true);
    e.txtBox[2]->setText(QStringLiteral("20"));
    e.txtBox[5]->setText(QStringLiteral("5"));
    e.txtBox[28]->setText(QStringLiteral("Kim"));
}

std::string GroomingWindowTest::stored(const std::string& key, const std::string& column)
{
    // The column name is joined into the SQL text and only the key is bound, so callers pass
    // column names taken from the table.
    return database.scalar("SELECT " + column + " FROM tblGrooming WHERE GroomID = ?", {key});
}

void GroomingFormsTest::start(Form form)
{
    // Windows close and settle before the table is emptied, so no open window acts on rows that
    // are being removed.
    closeAll();
    database.execute("DELETE FROM tblGrooming");
    database.execute(
        "INSERT INTO tblGrooming (GroomID, Customer, CustID, Phone1, PetName, Breed, DateIn, TimeIn, TimeOut, "
        "Groomer, BrushBath, Oil, SubTotal, Tax, GroomTotal) VALUES ('G-9', 'Brown, Bob', 'C-3', '555-0303', "
        "'Max', 'Boxer', ?, '8:30 AM', '4:00 PM', 'Lee', 20, 5, 25, 2, 27)",
        {QDate::currentDate().toString(Qt::ISODate).toStdString() + " 00:00:00"});
    if (form == Form::Add) {
        save_ = open<frmAddGroom>()->cmdSave;
        fillValidAppointment();
        return;
    }
    frmUpdateGroom* window = open<frmUpdateGroom>();
    save_ = window->cmdSave;
    // Clicking the only row copies G-9 into the editor, ready to save.
    clickRow(window->lvGrooms, window->lvGrooms->topLevelItem(0));
}

void GroomingFormsTest::save()
{
    save_->click();
}

void GroomingFormsTest::closeAll()
{
    area.closeAllSubWindows();
    settle();
}

std::string GroomingFormsTest::savedKey(Form form)
{
    // For Add, the most recently inserted row by ID. For Update, the save rewrites G-9 itself.
    return form == Form::Add ? database.scalar("SELECT GroomID FROM tblGrooming ORDER BY ID DESC LIMIT 1") : "G-9";
}

}  // namespace grooming_testing
