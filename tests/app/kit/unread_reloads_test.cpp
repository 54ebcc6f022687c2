// Every window that reads its list again after a save or a delete, while
// another program takes the database between the change and that read: the
// window says the records could not be read and why, never "No more ...
// records exist!", and closes rather than stay open on an empty list. The
// change itself was stored, and the other records are still there. Each case
// waits out the engine's five seconds on the busy file, as the load test does.

#include "app/billing/InvoiceClientList.h"
#include "app/billing/frmDeleteInvoices.h"
#include "app/billing/frmDeletePayments.h"
#include "app/billing/frmInvoice.h"
#include "app/billing/frmPayments.h"
#include "app/boarding/OpenBookingList.h"
#include "app/boarding/frmBookings.h"
#include "app/boarding/frmUpdateBooking.h"
#include "app/grooming/GroomList.h"
#include "app/grooming/GroomingEditor.h"
#include "app/grooming/frmUpdateGroom.h"
#include "app/kit/ReportList.h"
#include "app/records/ClientEditor.h"
#include "app/records/VendorEditor.h"
#include "app/records/VetEditor.h"
#include "app/records/frmEditCustomer.h"
#include "app/records/frmEditVet.h"
#include "app/records/frmUpdateVendor.h"
#include "app/setup/frmDeleteUsers.h"
#include "app/shell/modGlobal.h"
#include "tests/app/boarding/BookingTesting.h"
#include "tests/app/kit/WindowTesting.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <sqlcipher/sqlite3.h>

#include <initializer_list>
#include <ostream>

namespace {

using msgbox::vbNo;
using msgbox::vbYes;

// Another program that takes the database for itself, as BEGIN EXCLUSIVE does,
// the moment the window next opens the file after storing a change: between a
// save or a delete and the list read again after it.
class AnotherProgram {
public:
    // Opens a second connection to the test file and makes this object the one the static hooks
    // reach through current_, which must be set before the extension is registered. The connection
    // is opened before onOpen is registered, so onOpen does not run for it. Only one
    // AnotherProgram can be active at a time, since current_ holds a single object.
    explicit AnotherProgram(const testing_support::TempDatabase& database)
    {
        connection_.setDataSource(database.file(), testing_support::kTestPassword);
        connection_.Open();
        current_ = this;
        // sqlite3_auto_extension takes a pointer to a function with no parameters and calls it as
        // an entry point with the new connection, an error text slot and the API routines, hence
        // the cast of onOpen. Every connection opened in this process from now on runs onOpen.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&onOpen));
    }
    // Lets the database go.
    ~AnotherProgram()
    {
        // Connections opened after this no longer call onOpen. The lock taken with BEGIN EXCLUSIVE
        // stays on connection_, which the members' destruction after this body takes down.
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&onOpen));
        current_ = nullptr;
    }
    AnotherProgram(const AnotherProgram&) = delete;
    AnotherProgram& operator=(const AnotherProgram&) = delete;

    // True only once onOpen began the exclusive transaction. The test checks it, so a case whose
    // click never opened the file again after a commit fails instead of passing without meeting a
    // busy database.
    bool holdsTheDatabase() const { return holds_; }

private:
    // Runs in every opening of the file in this process.
    static int onOpen(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        // The first opening after any commit on a hooked connection takes the file: the window
        // saved through one connection, the commit set stored_, and the next opening, the list
        // read again, finds the file held. Openings before any commit, such as the window's load
        // and the read that chooses a record, are left alone. holds_ makes the lock begin once,
        // even when several connections open after the change.
        AnotherProgram& program = *current_;
        if (program.stored_ && !program.holds_) {
            program.connection_.Execute("BEGIN EXCLUSIVE");
            program.holds_ = true;
        }
        // Hooks each new connection so that its commits mark the change as stored. The hook
        // carries no data, so onCommit reaches the program through current_.
        sqlite3_commit_hook(db, &onCommit, nullptr);
        return SQLITE_OK;
    }
    static int onCommit(void*)
    {
        // Any commit on any hooked connection counts as the stored change, including one made
        // before the command's own save.
        current_->stored_ = true;
        return 0;  // the commit goes on
    }

    // The only way for onOpen and onCommit to reach the object: neither SQLite hook here carries a
    // pointer to it.
    static inline AnotherProgram* current_ = nullptr;
    ado::Connection connection_;
    // Set by the first commit; it stays true, so every later opening sees that a change was
    // stored.
    bool stored_ = false;
    // Set once the exclusive transaction began, so BEGIN EXCLUSIVE is never sent twice on the same
    // connection.
    bool holds_ = false;
};

