// Grooming reservation writes and the grooming list. DeleteGroom's question is
// proven with every other delete in people_test.cpp.

#include "library/Woofinch.h"
#include "tests/library/LibraryTesting.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;
using namespace library_testing;
using kennel::Woofinch;

namespace {

// Where each text element of a grooming reservation goes.
constexpr Placement kPlacements[] = {
    {"Customer", 0},      {"CustID", 27},      {"GroomCode", 2},   {"Phone1", 3},     {"TimeIn", 4},
    {"Notes", 5},         {"LegsScissors", 6}, {"LegsDeMat", 7},   {"LegsBands", 8},  {"BodyBands", 9},
    {"BodyPoms", 10},     {"BodyOther", 11},   {"OtherBody", 12},  {"FaceClean", 13}, {"FaceMustache", 14},
    {"FaceGoatee", 15},   {"FeetPretty", 16},  {"FeetRound", 17},  {"FeetOther", 18}, {"OtherFeet", 19},
    {"Tail", 20},         {"Ears", 21},        {"Groomer", 24},    {"RegBlade", 22},  {"StripBlade", 23},
    {"PetName", 1},       {"Breed", 30},       {"TimeOut", 25},    {"GroomID", 26},
};
// Fee columns for fee indexes 0 to 17, in order. Fee 18 is passed but not checked here.
constexpr const char* kFeeColumns[] = {
    "BrushBath", "BrushOnly", "Matt", "Oil", "FaceFeetTail", "MedBath", "Flea", "Teeth", "Nails",
    "Transport", "BasicCut", "StandardCut", "ShowCut", "SpecialCut", "OtherFee", "SubTotal", "Tax",
    "GroomTotal",
};

// The DateIn passed to most writes.
const ado::DateTime kDateIn{2024, 6, 14, 0, 0, 0};

// A reservation as the windows pass it: texts 0 to 31, fees 0 to 18, each its own value.
struct Grooming {
    kennel::TextArray text;
    kennel::SingleArray fees;
};

Grooming grooming(const std::string& key, const std::string& prefix = "v", float feeBase = 1.0f)
{
    Grooming record;
    // Position 26 holds the key. The other texts come from numberedRecord with the given prefix,
    // so two records with different prefixes differ in every column.
    record.text = numberedRecord(32, prefix, 26, key);
    for (int i = 0; i < 19; ++i)
        record.fees.push_back(feeBase + static_cast<float>(i) * 0.25f);
    return record;
}

ado::RecordsetPtr groomRow(TempDatabase& database, const std::string& key)
{
    return storedRow(database, "tblGrooming", "GroomID", key);
}

void expectStored(const ado::Recordset& row, const std::string& prefix, const std::string& key,
                  float feeBase)
{
    // Every placed text must hold its numbered value, and the key must sit in GroomID.
    expectPlaced(row, kPlacements, prefix, 26, key);
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(kFeeColumns[i]);
        // The expected value is computed in double. It still matches the float fee exactly,
        // because each step is a multiple of 0.25.
        EXPECT_EQ(row.Field(kFeeColumns[i]).toDouble(), feeBase + i * 0.25);
    }
}

}  // namespace

TEST(AddGrooming, StoresEveryColumnAndTheTimeItWasAdded)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    auto record = grooming("G-1", "v", 12.5f);
    // The two clock readings bracket the call, so AddDate must fall between them.
    const auto before = ado::DateTime::now();
    ASSERT_TRUE(library.AddGrooming(record.text, record.fees, kDateIn));
    const auto after = ado::DateTime::now();

    const auto row = groomRow(database, "G-1");
    expectStored(*row, "v", "G-1", 12.5f);
    EXPECT_EQ(row->Field("BrushBath").toDouble(), 12.5);
    EXPECT_EQ(row->Field("DateIn").toDateTime(), kDateIn);
    const auto added = row->Field("AddDate").toDateTime();
    ASSERT_TRUE(added);
    EXPECT_LE(before, *added);
    EXPECT_LE(*added, after);
    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM tblGrooming WHERE Remarks IS NULL AND "
                              "Vet = 0 AND Phone2 IS NULL"),
              "1")
        << "columns outside the record keep their defaults";
}

TEST(AddGrooming, StoresTypedTextTrimmedAndAsTypedWhileFlagsAndKeysStayAsPassed)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    // The key has a trailing space, which must survive storage unchanged.
    auto record = grooming("G-1 ");
    record.text[1] = " O'Malley ";
    record.text[5] = std::string("Ge\0ntle", 7);
    record.text[6] = " YES";
    record.text[27] = "C-3 ";
    ASSERT_TRUE(library.AddGrooming(record.text, record.fees, kDateIn));

    const auto row = groomRow(database, "G-1 ");
    EXPECT_EQ(row->Field("PetName").toString(), "O'Malley");
    // The member doubles the quote in the caller's array itself. The row still holds the single
    // quote, trimmed.
    EXPECT_EQ(record.text[1], " O''Malley ");
    // The embedded NUL is dropped rather than cutting the text at "Ge".
    EXPECT_EQ(row->Field("Notes").toString(), "Gentle");
    // A flag text keeps its leading space.
    EXPECT_EQ(row->Field("LegsScissors").toString(), " YES");
    // A key text keeps its trailing space.
    EXPECT_EQ(row->Field("CustID").toString(), "C-3 ");
}

