// One press stores once, in every window that stores or deletes: presses of the
// command that come while it runs (a click, a queued click, Enter and its access
// key, delivered at its first box, as a wait or a box's own event processing
// delivers them) leave one new row or one deletion, one set of questions (the
// scripted boxes fail on any box beyond the answers queued) and, for payments
// and invoices, the balance moved once.

#include "app/billing/frmDeleteInvoices.h"
#include "app/billing/frmDeletePayments.h"
#include "app/billing/frmInvoice.h"
#include "app/billing/InvoiceClientList.h"
#include "app/billing/frmPayments.h"
#include "app/boarding/OpenBookingList.h"
#include "app/boarding/frmAddBooking.h"
#include "app/boarding/frmBookings.h"
#include "app/boarding/frmUpdateBooking.h"
#include "app/grooming/GroomList.h"
#include "app/grooming/GroomingEditor.h"
#include "app/grooming/frmAddGroom.h"
#include "app/grooming/frmUpdateGroom.h"
#include "app/kit/ReportList.h"
#include "app/records/ClientEditor.h"
#include "app/records/VendorEditor.h"
#include "app/records/VetEditor.h"
#include "app/records/frmAddCustomer.h"
#include "app/records/frmAddVendor.h"
#include "app/records/frmAddVet.h"
#include "app/records/frmEditCustomer.h"
#include "app/records/frmEditVet.h"
#include "app/records/frmUpdateVendor.h"
#include "app/setup/ProfileEditor.h"
#include "app/setup/frmAddUsers.h"
#include "app/setup/frmConfig.h"
#include "app/setup/frmDeleteUsers.h"
#include "app/shell/modGlobal.h"
#include "tests/app/boarding/BookingTesting.h"
#include "tests/app/kit/Presses.h"
#include "tests/app/kit/WindowTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <utility>
#include <vector>

namespace {

using msgbox::vbNo;
using msgbox::vbYes;
using presses::Press;

// Declared ahead so Command's prepare pointer can take the fixture by reference.
class OnePressTest;

// What the command changes once, read back with a query (group_concat lists rows).
struct Check {
    // SQL whose single result is compared with value as text.
    const char* query;
    // The expected result, written as the database returns it.
    const char* value;
};

// One parameter of the test: a window's storing or deleting command and what it must leave behind.
struct Command {
    // Also becomes the suffix of the generated test's name.
    const char* name;
    // Stores what the window needs, opens and fills it, queues the answers to
    // one run's boxes and answers the command's button.
    QPushButton* (*prepare)(OnePressTest& test);
    // Every check must hold after one press, whatever the repeated presses did.
    std::vector<Check> checks;
};

// At the command's first box, before it is answered, the command is pressed
// again in every way and the events that brings are processed.
class PressesAtFirstBox : public msgbox::Presenter {
public:
    // Installs itself as the box presenter and keeps the one it replaced, so every box is still
    // answered by the scripted boxes.
    explicit PressesAtFirstBox(QPushButton* command) : command_(command), answering_(msgbox::installPresenter(this))
    {
    }
    // Puts back the presenter it replaced, so later tests see the scripted boxes again.
    ~PressesAtFirstBox() override { msgbox::installPresenter(answering_); }
    PressesAtFirstBox(const PressesAtFirstBox&) = delete;
    PressesAtFirstBox& operator=(const PressesAtFirstBox&) = delete;

