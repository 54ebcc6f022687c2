// Money beyond the engine's currency type: every money argument of the writing
// members refuses it through the member's own handler and stores nothing.

#include "library/Woofinch.h"
#include "tests/library/LibraryTesting.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace testing_support;
using namespace library_testing;
using kennel::Woofinch;

namespace {

const ado::DateTime kDay{2024, 6, 14, 0, 0, 0};

// A writing member, called with the amount in one of its money arguments and 1
// in the others.
struct Member {
    const char* name;
    // How many money arguments the loops try, as indices 0 to arguments - 1; it can be lower than
    // the size of the member's fee array, whose later elements then stay at 1.
    int arguments;
    // Returns the member's own result; argument picks which money slot receives amount, and every
    // other slot gets 1.
    std::function<bool(Woofinch&, int argument, float amount)> call;
    // What any store would change; for an accepted amount, argument 0's column first.
    const char* state;
};

// Builds size fees all equal to 1 except the one at argument, so ones(3, 1, 1e20f) gives {1, 1e20,
// 1}; argument must be below size.
kennel::SingleArray ones(std::size_t size, int argument, float amount)
{
    kennel::SingleArray fees(size, 1.0f);
    fees[static_cast<std::size_t>(argument)] = amount;
    return fees;
}

// Argument indices map onto parameters differently per member. AddReceipt's 0 and 1 are its first
// and third parameters. UpdateConfig's 0 to 4 are fees and its 5 is the tax rate. AddInvoice tries
// 13 of its 14 fees.
const Member kMembers[] = {
    {"AddInvoice", 13,
     [](Woofinch& library, int argument, float amount) {
         // Element 9 names C-1, the client prepare() inserts, so the invoice state also reads that
         // client's BalDue and TotalPaid.
         kennel::TextArray text(12);
         text[0] = "V-1";
         text[9] = "C-1";
         auto fees = ones(14, argument, amount);
         return library.AddInvoice(fees, text, 2);
     },
     "SELECT IFNULL((SELECT BoardFee FROM tblInvoices), '-') || '/' || BalDue || '/' || TotalPaid FROM tblClients"},
    {"AddReceipt", 2,
     [](Woofinch& library, int argument, float amount) {
         kennel::TextArray text(10);
         text[0] = "P-1";
         text[1] = "C-1";
         return library.AddReceipt(argument == 0 ? amount : 1.0f, text, argument == 1 ? amount : 1.0f);
     },
     "SELECT IFNULL((SELECT Payment FROM tblreceipts), '-') || '/' || BalDue || '/' || TotalPaid FROM tblClients"},
    {"AddBooking", 1,
     [](Woofinch& library, int, float amount) {
         // A 33-element record with its key at element 0. A default date fills the third date
         // slot, and the single money argument is the last parameter.
         kennel::TextArray text = numberedRecord(33, "v", 0, "B-1");
         text[31] = "NO";
         kennel::DateArray dates{kDay, kDay, {}};
         return library.AddBooking(text, dates, 1, amount);
     },
     "SELECT IFNULL((SELECT XtraSng2 FROM tblBookings), '-')"},
    {"AddGrooming", 18,
     [](Woofinch& library, int argument, float amount) {
         // The key G-1 sits at element 26 of this 32-element record. Only the fee array carries
         // money; the date is the fixed kDay.
         kennel::TextArray text = numberedRecord(32, "v", 26, "G-1");
         auto fees = ones(19, argument, amount);
         return library.AddGrooming(text, fees, kDay);
     },
     "SELECT IFNULL((SELECT BrushBath FROM tblGrooming), '-')"},
    {"UpdateConfig", 6,
     [](Woofinch& library, int argument, float amount) {
         kennel::TextArray text{"Fen Farm", "1 Fen Lane", "", "Marshton", "VT", "05401", "802-555-0100", "", ""};
         // For argument 5 the fees stay all 1 and amount goes to the tax rate. Otherwise amount
         // lands in fees[argument] and the rate is a fixed 0.05.
         auto fees = ones(6, argument == 5 ? 0 : argument, argument == 5 ? 1.0f : amount);
         return library.UpdateConfig(text, fees, argument == 5 ? amount : 0.05f);
     },
     "SELECT SmallDogFee || '/' || MediumDogFee || '/' || LargeDogFee || '/' || CatFee || '/' || DayCareFee "
     "|| '/' || TaxRate FROM tblConfig"},
};

// A client owing 40 with 10 paid, and a business profile.
void prepare(TempDatabase& database)
{
    // With no invoice or receipt row, the IFNULL states start as '-' followed by this client's 40
    // and 10. Any store would turn the '-' into the stored amount or move those totals.
    database.execute("INSERT INTO tblClients (CustID, FullName, BalDue, TotalPaid, Days) "
                     "VALUES ('C-1', 'Fen, Pat', 40, 10, 2)");
    database.execute("INSERT INTO tblConfig (MFID, Company, SmallDogFee, MediumDogFee, LargeDogFee, CatFee, "
                     "DefaultDogFee, DayCareFee, TaxRate) VALUES ('MFWF-73', 'Old', 15, 18.5, 22.75, 12, 18.5, 9.99, 0.07)");
}

}  // namespace

