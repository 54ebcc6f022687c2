/*
 * These tests exercise the ado layer directly on a temporary database. A Connection is given a
 * file and password with setDataSource, opened with Open, and then runs parameterised statements
 * through Execute. A query returns a Recordset and a change returns nothing. Failures are thrown
 * as AdoError, carrying an engine number. DateTime is checked for its calendar rules, its text
 * form and its day arithmetic. Recordset is checked for holding long appended lists, and for a
 * copy that outlives its original.
 */
#include "platform/ado/connection.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace testing_support;


TEST(Connection, OpensWithThePasswordAndRefusesAWrongOne)
{
    TempDatabase database;
    ado::Connection right;
    // setDataSource only records the target and password. Open is what reads the file, and it
    // throws on failure.
    right.setDataSource(database.file(), kTestPassword);
    EXPECT_NO_THROW(right.Open());

    ado::Connection wrong;
    wrong.setDataSource(database.file(), "not-it");
    try {
        wrong.Open();
        FAIL() << "a wrong password opened the file";
    } catch (const ado::AdoError& error) {
        // A wrong password gives kUnspecifiedError and leaves the connection closed, not half
        // open.
        EXPECT_EQ(error.number(), ado::kUnspecifiedError);
        EXPECT_FALSE(wrong.isOpen());
    }
}

TEST(Connection, NeverCreatesAMissingFileNorOpensAFolder)
{
    TempFolder folder;
    // A missing file and a folder are both refused with AdoError. Afterwards the missing file
    // still doesn't exist, so Open never creates one.
    for (const auto& target : {folder.path() / "missing.wfd", folder.path()}) {
        ado::Connection connection;
        connection.setDataSource(target, kTestPassword);
        EXPECT_THROW(connection.Open(), ado::AdoError) << target;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing.wfd"));
}

TEST(Connection, BindsValuesAndReadsThemBackByNameWithoutRegardToCase)
{
    TempDatabase database;
    ado::Connection connection;
    connection.setDataSource(database.file(), kTestPassword);
    connection.Open();
    connection.BeginTrans();
    // The value starts at -1 so the test can see that Execute wrote the affected-row count, 1.
    long changed = -1;
    const ado::DateTime arrival{2026, 3, 1, 0, 0, 0};
    connection.Execute("INSERT INTO tblBookings (BookingID, Client, Age, XtraSng2, ArriveDate) "
                       "VALUES (?, ?, ?, ?, ?)",
                       {"B-1", "O'Malley; DROP TABLE tblClients", 3, 12.5, arrival}, &changed);
    connection.CommitTrans();
    EXPECT_EQ(changed, 1);

    // The table name, the column name and the bound key all differ in case from what was stored.
    // The row is still found, so names and this text comparison ignore case.
    auto rows = connection.Execute("SELECT * FROM TblBookings WHERE bookingid = ?", {"b-1"});
    ASSERT_TRUE(rows);
    ASSERT_FALSE(rows->Eof());
    EXPECT_EQ(rows->Field("CLIENT").toString(), "O'Malley; DROP TABLE tblClients");
    EXPECT_EQ(rows->Field("age").toInt(), 3);
    EXPECT_DOUBLE_EQ(rows->Field("XtraSng2").toDouble(), 12.5);
    EXPECT_EQ(rows->Field("ArriveDate").toDateTime(), arrival);
    EXPECT_TRUE(rows->Field("Notes").isNull());
    // Departed was never written, so "NO" comes from the table's default. Notes has no default and
    // reads as Null.
    EXPECT_EQ(rows->Field("Departed").toString(), "NO");
    // Asking for a field the recordset lacks throws rather than returning Null.
    EXPECT_THROW(rows->Field("NoSuchColumn"), ado::AdoError);
    rows->MoveNext();
    EXPECT_TRUE(rows->Eof());
}

TEST(Connection, RollbackUndoesAndErrorsCarryTheEngineNumbers)
{
    TempDatabase database;
    ado::Connection connection;
    connection.setDataSource(database.file(), kTestPassword);
    connection.Open();
    connection.BeginTrans();
    connection.Execute("INSERT INTO tblVets (VetID) VALUES (?)", {"V-1"});
    // The rollback discards the insert made after BeginTrans, so tblVets stays empty.
    connection.RollbackTrans();
    EXPECT_EQ(database.count("tblVets"), 0);

    try {
        // Creating a table that already exists gives kSyntaxOrAccessError, the same number as an
        // unknown column.
        connection.Execute("CREATE TABLE tblVets (ID INTEGER)");
        FAIL();
    } catch (const ado::AdoError& error) {
        EXPECT_EQ(error.number(), ado::kSyntaxOrAccessError);
    }
    try {
        connection.Execute("SELECT NoSuchColumn FROM tblVets");
        FAIL();
    } catch (const ado::AdoError& error) {
        EXPECT_EQ(error.number(), ado::kSyntaxOrAccessError);
    }
}

TEST(Connection, AnEmptyResultIsARecordsetAndAChangeIsNone)
{
    TempDatabase database;
    ado::Connection connection;
    connection.setDataSource(database.file(), kTestPassword);
    connection.Open();
    auto empty = connection.Execute("SELECT * FROM tblClients");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Eof());
    EXPECT_TRUE(empty->Bof());
    EXPECT_EQ(empty->RecordCount(), 0);
    // A DELETE returns no recordset even though it runs, while a SELECT with no rows returns an
    // empty one.
    EXPECT_FALSE(connection.Execute("DELETE FROM tblClients"));
}

