// Every window that reads records at its load, opened by name as the main
// window's commands open it, while another program holds the database: the
// load says once that the records could not be read and why, and leaves no
// window behind, not even an empty one; once the database is free the window
// opens with its records as before.

#include "app/kit/Hourglass.h"
#include "app/kit/WindowCatalog.h"
#include "tests/app/kit/WindowTesting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct Opening {
    const char* window;  // the name its command opens it by
    const char* shown;   // a stored record the loaded window shows
    std::size_t libraryBoxes = 0;  // the library's own error boxes before the window's
};

// A case's name where a test names its parameter.
void PrintTo(const Opening& opening, std::ostream* out)
{
    *out << opening.window;
}

// Whether a list's first column, a list's entries or an entry box shows the text.
bool shows(const QWidget* window, const QString& text)
{
    for (const QTreeWidget* list : window->findChildren<QTreeWidget*>()) {
        if (!list->findItems(text, Qt::MatchExactly, 0).isEmpty())
            return true;
    }
    for (const QComboBox* list : window->findChildren<QComboBox*>()) {
        if (list->findText(text) >= 0)
            return true;
    }
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (box->text() == text)
            return true;
    }
    return false;
}

class UnreadLoadTest : public window_testing::WindowTest, public testing::WithParamInterface<Opening> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        database.execute("INSERT INTO tblConfig (Company, SmallDogFee, MediumDogFee, LargeDogFee, CatFee, "
                         "DayCareFee, TaxRate) VALUES ('Bark Lodge', 15, 20, 25, 10, 12.5, 0.07)");
        database.execute("INSERT INTO tblClients (CustID, FullName, LName, FName, BalDue) "
                         "VALUES ('C-1', 'Smith, Jane', 'Smith', 'Jane', 40)");
        database.execute("INSERT INTO tblVets (VetID, VetName) VALUES ('V-1', 'Dr Ames')");
        database.execute("INSERT INTO tblVendor (VendorID, Vendor) VALUES ('VS-1', 'Acme')");
        database.execute("INSERT INTO tblUsers (UserID, UserName, Passcode) VALUES ('WFU-1', 'admin', 'x')");
        // Arriving today, as the arrival lists read the clock.
        database.execute("INSERT INTO tblBookings (BookingID, CustID, Client, ArriveDate, DepartDate, Departed) "
                         "VALUES ('B-1', 'C-1', 'Smith, Jane', date('now', 'localtime') || ' 00:00:00', "
                         "date('now', 'localtime', '+3 days') || ' 00:00:00', 'NO')");
        database.execute("INSERT INTO tblGrooming (GroomID, CustID, Customer) VALUES ('G-1', 'C-1', 'Smith, Jane')");
        database.execute("INSERT INTO tblInvoices (InvoiceID, ClientID, Client, InvTotal) "
                         "VALUES ('V-1', 'C-1', 'Smith, Jane', 40)");
        database.execute("INSERT INTO tblreceipts (ReceiptID, CustID, Client, Payment) "
                         "VALUES ('P-1', 'C-1', 'Smith, Jane', 10)");
    }

    // The window the command opened; null when none is open.
    QWidget* openByName()
    {
        EXPECT_TRUE(kit::openWindow(windows, QString::fromLatin1(GetParam().window)));
        const QList<QMdiSubWindow*> open = area.subWindowList();
        return open.isEmpty() ? nullptr : open.front()->widget();
    }
};

TEST_P(UnreadLoadTest, WhileAnotherProgramHoldsTheDatabaseTheLoadSaysSoOnceAndLeavesNoWindow)
{
    const Opening& opening = GetParam();
    {
        ado::Connection otherProgram;
        otherProgram.setDataSource(database.file(), testing_support::kTestPassword);
        otherProgram.Open();
        otherProgram.Execute("BEGIN EXCLUSIVE");
        for (std::size_t box = 0; box <= opening.libraryBoxes; ++box)
            boxes.answerDefault();

        // Not even a frame was made: nothing waits for deletion.
        EXPECT_EQ(openByName(), nullptr);

        ASSERT_EQ(boxes.shown().size(), opening.libraryBoxes + 1);
        EXPECT_EQ(boxes.last().prompt, "The records could not be read, so nothing was opened.\r\n\r\n"
                                       "Another program or user is using the database '" +
                                           database.file().string() + "' at this moment. Try again when it is done.");
        EXPECT_EQ(boxes.last().style, static_cast<unsigned>(msgbox::vbExclamation));
        EXPECT_EQ(boxes.last().title, msgbox::kApplicationTitle);
        // The library's boxes come while the load works, under the hourglass.
        std::vector<bool> hourglass(opening.libraryBoxes, true);
        hourglass.push_back(false);
        EXPECT_EQ(boxes.hourglass, hourglass);
        EXPECT_FALSE(kit::hourglassShowing());
        otherProgram.Execute("COMMIT");
    }

    boxes.clear();
    boxes.hourglass.clear();
    QWidget* window = openByName();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(shows(window, QString::fromLatin1(opening.shown))) << opening.shown;
}

INSTANTIATE_TEST_SUITE_P(EveryWindowThatLoadsRecords, UnreadLoadTest,
                         testing::Values(Opening{"frmConfig", "Bark Lodge"},
                                         Opening{"frmDeleteUsers", "admin"},
                                         Opening{"frmAddBooking", "Smith, Jane"},
                                         Opening{"frmUpdateBooking", "B-1"},
                                         Opening{"frmBookings", "B-1"},
                                         Opening{"frmArrivalsToday", "B-1"},
                                         Opening{"frmArrivals10Days", "B-1"},
                                         Opening{"frmArrivals30Days", "B-1"},
                                         Opening{"frmAddCustomer", "Dr Ames"},
                                         Opening{"frmEditCustomer", "C-1"},
                                         Opening{"frmClient", "C-1"},
                                         Opening{"frmEditVet", "V-1"},
                                         Opening{"frmUpdateVendor", "VS-1"},
                                         Opening{"frmAddGroom", "Smith, Jane"},
                                         Opening{"frmUpdateGroom", "G-1"},
                                         Opening{"frmInvoice", "C-1", 1},
                                         Opening{"frmPayments", "C-1"},
                                         Opening{"frmPaymentHistory", "C-1"},
                                         Opening{"frmDeleteInvoices", "V-1"},
                                         Opening{"frmDeletePayments", "P-1"}),
                         [](const testing::TestParamInfo<Opening>& info) { return std::string(info.param.window); });

}  // namespace
