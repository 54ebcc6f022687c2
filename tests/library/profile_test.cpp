// Business profile storage: the one row of tblConfig.

#include "library/ErrorLog.h"
#include "library/Woofinch.h"
#include "tests/library/LibraryTesting.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;
using library_testing::readLog;
using kennel::Woofinch;

namespace {

// Builds the ten texts in the order the profile members read them: company, two address lines,
// city, state, zip, phone and email at 0 to 7, the MFID at 8, and an empty last element that no
// checked column receives.
kennel::TextArray profileTexts(const std::string& company)
{
    return {company, "1 Fen Lane", "Unit 2", "Marshton", "VT", "05401", "802-555-0100",
            "desk@marshfen.test", "MFWF-73", ""};
}

// Fees in order small, medium, large, cat and day care, plus a trailing 0.0 that no checked column
// receives; the stored DefaultDogFee is 18.5, the medium fee at index 1, and the stored DayCareFee
// is 9.99, from index 4.
kennel::SingleArray profileFees()
{
    return {15.0f, 18.5f, 22.75f, 12.0f, 9.99f, 0.0f};
}

}  // namespace

TEST(AddConfig, StoresTheProfileAsPassed)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    // The padding and the apostrophe are both handled by AddConfig: the stored Company is trimmed
    // to "Bob's Kennel", while the caller's own array is left untrimmed but has its apostrophe
    // doubled in place.
    auto texts = profileTexts(" Bob's Kennel ");
    auto fees = profileFees();
    ASSERT_TRUE(library.AddConfig(texts, fees, 0.0725f));
    EXPECT_EQ(texts[0], " Bob''s Kennel ");

    const auto row = database.execute("SELECT * FROM tblConfig");
    ASSERT_EQ(row->RecordCount(), 1);
    // Text columns are compared as strings and numeric ones as doubles, so a fee stored as text
    // would fail the check.
    struct Expected { const char* column; ado::Variant value; };
    const Expected expected[] = {
        {"MFID", "MFWF-73"}, {"Company", "Bob's Kennel"}, {"Add1", "1 Fen Lane"}, {"Add2", "Unit 2"},
        {"City", "Marshton"}, {"State", "VT"}, {"Zip", "05401"}, {"OPhone", "802-555-0100"},
        {"Email", "desk@marshfen.test"}, {"SmallDogFee", 15.0}, {"MediumDogFee", 18.5},
        {"LargeDogFee", 22.75}, {"CatFee", 12.0}, {"DefaultDogFee", 18.5}, {"DayCareFee", 9.99},
        {"TaxRate", 0.0725},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.column);
        const auto& stored = row->Field(e.column);
        if (e.value.isText())
            EXPECT_EQ(stored.toString(), e.value.toString());
        else
            EXPECT_EQ(stored.toDouble(), e.value.toDouble()) << "exactly, not the float's binary value";
    }
}

// Both rows are rewritten because UpdateConfig touches every row of the table, and each row keeps
// its own MFID.
TEST(UpdateConfig, RewritesEveryRowButItsMFID)
{
    TempDatabase database;
    database.execute("INSERT INTO tblConfig (MFID, Company) VALUES ('MFWF-73', 'Old'), ('MFWF-74', 'Older')");
    Woofinch library{database.folder()};
    auto texts = profileTexts("Fen's Farm");
    // Index 8 is the MFID slot, which UpdateConfig does not write, so "ignored" must not reach
    // either row.
    texts[8] = "ignored";
    auto fees = profileFees();
    ASSERT_TRUE(library.UpdateConfig(texts, fees, 0.06f));
    EXPECT_EQ(texts[0], "Fen''s Farm");

    const auto rows = database.execute("SELECT MFID, Company, OPhone, MediumDogFee, DefaultDogFee, "
                                       "DayCareFee, CatFee, TaxRate FROM tblConfig ORDER BY MFID");
    ASSERT_EQ(rows->RecordCount(), 2);
    // ORDER BY MFID makes the cursor meet MFWF-73 and then MFWF-74, in step with this list;
    // MoveNext advances it at the end of each pass.
    for (const char* mfid : {"MFWF-73", "MFWF-74"}) {
        SCOPED_TRACE(mfid);
        EXPECT_EQ(rows->Field("MFID").toString(), mfid);
        EXPECT_EQ(rows->Field("Company").toString(), "Fen's Farm");
        EXPECT_EQ(rows->Field("OPhone").toString(), "802-555-0100");
        EXPECT_EQ(rows->Field("DefaultDogFee").toDouble(), 18.5);
        EXPECT_EQ(rows->Field("DayCareFee").toDouble(), 9.99);
        EXPECT_EQ(rows->Field("CatFee").toDouble(), 12.0);
        EXPECT_EQ(rows->Field("TaxRate").toDouble(), 0.06);
        rows->MoveNext();
    }
}