TEST(AddGrooming, StoresEachFeeAsItsDecimalText)
{
    struct Case { float fee; double stored; };
    // Each fee goes to GroomTotal (index 17). 0.1f and 33.33f must read back as 0.1 and 33.33, not
    // as the float's wider binary value.
    const Case cases[] = {{0.0f, 0.0}, {12.5f, 12.5}, {12.50f, 12.5}, {0.1f, 0.1}, {33.33f, 33.33}};
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    int key = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fee);
        // A new key for each case, since every add stores a row.
        const std::string id = "G-" + std::to_string(++key);
        auto record = grooming(id);
        record.fees[17] = c.fee;
        ASSERT_TRUE(library.AddGrooming(record.text, record.fees, kDateIn));
        EXPECT_EQ(groomRow(database, id)->Field("GroomTotal").toDouble(), c.stored);
    }
}

TEST(UpdateGrooming, RewritesTheRecordAndKeepsTheTimeItWasAdded)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    auto first = grooming("G-1");
    auto second = grooming("G-2");
    ASSERT_TRUE(library.AddGrooming(first.text, first.fees, kDateIn));
    ASSERT_TRUE(library.AddGrooming(second.text, second.fees, kDateIn));
    const ado::DateTime added{2023, 1, 2, 8, 15, 0};
    // Every row gets a fixed past AddDate, so a rewrite that stamped the current time would be
    // caught.
    database.execute("UPDATE tblGrooming SET AddDate = ?", {added});

    auto changed = grooming("G-1", "u", 12.5f);
    ASSERT_TRUE(library.UpdateGrooming(changed.text, changed.fees, kDateIn.addDays(3)));

    const auto row = groomRow(database, "G-1");
    expectStored(*row, "u", "G-1", 12.5f);
    EXPECT_EQ(row->Field("DateIn").toDateTime(), kDateIn.addDays(3));
    EXPECT_EQ(row->Field("AddDate").toDateTime(), added);
    // The other reservation is untouched by the update.
    expectStored(*groomRow(database, "G-2"), "v", "G-2", 1.0f);

    auto unknown = grooming("G-9", "w");
    // An update whose key matches no row still reports success, but it adds nothing.
    EXPECT_TRUE(library.UpdateGrooming(unknown.text, unknown.fees, kDateIn));
    EXPECT_EQ(database.count("tblGrooming"), 2);
}

TEST(GroomingWrites, AFailureIsLoggedAndReportedAndStoresNothing)
{
    struct Case {
        const char* member;
        std::function<bool(Woofinch&, Grooming&)> call;
    };
    const Case cases[] = {
        {"AddGrooming", [](Woofinch& library, Grooming& record) {
             return library.AddGrooming(record.text, record.fees, kDateIn);
         }},
        {"UpdateGrooming", [](Woofinch& library, Grooming& record) {
             return library.UpdateGrooming(record.text, record.fees, kDateIn);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        TempDatabase database;
        database.execute("INSERT INTO tblGrooming (GroomID, Customer) VALUES ('G-1', 'Kept')");
        // The table is made to refuse changes, so each write fails at the database.
        refuseChanges(database, "tblGrooming");
        Woofinch library{database.folder()};
        ScriptedMsgBox boxes;
        // One answer is queued for the error box of the refused write.
        boxes.answerDefault();
        auto record = grooming("G-1");
        EXPECT_FALSE(c.call(library, record));
        expectRefusalLogged(boxes, database.folder(), c.member);
        EXPECT_EQ(database.count("tblGrooming"), 1);
        // The existing row keeps its customer, so neither the add nor the update changed it.
        EXPECT_EQ(groomRow(database, "G-1")->Field("Customer").toString(), "Kept");
    }
}

TEST(GroomingWrites, ShortArraysFailInsteadOfBeingReadBeyondTheirEnd)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    // Two answers are queued, one for each short-array failure below.
    boxes.answerDefault().answerDefault();
    auto shortText = grooming("G-1");
    // 30 texts is one short of the 31 the members read.
    shortText.text.resize(30);
    EXPECT_FALSE(library.AddGrooming(shortText.text, shortText.fees, kDateIn));
    auto shortFees = grooming("G-2");
    // 17 fees is one short of the 18 the members read.
    shortFees.fees.resize(17);
    EXPECT_FALSE(library.UpdateGrooming(shortFees.text, shortFees.fees, kDateIn));
    EXPECT_EQ(boxes.shown().size(), 2u);

    auto exact = grooming("G-3");  // the members read texts 0 to 30 and fees 0 to 17
    exact.text.resize(31);
    exact.fees.resize(18);
    EXPECT_TRUE(library.AddGrooming(exact.text, exact.fees, kDateIn));
    EXPECT_EQ(database.count("tblGrooming"), 1);
}

TEST(LoadGrooms, ReturnsAnEmptyRecordsetForNoReservationsAndEveryOneOtherwise)
{
    TempDatabase database;
    Woofinch library{database.folder()};
    ScriptedMsgBox boxes;
    const auto none = library.LoadGrooms();
    ASSERT_TRUE(none);
    // An empty result is still a recordset, positioned at both Eof and Bof.
    EXPECT_TRUE(none->Eof());
    EXPECT_TRUE(none->Bof());

    for (const char* key : {"G-1", "G-2"}) {
        auto record = grooming(key);
        ASSERT_TRUE(library.AddGrooming(record.text, record.fees, kDateIn));
    }
    const auto all = library.LoadGrooms();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->RecordCount(), 2);
    // The first row holds text 1 of prefix "v" in PetName.
    EXPECT_EQ(all->Field("PetName").toString(), "v1");

    // Once the table is gone, the load returns null rather than throwing.
    database.execute("DROP TABLE tblGrooming");
    EXPECT_EQ(library.LoadGrooms(), nullptr);
}