// Declared ahead because Reload's prepare pointer takes the fixture, and the fixture's parameter
// type is Reload.
class UnreadReloadTest;

// One command of one window. A case gives the setup before the click, the query that checks the
// file afterwards, and how many failure boxes to answer.
struct Reload {
    // Used as the test's name, so it must be unique and contain only letters, digits and
    // underscores.
    const char* name;
    // Opens the window, chooses and changes a record, queues the answers to the
    // boxes before the list is read again, and gives the command's button.
    QPushButton* (*prepare)(UnreadReloadTest& test);
    // What is stored afterwards: the change, and the records it left alone.
    const char* query;
    // The exact text database.scalar(query) must return. group_concat joins with ',' when no
    // separator is given, as in "VS-2" or "B-2,B-3,B-4".
    const char* stored;
    // Boxes of the failed read that come before the window's own: the library's
    // error box, the grooming window's box.
    std::size_t boxesBefore = 0;
};

// A case's name where a test names its parameter.
void PrintTo(const Reload& reload, std::ostream* out)
{
    *out << reload.name;
}

// Each case in kReloads is a lambda outside the class, so the using lines make the inherited
// database and open public for it to call through t.
class UnreadReloadTest : public window_testing::WindowTest, public testing::WithParamInterface<Reload> {
public:
    using WindowTest::database;
    using WindowTest::open;