// Both cases fail with the same error number: an empty table, where UpdateConfig supplies its own
// description, and a trigger abort, whose message is passed through unchanged.
TEST(UpdateConfig, FailsLoggedAndShownWhenThereIsNoProfileToChange)
{
    struct Case {
        const char* what;
        const char* setup;
        const char* description;
    };
    const Case cases[] = {
        {"no profile row", nullptr, "No business profile was found to update."},
        {"a refused change",
         "CREATE TRIGGER refuse BEFORE UPDATE ON tblConfig BEGIN SELECT RAISE(ABORT, 'Refused.'); END",
         "Refused."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDatabase database;
        // Only the trigger case needs a row, so that the failure comes from the refused change and
        // not from finding no profile.
        if (c.setup) {
            database.execute("INSERT INTO tblConfig (MFID, Company) VALUES ('MFWF-73', 'Old')");
            database.execute(c.setup);
        }
        Woofinch library{database.folder()};
        ScriptedMsgBox boxes;
        boxes.answerDefault();
        auto texts = profileTexts("New");
        auto fees = profileFees();
        EXPECT_FALSE(library.UpdateConfig(texts, fees, 0.05f));

        ASSERT_EQ(boxes.shown().size(), 1u);
        // The box reads: number, blank line, description, then "In the DLL code module" and the
        // member's display name, which has a space that the method name lacks.
        EXPECT_EQ(boxes.last().prompt, "ERROR # -2147467259\r\n\r\n" + std::string(c.description) +
                                           "\r\nIn the DLL code module\r\nFunction: Update Config");
        EXPECT_EQ(boxes.last().style, static_cast<unsigned>(msgbox::vbCritical));
        EXPECT_EQ(library.strFunction(), "Update Config");

        using namespace kennel::errorlog;
        const std::string rule = kRule + "\r\n";
        const std::string log = readLog(database.folder());
        // rfind at position 0 is a starts-with test: the log must open with a rule, the title
        // indented by 13 spaces, another rule and the frame row.
        EXPECT_EQ(log.rfind(rule + std::string(13, ' ') + "Woofinch - Error Log\r\n" + rule + kFrameRow + "\r\n", 0),
                  0u) << log;
        // The entry body may sit anywhere after that header; it repeats the number, the display
        // name and the same description between rules.
        EXPECT_NE(log.find(" Error: -2147467259\r\nUpdate Config - DLL Function\r\n" + rule +
                           c.description + "\r\n" + rule),
                  std::string::npos) << log;
        EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM tblConfig WHERE Company = 'New'"), "0");
    }
}

TEST(LoadConfig, ReadsTheProfileOrNoRow)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    // With an empty table LoadConfig still returns a recordset, not null, and the recordset
    // reports both Eof and Bof.
    const auto empty = library.LoadConfig();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Eof() && empty->Bof());

    auto texts = profileTexts("Marsh Fen");
    auto fees = profileFees();
    ASSERT_TRUE(library.AddConfig(texts, fees, 0.0725f));
    const auto profile = library.LoadConfig();
    ASSERT_NE(profile, nullptr);
    ASSERT_EQ(profile->RecordCount(), 1);
    EXPECT_EQ(profile->Field("Company").toString(), "Marsh Fen");
    EXPECT_EQ(profile->Field("DayCareFee").toDouble(), 9.99);

    const auto tax = library.LoadTax();
    ASSERT_NE(tax, nullptr);
    // LoadTax selects only the TaxRate column, not the whole profile row.
    EXPECT_EQ(tax->columns(), std::vector<std::string>{"TaxRate"});
    EXPECT_EQ(tax->Field("TaxRate").toDouble(), 0.0725);
}

TEST(LoadConfig, GivesNothingAndShowsNothingWithoutTheTable)
{
    TempDatabase database;
    database.execute("DROP TABLE tblConfig");
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    // With tblConfig dropped both loaders return null rather than raising, and no box is scripted
    // for them.
    EXPECT_EQ(library.LoadConfig(), nullptr);
    EXPECT_EQ(library.LoadTax(), nullptr);
}

TEST(ProfileWrites, AShortArrayFailsInsteadOfBeingReadBeyondItsEnd)
{
    struct Case {
        const char* what;
        const char* member;  // as its error box names it
        std::function<bool(Woofinch&)> call;  // with one array one element short
    };
    const Case cases[] = {
        {"AddConfig texts", "AddConfig", [](Woofinch& library) {
             auto texts = profileTexts("New");
             // AddConfig reads texts through the MFID at index 8, so eight elements leave it one
             // short.
             texts.resize(8);
             auto fees = profileFees();
             return library.AddConfig(texts, fees, 0.05f);
         }},
        {"AddConfig fees", "AddConfig", [](Woofinch& library) {
             auto texts = profileTexts("New");
             auto fees = profileFees();
             // AddConfig and UpdateConfig both use five fees, indexes 0 to 4, so four is one
             // short.
             fees.resize(4);
             return library.AddConfig(texts, fees, 0.05f);
         }},
        {"UpdateConfig texts", "Update Config", [](Woofinch& library) {
             auto texts = profileTexts("New");
             // UpdateConfig stops at index 7 because it skips the MFID, so seven elements is its
             // one-short case.
             texts.resize(7);
             auto fees = profileFees();
             return library.UpdateConfig(texts, fees, 0.05f);
         }},
        {"UpdateConfig fees", "Update Config", [](Woofinch& library) {
             auto texts = profileTexts("New");
             auto fees = profileFees();
             fees.resize(4);
             return library.UpdateConfig(texts, fees, 0.05f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDatabase database;
        // The existing row makes sure UpdateConfig does not fail merely for lack of a profile.
        database.execute("INSERT INTO tblConfig (MFID, Company) VALUES ('MFWF-1', 'Old')");
        Woofinch library{database.folder()};
        ScriptedMsgBox boxes;
        boxes.answerDefault();
        EXPECT_FALSE(c.call(library));
        ASSERT_EQ(boxes.shown().size(), 1u);
        // Only the function line is matched, so the error number and description are left free
        // here.
        EXPECT_NE(boxes.last().prompt.find("\r\nFunction: " + std::string(c.member)), std::string::npos);
        EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM tblConfig WHERE Company = 'New'"), "0");
    }
}