TEST(DateTime, TextAndDayArithmetic)
{
    struct Case { ado::DateTime from; int days; const char* expected; };
    // The cases cover three boundaries. The first crosses a year and keeps the time. The second
    // steps back into 2024's leap day. The third goes back 730 days: 365 for 2025 reaches
    // 2025-01-01, and 365 more of leap 2024's 366 reach 2024-01-02.
    const Case cases[] = {
        {{2026, 12, 31, 23, 59, 59}, 1, "2027-01-01 23:59:59"},
        {{2024, 3, 1, 8, 0, 0}, -1, "2024-02-29 08:00:00"},
        {{2026, 1, 1, 0, 0, 0}, -730, "2024-01-02 00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.from.addDays(c.days).toText(), c.expected);
        EXPECT_EQ(ado::DateTime::fromText(c.expected), c.from.addDays(c.days));
    }
    // Only the "YYYY-MM-DD" form is parsed, so a slashed date gives nullopt.
    EXPECT_FALSE(ado::DateTime::fromText("12/01/2026"));
}

// Parts or text that name no day of the calendar make no date; the edges of
// the calendar are days.
TEST(DateTime, RefusesWhatTheCalendarLacks)
{
    struct Case { int year, month, day, hour, minute, second; const char* text; bool date; };
    // 1900 is a century year that isn't divisible by 400, so it has no Feb 29, while 2000 does.
    // Hour 24 is refused. Years run from 100 to 9999. The two cases with no text hold a negative
    // hour and year 10000, which "YYYY" can't express.
    const Case cases[] = {
        {2026, 2, 30, 0, 0, 0, "2026-02-30", false},
        {2026, 4, 31, 0, 0, 0, "2026-04-31", false},
        {2026, 13, 1, 0, 0, 0, "2026-13-01", false},
        {2026, 0, 1, 0, 0, 0, "2026-00-01", false},
        {2026, 1, 0, 0, 0, 0, "2026-01-00", false},
        {2026, 2, 29, 0, 0, 0, "2026-02-29", false},
        {1900, 2, 29, 0, 0, 0, "1900-02-29", false},
        {2026, 3, 5, 25, 0, 0, "2026-03-05 25:00:00", false},
        {2026, 3, 5, 24, 0, 0, "2026-03-05 24:00:00", false},
        {2026, 3, 5, 10, 60, 0, "2026-03-05 10:60:00", false},
        {2026, 3, 5, 10, 0, 60, "2026-03-05 10:00:60", false},
        {99, 12, 31, 0, 0, 0, "0099-12-31", false},
        {2026, 3, 5, -1, 0, 0, nullptr, false},
        {10000, 1, 1, 0, 0, 0, nullptr, false},
        {2028, 2, 29, 0, 0, 0, "2028-02-29", true},
        {2000, 2, 29, 0, 0, 0, "2000-02-29", true},
        {2026, 4, 30, 23, 59, 59, "2026-04-30 23:59:59", true},
        {100, 1, 1, 0, 0, 0, "0100-01-01", true},
        {9999, 12, 31, 23, 59, 59, "9999-12-31 23:59:59", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "out of the text's range");
        const ado::DateTime fromParts{c.year, c.month, c.day, c.hour, c.minute, c.second};
        EXPECT_EQ(fromParts.isValid(), c.date);
        if (c.text) {
            EXPECT_EQ(ado::DateTime::fromText(c.text), c.date ? std::optional(fromParts) : std::nullopt);
        }
        if (c.date) {
            EXPECT_EQ(fromParts.year(), c.year);
            EXPECT_EQ(fromParts.second(), c.second);
        } else {
            // An invalid DateTime compares equal to any other invalid one, and its text is empty.
            EXPECT_EQ(fromParts, ado::DateTime(2026, 2, 30)) << "every refusal is the one no date";
            EXPECT_EQ(fromParts.toText(), "");
        }
    }
    // Stepping past 9999-12-31 gives an invalid date, and adding days to an invalid date keeps it
    // invalid.
    EXPECT_FALSE(ado::DateTime(9999, 12, 31).addDays(1).isValid());
    EXPECT_FALSE(ado::DateTime(2026, 2, 30).addDays(1).isValid());
}

TEST(Connection, RefusesAStatementThatWouldStoreNoDate)
{
    TempDatabase database;
    ado::Connection connection;
    connection.setDataSource(database.file(), kTestPassword);
    connection.Open();
    try {
        // Binding an invalid date makes the whole statement fail with kUnspecifiedError. The
        // booking ID is not stored either.
        connection.Execute("INSERT INTO tblBookings (BookingID, ArriveDate) VALUES (?, ?)",
                           {"B-1", ado::DateTime{2026, 2, 30}});
        FAIL() << "no date was stored";
    } catch (const ado::AdoError& error) {
        EXPECT_EQ(error.number(), ado::kUnspecifiedError);
    }
    EXPECT_EQ(database.count("tblBookings"), 0);
}

// A recordset holds every value as it was appended, whatever its size: lists
// that run over many blocks of cells and of texts, a text longer than a block,
// and a copy that outlives the recordset it was made from.
TEST(Recordset, KeepsEveryValueOfALongListAndOfItsCopy)
{
    const auto textOf = [](std::size_t row) {
        // Empty, short, and every so often far longer than a block of texts.
        if (row % 997 == 0)
            return std::string(70'000 + row % 13, static_cast<char>('a' + row % 26));
        // Row 0 passes the 997 test first, so it gets 70,000 'a's rather than the empty text every
        // fifth row would give.
        return row % 5 == 0 ? std::string() : "Walsh " + std::to_string(row);
    };
    const auto valueOf = [&textOf](std::size_t row, std::size_t column) -> ado::Variant {
        switch (column) {
        // IDs grow by 1,000,003 per row. Row 24,999 gives 24,999,074,997, beyond 32-bit range.
        case 0: return static_cast<std::int64_t>(row) * 1'000'003;
        case 1: return textOf(row);
        // Every third row's fee is Null, which mixes Nulls into a column of doubles.
        case 2: return row % 3 == 0 ? ado::Variant(ado::Null{}) : ado::Variant(row * 0.25);
        // The dates walk back from the last second of 2026 by up to 399 days, crossing a year end.
        default: return ado::DateTime{2026, 12, 31, 23, 59, 59}.addDays(-static_cast<int>(row % 400));
        }
    };
    // The sizes are 0, 1, 1024 and 25,000 rows, from empty lists up to lists spread over many
    // blocks.
    for (const std::size_t rows : {std::size_t{0}, std::size_t{1}, std::size_t{1024}, std::size_t{25'000}}) {
        SCOPED_TRACE(rows);
        auto original = std::make_unique<ado::Recordset>(std::vector<std::string>{"ID", "Name", "Fee", "Day"});
        for (std::size_t row = 0; row < rows; ++row) {
            for (std::size_t column = 0; column < 4; ++column)
                original->append(valueOf(row, column));
        }
        // The copy is made before any reads, so both objects are checked against the same expected
        // values.
        const ado::Recordset copy(*original);
        for (const ado::Recordset* records : {static_cast<const ado::Recordset*>(original.get()), &copy}) {
            ASSERT_EQ(records->rowCount(), rows);
            for (std::size_t row = 0; row < rows; ++row) {
                for (std::size_t column = 0; column < 4; ++column)
                    ASSERT_EQ(records->value(row, column), valueOf(row, column)) << row << ", " << column;
            }
        }
        // Once the original is destroyed, the copy must still give back every text, including the
        // 70,000-character ones.
        original.reset();
        for (std::size_t row = 0; row < rows; ++row)
            ASSERT_EQ(copy.value(row, 1), valueOf(row, 1)) << row;
    }
}