TEST(MoneyRange, AnAmountBeyondCurrencyFailsEveryMoneyArgumentAndStoresNothing)
{
    for (const Member& member : kMembers) {
        // Nothing is stored, so one database serves every argument of a member.
        TempDatabase database;
        prepare(database);
        const std::string before = database.scalar(member.state);
        Woofinch library{database.folder()};
        for (int argument = 0; argument < member.arguments; ++argument) {
            // Both amounts are far outside the range of about ±9.22e14 that the prompt names, once
            // on each side.
            for (const float amount : {1e20f, -1e20f}) {
                SCOPED_TRACE(std::string(member.name) + " argument " + std::to_string(argument) + " = " +
                             std::to_string(amount));
                ScriptedMsgBox boxes;
                // Lets the refusal's error box appear and be answered by default, so the call
                // returns instead of waiting.
                boxes.answerDefault();

                EXPECT_FALSE(member.call(library, argument, amount));

                // Exactly one box per call: the refusal is reported once, by the member's own
                // handler.
                ASSERT_EQ(boxes.shown().size(), 1u);
                // Only the prefix is compared; the rejected amount's text after "not " is left
                // unchecked.
                EXPECT_NE(boxes.last().prompt.find("ERROR # -2147467259\r\n\r\nAn amount of money must lie between "
                                                   "-922337203685477.5808 and 922337203685477.5807, not "),
                          std::string::npos)
                    << boxes.last().prompt;
                EXPECT_EQ(database.scalar(member.state), before);
            }
        }
    }
}

// The boundary is the amount as it crosses: its seven-digit text. 922337203685477
// crosses as 9.223372e14, inside the range, as does the float above it; the
// next float's text, 9.223373e14, is beyond.
TEST(MoneyRange, TheLargestAmountThatCrossesWithinCurrencyIsStored)
{
    // Floats near 9.2e14 are 2^26 = 67108864 apart. So largest is 922337180385280, alsoInside
    // 922337247494144 (text 9.223372e14), and beyond 922337314603008 (text 9.223373e14).
    const float largest = 922337203685477.0f;
    const float alsoInside = std::nextafter(largest, 1e30f);
    const float beyond = std::nextafter(alsoInside, 1e30f);
    for (const Member& member : kMembers) {
        struct Case {
            float amount;
            bool stored;
        };
        // Each case gets its own database below, because a stored amount changes the state that
        // the next case would read.
        for (const Case& c : {Case{largest, true}, Case{alsoInside, true}, Case{-largest, true}, Case{beyond, false}}) {
            SCOPED_TRACE(std::string(member.name) + " " + std::to_string(c.amount));
            TempDatabase database;
            prepare(database);
            Woofinch library{database.folder()};
            ScriptedMsgBox boxes;
            // Only the refused amount raises a box; for the stored ones, any box is unexpected.
            if (!c.stored)
                boxes.answerDefault();

            EXPECT_EQ(member.call(library, 0, c.amount), c.stored);

            if (c.stored) {
                EXPECT_TRUE(boxes.shown().empty());
                const std::string state = database.scalar(member.state);
                // The first '/'-separated field is argument 0's column. It reads back as the
                // seven-digit text, 9.223372e14 = 922337200000000, with the sign of the amount
                // sent.
                EXPECT_EQ(std::stod(state.substr(0, state.find('/'))), std::copysign(922337200000000.0, c.amount))
                    << state;
            } else {
                EXPECT_EQ(boxes.shown().size(), 1u);
            }
        }
    }
}