    // Runs for every box the command shows; only the first one triggers the repeated presses.
    msgbox::Answer present(const std::string& prompt, unsigned style, const std::string& title) override
    {
        // exchange clears command_, so the presses are delivered at most once. Because command_ is
        // a QPointer, a button deleted before the first box reads as null and nothing is pressed.
        if (QPushButton* command = std::exchange(command_, nullptr)) {
            for (const Press press : {Press::Click, Press::QueuedClick, Press::Enter, Press::AccessKey})
                presses::deliver(command, press);
            // Processes the events the presses posted while the command is still waiting at this
            // box.
            presses::settle();
            // Set only after the presses went out, so the test can tell the first box was reached.
            pressed_ = true;
        }
        // The box itself is answered from the queue, as it would be without the repeated presses.
        return answering_->present(prompt, style, title);
    }
    bool pressed() const { return pressed_; }

private:
    QPointer<QPushButton> command_;
    msgbox::Presenter* answering_;
    bool pressed_ = false;
};

// Parameterized fixture: each instance opens one window through its Command and checks the stored
// result after one press.
class OnePressTest : public window_testing::WindowTest, public testing::WithParamInterface<Command> {
public:
    using WindowTest::boxes;
    using WindowTest::clickRow;
    using WindowTest::database;
    using WindowTest::open;

    // A window whose load makes its library object over the installation folder.
    template <class W>
    W* openOwn()
    {
        // Opens the window through windows.show rather than open, for windows whose load makes the
        // library object itself.
        return windows.show<W>();
    }

    // Sets the globals the windows read before any of them opens, then makes the test area active
    // so the Enter and access-key presses reach it.
    void SetUp() override
    {
        WindowTest::SetUp();
        objWoofinch = libraryObject();
        intSkipProtectionPrompt = 1;
        area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    }
    // Undoes the globals SetUp and the windows set, so no state leaks into the next parameter.
    void TearDown() override
    {
        intSkipProtectionPrompt = 0;
        strPasswordProtection.clear();
        WindowTest::TearDown();
    }

