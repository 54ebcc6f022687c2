#include "tests/app/grooming/GroomingTesting.h"

#include "app/shell/modGlobal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace grooming_testing {

void GroomingWindowTest::SetUp()
{
    WindowTest::SetUp();
    sngTaxRate = 0.08F;
    const char* insertClient = "INSERT INTO tblClients (CustID, FullName, LName, FName, HPhone) VALUES (?, ?, ?, ?, ?)";
    database.execute(insertClient, {"C-1", "Smith, Anna", "Smith", "Anna", "555-0101"});
    database.execute(insertClient, {"C-2", "Smith, Anna", "Smith", "Anna", "555-0202"});
    database.execute(insertClient, {"C-3", "Brown, Bob", "Brown", "Bob", ado::Null{}});
}

void GroomingWindowTest::fillValidAppointment()
{
    grooming::GroomingEditor& e = editor();
    e.cboBox[0]->setCurrentIndex(kFirstAnnaEntry);
    e.txtBox[0]->setText(QStringLiteral("Rex"));
    e.txtBox[30]->setText(QStringLiteral("Poodle"));
    e.txtBox[20]->setText(QStringLiteral("8:45"));
    e.optBox[1]->setChecked(true);
    e.txtBox[2]->setText(QStringLiteral("20"));
    e.txtBox[5]->setText(QStringLiteral("5"));
    e.txtBox[28]->setText(QStringLiteral("Kim"));
}

std::string GroomingWindowTest::stored(const std::string& key, const std::string& column)
{
    return database.scalar("SELECT " + column + " FROM tblGrooming WHERE GroomID = ?", {key});
}

}  // namespace grooming_testing