    void SetUp() override
    {
        WindowTest::SetUp();
        // Each test starts with the library object the fixture gives.
        objWoofinch = libraryObject();
        // Matches the TaxRate stored in the tblConfig row below.
        sngTaxRate = 0.07F;
        for (const char* statement : kRecords)
            database.execute(statement);
        area.activateWindow();
        // A fatal failure here ends SetUp, and the test body then does not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    }

    // Shows the window through the catalog instead of the fixture's open. The user deletion case
    // opens its window this way.
    template <class W>
    W* openOwn()
    {
        return windows.show<W>();
    }
    // Clicks the row keyed by the given Latin-1 text, as a user would, so the window runs its own
    // selection code.
    void choose(QTreeWidget* list, const char* key) { clickRow(list, QString::fromLatin1(key)); }
    // Queues the answers in the order given; they sit ahead of the default answers the test queues
    // later, so they go to the window's confirmation boxes, which come first.
    void answer(std::initializer_list<msgbox::Answer> answers)
    {
        for (const msgbox::Answer next : answers)
            boxes.answer(next);
    }

private:
    // Two of each: one the command changes or deletes, one it leaves alone.
    static constexpr const char* kRecords[] = {
        "INSERT INTO tblConfig (Company, Add1, City, State, Zip, OPhone, SmallDogFee, MediumDogFee, LargeDogFee, "
        "CatFee, DefaultDogFee, DayCareFee, TaxRate) VALUES ('Happy Tails Kennel', '12 Kennel Lane', "
        "'Springfield', 'IL', '62701', '555-0142', 15, 20, 25, 10, 20, 12.5, 0.07)",
        "INSERT INTO tblClients (CustID, FullName, LName, FName, Add1, City, State, Zip, HPhone, BalDue, TotalPaid, "
        "Vet, XtraText1) VALUES ('C-1', 'Smith, Jane', 'Smith', 'Jane', '1 Elm St', 'Dayton', 'OH', '45402', "
        "'555-0101', 40, 0, 'Dr Ames', 'NO'), ('C-2', 'Brown, Bob', 'Brown', 'Bob', '2 Elm St', 'Dayton', 'OH', "
        "'45402', '555-0102', 25.5, 0, 'Dr Ames', 'NO')",
        "INSERT INTO tblVets (VetID, VetName, Clinic, Add1, City, State, Zip, OPhone) VALUES "
        "('V-1', 'Dr Zed', 'Clinic', '2 Oak St', 'Dayton', 'OH', '45402', '555-0199'), "
        "('V-2', 'Dr Ames', 'Clinic', '2 Oak St', 'Dayton', 'OH', '45402', '555-0199')",
        "INSERT INTO tblVendor (VendorID, Vendor, Add1, City, State, Zip, Country, Phone1) VALUES "
        "('VS-1', 'Acme', '1 Mill Rd', 'Leeds', 'WY', 'LS1 4AB', 'UK', '0113 111'), "
        "('VS-2', 'Bolt', '2 Mill Rd', 'Leeds', 'WY', 'LS1 4AB', 'UK', '0113 222')",
        // In residence (B-1, B-2) and arriving in five days (B-3, B-4).
        "INSERT INTO tblBookings (BookingID, Client, CustID, PetName, Vet, ArriveDate, ArriveTime, DepartDate, "
        "DepartTime, Departed) VALUES "
        "('B-1', 'Smith, Jane', 'C-1', 'Max', 'Dr Ames', datetime('now', 'localtime', 'start of day', '-1 day'), '8:30 AM', "
        "datetime('now', 'localtime', 'start of day', '+3 days'), '5:30 PM', 'NO'), "
        "('B-2', 'Smith, Jane', 'C-1', 'Max', 'Dr Ames', datetime('now', 'localtime', 'start of day', '-1 day'), '8:30 AM', "
        "datetime('now', 'localtime', 'start of day', '+3 days'), '5:30 PM', 'NO'), "
        "('B-3', 'Smith, Jane', 'C-1', 'Max', 'Dr Ames', datetime('now', 'localtime', 'start of day', '+5 days'), '8:30 AM', "
        "datetime('now', 'localtime', 'start of day', '+8 days'), '5:30 PM', 'NO'), "
        "('B-4', 'Smith, Jane', 'C-1', 'Max', 'Dr Ames', datetime('now', 'localtime', 'start of day', '+5 days'), '8:30 AM', "
        "datetime('now', 'localtime', 'start of day', '+8 days'), '5:30 PM', 'NO')",
        "INSERT INTO tblGrooming (GroomID, Customer, CustID, PetName, Breed, Phone1, DateIn, TimeIn, Groomer) VALUES "
        "('G-1', 'Smith, Jane', 'C-1', 'Rex', 'Poodle', '555-0101', datetime('now', 'localtime', 'start of day'), "
        "'8:30 AM', 'Kim'), "
        "('G-2', 'Smith, Jane', 'C-1', 'Rex', 'Poodle', '555-0101', datetime('now', 'localtime', 'start of day'), "
        "'8:30 AM', 'Kim')",
        "INSERT INTO tblInvoices (InvoiceID, ClientID, Client, SubTotal, Tax, AmtPaid, InvTotal, InvDate) VALUES "
        "('V-1', 'C-1', 'Smith, Jane', 10, 0, 0, 10, datetime('now', 'localtime', 'start of day')), "
        "('V-2', 'C-1', 'Smith, Jane', 10, 0, 0, 10, datetime('now', 'localtime', 'start of day'))",
        "INSERT INTO tblreceipts (ReceiptID, CustID, Client, Payment, PayDate, PayType) VALUES "
        "('P-1', 'C-1', 'Smith, Jane', 5, datetime('now', 'localtime', 'start of day'), 'Cash'), "
        "('P-2', 'C-1', 'Smith, Jane', 5, datetime('now', 'localtime', 'start of day'), 'Cash')",
        "INSERT INTO tblUsers (UserID, UserName, Passcode) VALUES ('WFU-1', 'ann', 'x'), ('WFU-2', 'bob', 'x')",
    };
};

TEST_P(UnreadReloadTest, AReloadThatCannotReadSaysSoAndClosesTheWindow)
{
    const Reload& reload = GetParam();
    // Runs before any AnotherProgram exists, so opening the window and choosing the record read
    // the file freely.
    QPushButton* command = reload.prepare(*this);
    ASSERT_NE(command, nullptr);
    // Counts the boxes prepare already caused, so the later check requires at least one new box
    // from the failed read.
    const std::size_t shownBefore = boxes.shown().size();
    {
        // Lives only around the click. Leaving this block cancels the hook and lets the file go
        // before the test waits and queries the database.
        const AnotherProgram otherProgram(database);
        // Queues boxesBefore + 1 defaults: the boxes listed in the case plus the window's own
        // failure box. GroomingUpdate, for example, has boxesBefore 1, so two defaults follow its
        // vbYes, vbNo.
        for (std::size_t box = 0; box <= reload.boxesBefore; ++box)
            boxes.answerDefault();

        // The save, its commit and the list read again all happen inside this click, as the check
        // right after it relies on.
        command->click();

        EXPECT_TRUE(otherProgram.holdsTheDatabase());
    }

    // Lets queued events run so that a window that closed itself is really gone before the list of
    // subwindows is checked.
    settle();
    EXPECT_TRUE(area.subWindowList().isEmpty());
    // ASSERT, because boxes.last() below needs at least one box shown after prepare.
    ASSERT_GT(boxes.shown().size(), shownBefore);
    EXPECT_EQ(boxes.last().prompt, "The change was stored, but the records could not be read again, so the window closes.\r\n\r\n"
                                   "Another program or user is using the database '" +
                                       database.file().string() + "' at this moment. Try again when it is done.");
    EXPECT_EQ(boxes.last().style, static_cast<unsigned>(msgbox::vbExclamation));
    // Checks every box, including those prepare caused, so no message of the kind "No more ...
    // records exist!" may appear anywhere in the case.
    for (const testing_support::ShownBox& box : boxes.shown())
        EXPECT_EQ(box.prompt.find("No more"), std::string::npos) << box.prompt;
    // Read after the lock is gone: proves the change was committed despite the failed reread, and
    // that the record the command left alone is still there.
    EXPECT_EQ(database.scalar(reload.query), reload.stored);
}

// Cases that do not name boxesBefore take its default of 0.
const Reload kReloads[] = {
    {"VendorUpdate",
     [](UnreadReloadTest& t) -> QPushButton* {
         auto* window = t.open<frmUpdateVendor>();
         t.choose(window->lvVendor, "VS-1");
         // The Vendor column of VS-1 takes this text, so ordered by VendorID the query reads
         // "Kibble Co; Bolt".
         window->editor()->txtBox[0]->setText(QStringLiteral("Kibble Co"));
         return window->cmdSave;
     },
     "SELECT group_concat(Vendor, '; ') FROM (SELECT Vendor FROM tblVendor ORDER BY VendorID)", "Kibble Co; Bolt"},
    {"VendorDelete",
     [](UnreadReloadTest& t) -> QPushButton* {
         auto* window = t.open<frmUpdateVendor>();
         t.choose(window->lvVendor, "VS-1");
         t.answer({vbYes, vbYes});  // delete it; delete another
         return window->cmdDelete;
     },
     "SELECT group_concat(VendorID) FROM tblVendor", "VS-2"},
    {"GroomingUpdate",
     [](UnreadReloadTest& t) -> QPushButton* {
         auto* window = t.open<frmUpdateGroom>();
         t.choose(window->lvGrooms, "G-1");
         // This box feeds Groomer: G-1 becomes "Lee" and G-2 keeps "Kim".
         window->editor()->txtBox[28]->setText(QStringLiteral("Lee"));
         t.answer({vbYes, vbNo});  // update another; no sheet
         return window->cmdSave;
     },
     "SELECT group_concat(Groomer, '; ') FROM (SELECT Groomer FROM tblGrooming ORDER BY GroomID)", "Lee; Kim", 1},
    {"GroomingDelete",
     [](UnreadReloadTest& t) -> QPushButton* {
         auto* window = t.open<frmUpdateGroom>();
         t.choose(window->lvGrooms, "G-1");
         // As in the update case, one grooming box comes before the window's failure box, so
         // boxesBefore is 1.
         t.answer({vbYes, vbYes});
         return window->cmdDelete;
     },
     "SELECT group_concat(GroomID) FROM tblGrooming", "G-2", 1},
    {"ReservationUpdateWithProfileSheet",
     [](UnreadReloadTest& t) -> QPushButton* {
         auto* window = t.open<frmUpdateBooking>();
         t.choose(window->lvBookings, "B-1");
         // Leaves B-1's pet named Rex while B-2 keeps Max, giving "Rex,Max".
         booking_testing::enterValidReservation(*window->editor());
         t.answer({vbYes});  // the profile sheet
         return window->cmdUpdate;
     },
     "SELECT group_concat(PetName) FROM (SELECT PetName FROM tblBookings WHERE BookingID IN ('B-1', 'B-2') ORDER BY BookingID)", "Rex,Max"},
    {"ReservationUpdateAnother",
     [](UnreadReloadTest& t) -> QPushButton* {
         auto* window = t.open<frmUpdateBooking>();
         t.choose(window->lvBookings, "B-1");
         booking_testing::enterValidReservation(*window->editor());
         // Same change as the case above, reached by declining the profile sheet and then choosing
         // to update another, so both paths end in a reread.
         t.answer({vbNo, vbYes});  // no profile sheet; update another
         return window->cmdUpdate;
     },
     "SELECT group_concat(PetName) FROM (SELECT PetName FROM tblBookings WHERE BookingID IN ('B-1', 'B-2') ORDER BY BookingID)", "Rex,Max"},
    {"ReservationDelete",
     [](UnreadReloadTest& t) -> QPushButton* {
         auto* window = t.open<frmUpdateBooking>();
         // B-1 is in residence, one of the bookings this window lists; the other three stay.
         t.choose(window->lvBookings, "B-1");
         t.answer({vbYes, vbYes});
         return window->cmdDelete;
     },
     "SELECT group_concat(BookingID) FROM tblBookings", "B-2,B-3,B-4"},
    {"AdvanceReservationDelete",
     [](UnreadReloadTest& t) -> QPushButton* {
         auto* window = t.open<frmBookings>();
         // B-3 arrives in five days. Deleting it leaves "B-1,B-2,B-4", and only one confirmation
         // comes before the reread.
         t.choose(window->lvBookings, "B-3");
         t.answer({vbYes});
         return window->cmdDelete;
     },
     "SELECT group_concat(BookingID) FROM tblBookings", "B-1,B-2,B-4"},
    {"Invoice",
     [](UnreadReloadTest& t) -> QPushButton* {
         auto* window = t.open<frmInvoice>();
         t.choose(window->lvClients, "C-2");
         // An entry of 2 is totalled by the three buttons in this order before the save, which
         // adds a third invoice, for C-2, to the two stored for C-1.
         window->txtBox[8]->setText(QStringLiteral("2"));
         window->cmdSubTotal->click();
         window->cmdTotal->click();
         window->cmdBalanceDue->click();
         return window->cmdSave;
     },
     "SELECT group_concat(ClientID) FROM tblInvoices", "C-1,C-1,C-2", 1},
    {"InvoiceDelete",
     [](UnreadReloadTest& t) -> QPushButton* {
         auto* window = t.open<frmDeleteInvoices>();
         t.choose(window->lvInvoices, "V-1");
         t.answer({vbYes, vbYes, vbYes});  // delete, correct the balance, delete another
         return window->cmdDelete;
     },
     "SELECT group_concat(InvoiceID) FROM tblInvoices", "V-2"},
    {"Payment",
     [](UnreadReloadTest& t) -> QPushButton* {
         auto* window = t.open<frmPayments>();
         t.choose(window->lvClients, "C-2");
         // A payment of 15 by the third payment kind; the save adds a receipt for C-2 after the
         // two for C-1.
         window->txtBox->setText(QStringLiteral("15"));
         window->optPayment[2]->setChecked(true);
         return window->cmdSave;
     },
     "SELECT group_concat(CustID) FROM tblreceipts", "C-1,C-1,C-2"},
    {"PaymentDelete",
     [](UnreadReloadTest& t) -> QPushButton* {
         auto* window = t.open<frmDeletePayments>();
         t.choose(window->lvPayments, "P-1");
         // Three confirmations, as with invoice deletion, before the payment list is read again.
         t.answer({vbYes, vbYes, vbYes});
         return window->cmdDelete;
     },
     "SELECT group_concat(ReceiptID) FROM tblreceipts", "P-2"},
    {"ClientUpdate",
     [](UnreadReloadTest& t) -> QPushButton* {
         auto* window = t.open<frmEditCustomer>();
         t.choose(window->lvCustomers, "C-2");
         // FullName is rebuilt from this box, so C-2 becomes "Jones, Bob" while C-1 stays "Smith,
         // Jane".
         window->editor()->txtBox[0]->setText(QStringLiteral("Jones"));
         return window->cmdSave;
     },
     "SELECT group_concat(FullName, '; ') FROM (SELECT FullName FROM tblClients ORDER BY CustID)", "Smith, Jane; Jones, Bob"},
    {"ClientDelete",
     [](UnreadReloadTest& t) -> QPushButton* {
         auto* window = t.open<frmEditCustomer>();
         t.choose(window->lvCustomers, "C-2");
         // A single confirmation, after which the list is read again.
         t.answer({vbYes});  // delete it
         return window->cmdDelete;
     },
     "SELECT group_concat(CustID) FROM tblClients", "C-1"},
    {"VeterinarianUpdate",
     [](UnreadReloadTest& t) -> QPushButton* {
         auto* window = t.open<frmEditVet>();
         t.choose(window->lvVets, "V-1");
         window->editor()->txtBox[0]->setText(QStringLiteral("Dr Hart"));
         return window->cmdSave;
     },
     "SELECT group_concat(VetName, '; ') FROM (SELECT VetName FROM tblVets ORDER BY VetID)", "Dr Hart; Dr Ames"},
    {"VeterinarianDelete",
     [](UnreadReloadTest& t) -> QPushButton* {
         auto* window = t.open<frmEditVet>();
         t.choose(window->lvVets, "V-1");
         t.answer({vbYes});
         return window->cmdDelete;
     },
     "SELECT group_concat(VetID) FROM tblVets", "V-2"},
    {"UserDelete",
     [](UnreadReloadTest& t) -> QPushButton* {
         // No row is chosen here; one confirmation deletes ann, leaving only "bob".
         auto* window = t.openOwn<frmDeleteUsers>();
         t.answer({vbYes});
         return window->cmdDelete;
     },
     "SELECT group_concat(UserName) FROM tblUsers", "bob"},
};

// Each case's name becomes its test name, which gtest requires to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryWindowThatReloads, UnreadReloadTest, testing::ValuesIn(kReloads),
                         [](const testing::TestParamInfo<Reload>& info) { return std::string(info.param.name); });

}  // namespace