    // Two clients with balances 40.00 and 25.50; the balance checks below all start from C-1's
    // 40.00.
    void insertClients()
    {
        const char* insert = "INSERT INTO tblClients (CustID, FullName, LName, FName, Add1, City, State, Zip, HPhone, "
                             "BalDue, TotalPaid, Vet, XtraText1) VALUES (?, ?, ?, ?, '1 Elm St', 'Dayton', 'OH', "
                             "'45402', '555-0101', ?, 0, 'Dr Ames', 'NO')";
        database.execute(insert, {"C-1", "Smith, Jane", "Smith", "Jane", 40.0});
        database.execute(insert, {"C-2", "Brown, Bob", "Brown", "Bob", 25.5});
    }
    // Two vets, so a deletion can be seen to leave exactly the other one.
    void insertVets()
    {
        const char* insert = "INSERT INTO tblVets (VetID, VetName, Clinic, Add1, City, State, Zip, OPhone) "
                             "VALUES (?, ?, 'Clinic', '2 Oak St', 'Dayton', 'OH', '45402', '555-0199')";
        database.execute(insert, {"V-1", "Dr Zed"});
        database.execute(insert, {"V-2", "Dr Ames"});
    }
    // Stores a profile row and sets sngTaxRate to the same 0.07 the row holds, so the invoice
    // total agrees with the stored rate.
    void insertProfile()
    {
        database.execute("INSERT INTO tblConfig (Company, Add1, City, State, Zip, OPhone, Email, SmallDogFee, "
                         "MediumDogFee, LargeDogFee, CatFee, DefaultDogFee, DayCareFee, TaxRate) VALUES "
                         "('Happy Tails Kennel', '12 Kennel Lane', 'Springfield', 'IL', '62701', '555-0142', "
                         "'office@tails.example', 15, 20, 25, 10, 20, 12.5, 0.07)");
        sngTaxRate = 0.07F;
    }
    // Chooses the row with the key, as a click does.
    void choose(kit::ReportList* list, const char* key) { clickRow(list, QString::fromLatin1(key)); }
    // Queues the answers in order; a box beyond the queued ones fails the test, which is how an
    // extra set of questions is caught.
    void answer(std::initializer_list<msgbox::Answer> answers)
    {
        for (const msgbox::Answer next : answers)
            boxes.answer(next);
    }
};

// Presses the command once by its access key, lets the repeated presses happen at its first box,
// then checks that only one run's changes were stored.
TEST_P(OnePressTest, PressesWhileTheCommandRunsDoNothing)
{
    const Command& command = GetParam();
    // Prepare fills the window and queues exactly one run's answers before the presses begin.
    QPushButton* button = command.prepare(*this);
    ASSERT_NE(button, nullptr);
    // Installed only after prepare, so the repeated presses start at the command's first box and
    // not earlier.
    const PressesAtFirstBox again(button);

    // The first press uses the access key, like the repeated AccessKey press.
    presses::deliver(button, Press::AccessKey);
    presses::settle();
    // A second round handles anything the first round posted, so every pending press has run
    // before the checks.
    presses::settle();

    // Without this the checks could pass because the first box was never reached and nothing was
    // repeated.
    EXPECT_TRUE(again.pressed());
    for (const Check& check : command.checks)
        EXPECT_EQ(database.scalar(check.query), check.value) << check.query;
}

// Each entry starts from an empty database except what its prepare inserts, so the first new key
// of each kind is the one expected.
const Command kCommands[] = {
    {"NewClient",
     [](OnePressTest& t) -> QPushButton* {
         auto* window = t.open<frmAddCustomer>();
         records::ClientEditor& e = *window->editor();
         // Ten boxes in the editor's order; the empty strings leave optional boxes blank.
         const char* const typed[10] = {"Smith", "Anna", "1 Elm St", "", "Dayton", "OH", "45402", "555-0101", "", ""};
         for (int i = 0; i < 10; ++i)
             e.txtBox[i]->setText(QString::fromLatin1(typed[i]));
         e.optBox[0]->setChecked(true);
         t.answer({vbNo});  // no other client: the datasheet, and the window closes
         // One save must store exactly one client, the first key C-1.
         return window->cmdSave;
     },
     {{"SELECT group_concat(CustID) FROM tblClients", "C-1"}}},
    {"NewVeterinarian",
     [](OnePressTest& t) -> QPushButton* {
         auto* window = t.open<frmAddVet>();
         // Sized by kBoxes, so the initializer must list exactly that many entries.
         const char* const typed[records::VetEditor::kBoxes] = {
             "Dr Hart", "Hart Clinic", "1 Elm St", "", "Dayton", "OH", "45402", "555-0101", "", ""};
         for (int i = 0; i < records::VetEditor::kBoxes; ++i)
             window->editor()->txtBox[i]->setText(QString::fromLatin1(typed[i]));
         t.answer({vbYes});  // another: the window empties and stays
         return window->cmdSave;
     },
     {{"SELECT group_concat(VetID) FROM tblVets", "V-1"}}},
    {"NewVendor",
     [](OnePressTest& t) -> QPushButton* {
         auto* window = t.open<frmAddVendor>();
         // Thirteen entries, one per line box; the first stored vendor key is VS-1.
         const char* const typed[records::VendorEditor::kLineBoxes] = {
             "Kibble Co", "5 Mill Rd", "", "Leeds", "WY", "LS1 4AB", "UK", "0113 111", "", "", "", "", ""};
         for (int i = 0; i < records::VendorEditor::kLineBoxes; ++i)
             window->editor()->txtBox[i]->setText(QString::fromLatin1(typed[i]));
         t.answer({vbYes});
         return window->cmdSave;
     },
     {{"SELECT group_concat(VendorID) FROM tblVendor", "VS-1"}}},
    {"ClientUpdate",
     [](OnePressTest& t) -> QPushButton* {
         t.insertClients();
         auto* window = t.open<frmEditCustomer>();
         // Chooses C-1 as a click would, so the editor loads that client before the change.
         t.choose(window->lvCustomers, "C-1");
         // Changing the first box changes the stored FullName, while C-2 stays as inserted.
         window->editor()->txtBox[0]->setText(QStringLiteral("Jones"));
         t.answer({vbYes});
         return window->cmdSave;
     },
     {{"SELECT group_concat(FullName, '; ') FROM tblClients ORDER BY CustID", "Jones, Jane; Brown, Bob"}}},
    {"ClientDelete",
     [](OnePressTest& t) -> QPushButton* {
         t.insertClients();
         auto* window = t.open<frmEditCustomer>();
         // Only the chosen client is deleted; C-2 must remain.
         t.choose(window->lvCustomers, "C-1");
         t.answer({vbYes, vbYes});  // delete it; delete another: the window stays
         return window->cmdDelete;
     },
     {{"SELECT group_concat(CustID) FROM tblClients", "C-2"}}},
    {"VeterinarianDelete",
     [](OnePressTest& t) -> QPushButton* {
         t.insertVets();
         auto* window = t.open<frmEditVet>();
         t.choose(window->lvVets, "V-1");
         // One answer confirms the deletion and the second keeps the window open; a repeated run
         // would need two more.
         t.answer({vbYes, vbYes});
         return window->cmdDelete;
     },
     {{"SELECT group_concat(VetID) FROM tblVets", "V-2"}}},
    {"VendorDelete",
     [](OnePressTest& t) -> QPushButton* {
         // Two vendors, so one deletion leaves VS-2 alone.
         for (const char* key : {"VS-1", "VS-2"})
             t.database.execute("INSERT INTO tblVendor (VendorID, Vendor, Add1, City, State, Country) "
                                "VALUES (?, 'Acme', '1 Mill Rd', 'Leeds', 'WY', 'UK')",
                                {key});
         auto* window = t.open<frmUpdateVendor>();
         t.choose(window->lvVendor, "VS-1");
         t.answer({vbYes, vbYes});
         return window->cmdDelete;
     },
     {{"SELECT group_concat(VendorID) FROM tblVendor", "VS-2"}}},
    {"NewBooking",
     [](OnePressTest& t) -> QPushButton* {
         t.insertClients();
         t.insertVets();
         auto* window = t.open<frmAddBooking>();
         // Fills the booking editor with a reservation the window accepts, using the clients and
         // vets inserted above.
         booking_testing::enterValidReservation(*window->editor());
         t.answer({vbNo});  // no profile sheet
         return window->cmdSave;
     },
     {{"SELECT group_concat(BookingID) FROM tblBookings", "B-1"}}},
    {"BookingDelete",
     [](OnePressTest& t) -> QPushButton* {
         t.insertClients();
         t.insertVets();
         // Arrival yesterday and departure in three days, relative to today, so the rows read as
         // current whenever the test runs.
         for (const char* key : {"B-1", "B-2"})
             t.database.execute("INSERT INTO tblBookings (BookingID, Client, CustID, PetName, ArriveDate, ArriveTime, "
                                "DepartDate, DepartTime, Departed) VALUES (?, 'Smith, Jane', 'C-1', 'Rex', "
                                "datetime('now', 'localtime', 'start of day', '-1 day'), '8:30 AM', "
                                "datetime('now', 'localtime', 'start of day', '+3 days'), '5:30 PM', 'NO')",
                                {key});
         auto* window = t.open<frmUpdateBooking>();
         t.choose(window->lvBookings, "B-1");
         t.answer({vbYes, vbYes});
         return window->cmdDelete;
     },
     {{"SELECT group_concat(BookingID) FROM tblBookings", "B-2"}}},
    {"AdvanceBookingDelete",
     [](OnePressTest& t) -> QPushButton* {
         t.insertClients();
         // Arrival five days ahead, so these rows fall in the future bookings that this window
         // lists.
         for (const char* key : {"B-1", "B-2"})
             t.database.execute("INSERT INTO tblBookings (BookingID, Client, CustID, PetName, ArriveDate, ArriveTime, "
                                "DepartDate, Departed) VALUES (?, 'Smith, Jane', 'C-1', 'Rex', "
                                "datetime('now', 'localtime', 'start of day', '+5 days'), '8:30 AM', "
                                "datetime('now', 'localtime', 'start of day', '+8 days'), 'NO')",
                                {key});
         auto* window = t.open<frmBookings>();
         t.choose(window->lvBookings, "B-1");
         t.answer({vbYes, vbYes});
         return window->cmdDelete;
     },
     {{"SELECT group_concat(BookingID) FROM tblBookings", "B-2"}}},
    {"NewGrooming",
     [](OnePressTest& t) -> QPushButton* {
         t.insertClients();
         auto* window = t.open<frmAddGroom>();
         grooming::GroomingEditor& e = *window->editor();
         // Index 1 because the combo's first entry is not a client.
         e.cboBox[0]->setCurrentIndex(1);  // Smith, Jane
         e.txtBox[0]->setText(QStringLiteral("Rex"));
         e.txtBox[30]->setText(QStringLiteral("Poodle"));
         e.txtBox[20]->setText(QStringLiteral("8:45"));
         e.optBox[1]->setChecked(true);
         e.txtBox[2]->setText(QStringLiteral("20"));
         e.txtBox[28]->setText(QStringLiteral("Kim"));
         // Two answers for one run of this save.
         t.answer({vbYes, vbNo});
         return window->cmdSave;
     },
     {{"SELECT group_concat(GroomID) FROM tblGrooming", "G-1"}}},
    {"GroomingDelete",
     [](OnePressTest& t) -> QPushButton* {
         t.insertClients();
         // Dated today, so the rows appear in the window's list.
         for (const char* key : {"G-1", "G-2"})
             t.database.execute("INSERT INTO tblGrooming (GroomID, Customer, CustID, PetName, Breed, DateIn, TimeIn, "
                                "Groomer) VALUES (?, 'Smith, Jane', 'C-1', 'Rex', 'Poodle', "
                                "datetime('now', 'localtime', 'start of day'), '8:30 AM', 'Kim')",
                                {key});
         auto* window = t.open<frmUpdateGroom>();
         t.choose(window->lvGrooms, "G-1");
         t.answer({vbYes, vbYes});
         return window->cmdDelete;
     },
     {{"SELECT group_concat(GroomID) FROM tblGrooming", "G-2"}}},
    {"Invoice",
     [](OnePressTest& t) -> QPushButton* {
         t.insertProfile();
         t.insertClients();
         auto* window = t.open<frmInvoice>();
         t.choose(window->lvClients, "C-1");
         window->txtBox[8]->setText(QStringLiteral("2"));
         window->txtBox[9]->setText(QStringLiteral("5"));
         // Starting from 40.00, the balance becomes 40.00 + 48.15 - 10 = 78.15.
         window->txtBox[15]->setText(QStringLiteral("10"));  // paid: the balance rises by 48.15 - 10
         // Clicked in order so each total is worked out before save reads it.
         window->cmdSubTotal->click();
         window->cmdTotal->click();
         window->cmdBalanceDue->click();
         t.answer({vbYes, vbNo});  // another invoice; no print
         return window->cmdSave;
     },
     {{"SELECT group_concat(InvoiceID) FROM tblInvoices", "V-1"},
      {"SELECT printf('%.2f', BalDue) FROM tblClients WHERE CustID = 'C-1'", "78.15"}}},
    {"Payment",
     [](OnePressTest& t) -> QPushButton* {
         t.insertProfile();
         t.insertClients();
         auto* window = t.open<frmPayments>();
         t.choose(window->lvClients, "C-1");
         window->txtBox->setText(QStringLiteral("15"));
         // The payment type must be chosen before save; 40.00 - 15 leaves a balance of 25.00.
         window->optPayment[2]->setChecked(true);
         t.answer({vbNo, vbYes});  // no receipt; another payment
         return window->cmdSave;
     },
     {{"SELECT group_concat(ReceiptID) FROM tblreceipts", "P-1"},
      {"SELECT printf('%.2f', BalDue) FROM tblClients WHERE CustID = 'C-1'", "25.00"}}},
    {"InvoiceDelete",
     [](OnePressTest& t) -> QPushButton* {
         t.insertProfile();
         t.insertClients();
         // Two invoices of 10 each; deleting V-1 and correcting the balance gives 40.00 - 10 =
         // 30.00.
         for (const char* key : {"V-1", "V-2"})
             t.database.execute("INSERT INTO tblInvoices (InvoiceID, ClientID, Client, SubTotal, Tax, AmtPaid, "
                                "InvTotal, InvDate) VALUES (?, 'C-1', 'Smith, Jane', 10, 0, 0, 10, "
                                "datetime('now', 'localtime', 'start of day'))",
                                {key});
         auto* window = t.open<frmDeleteInvoices>();
         t.choose(window->lvInvoices, "V-1");
         t.answer({vbYes, vbYes, vbYes});  // delete, correct the balance, delete another
         return window->cmdDelete;
     },
     {{"SELECT group_concat(InvoiceID) FROM tblInvoices", "V-2"},
      {"SELECT printf('%.2f', BalDue) FROM tblClients WHERE CustID = 'C-1'", "30.00"}}},
    {"PaymentDelete",
     [](OnePressTest& t) -> QPushButton* {
         t.insertProfile();
         t.insertClients();
         // Two receipts of 5 each; deleting P-1 adds its payment back, so 40.00 + 5 = 45.00.
         for (const char* key : {"P-1", "P-2"})
             t.database.execute("INSERT INTO tblreceipts (ReceiptID, CustID, Client, Payment, PayDate, PayType) "
                                "VALUES (?, 'C-1', 'Smith, Jane', 5, datetime('now', 'localtime', 'start of day'), "
                                "'Cash')",
                                {key});
         auto* window = t.open<frmDeletePayments>();
         t.choose(window->lvPayments, "P-1");
         t.answer({vbYes, vbYes, vbYes});
         return window->cmdDelete;
     },
     {{"SELECT group_concat(ReceiptID) FROM tblreceipts", "P-2"},
      {"SELECT printf('%.2f', BalDue) FROM tblClients WHERE CustID = 'C-1'", "45.00"}}},
    {"Profile",
     [](OnePressTest& t) -> QPushButton* {
         t.insertProfile();
         // The profile window makes its own library object, so it is opened with openOwn.
         auto* window = t.openOwn<frmConfig>();
         window->editor()->txtBox[0]->setText(QStringLiteral("Paws Inn"));
         // One confirmation stores the changed company name.
         t.answer({vbYes});
         return window->cmdUpdate;
     },
     {{"SELECT group_concat(Company) FROM tblConfig", "Paws Inn"}}},
    {"NewUser",
     [](OnePressTest& t) -> QPushButton* {
         auto* window = t.openOwn<frmAddUsers>();
         // The password and its confirmation match, so the save goes ahead.
         window->txtBox[0]->setText(QStringLiteral("ann"));
         window->txtBox[1]->setText(QStringLiteral("secret1"));
         window->txtBox[2]->setText(QStringLiteral("secret1"));
         t.answer({vbYes});
         return window->cmdSave;
     },
     {{"SELECT group_concat(UserName) FROM tblUsers", "ann"}}},
    {"UserDelete",
     [](OnePressTest& t) -> QPushButton* {
         // Two users, so one deletion leaves a count of 1; a second deletion would leave 0.
         for (const char* key : {"WFU-1", "WFU-2"})
             t.database.execute("INSERT INTO tblUsers (UserID, UserName, Passcode) VALUES (?, ?, 'x')", {key, key});
         auto* window = t.openOwn<frmDeleteUsers>();
         t.answer({vbYes, vbYes});
         return window->cmdDelete;
     },
     {{"SELECT COUNT(*) FROM tblUsers", "1"}}},
};

// Names each generated test after its Command's name.
INSTANTIATE_TEST_SUITE_P(Windows, OnePressTest, testing::ValuesIn(kCommands),
                         [](const testing::TestParamInfo<Command>& info) { return std::string(info.param.name); });

}  // namespace
