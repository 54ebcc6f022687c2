/*
 * Exercises kit::ReportList and the helpers that fill it: columns with twip widths and alignments,
 * header-click sorting that compares cell text and toggles one direction for the whole list, and
 * adding recordset rows by key without duplicates. ReportListTest builds a three-column list with
 * three rows in SetUp, and fill replaces the rows while the column set and sort state stay. Free
 * tests check cellText, CellWriter, twipsToPixels, oneLine and RecordFields against the locale or
 * formatMoney, case by case.
 */
#include "app/kit/CellText.h"
#include "app/kit/Hourglass.h"
#include "app/kit/ListRows.h"
#include "app/kit/Money.h"
#include "app/kit/OneLineCells.h"
#include "app/kit/ReportList.h"
#include "app/kit/Twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Lists each row's key from top to bottom, so tests compare order by key rather than by cell text.
QStringList keysInOrder(const kit::ReportList& list)
{
    QStringList keys;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        keys << kit::ReportList::keyOf(list.topLevelItem(row));
    return keys;
}

// Clicks the middle of the header section, which ReportList must handle as a real click to sort.
void clickHeader(kit::ReportList& list, int column)
{
    QHeaderView* header = list.header();
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

class ReportListTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Widths are in twips; the third column is right-aligned, and the alignment must carry to
        // its cells.
        list.setColumns({{"Client ID", 1200}, {"Last Name", 1500}, {"Days", 600, Qt::AlignRight}});
        // Keys are chosen so sorting as text and sorting as numbers give different orders.
        fill({{"C-9", "Baker", "9"}, {"C-10", "adams", "10"}, {"C-2", "Carter", "7"}});
        list.resize(600, 300);
        list.show();
        // Lets the header lay out before tests read section positions and sizes.
        QApplication::processEvents();
    }
    void fill(const std::vector<QStringList>& rows)
    {
        // Clears rows only; columns, sorting and direction set earlier remain.
        list.clear();
        for (const QStringList& cells : rows)
            list.addRow(cells[0], cells);
    }

    kit::ReportList list;
};

}  // namespace

TEST_F(ReportListTest, ShowsItsHeadersWidthsAndAlignments)
{
    EXPECT_EQ(list.headerItem()->text(1), "Last Name");
    // 1200 twips at 15 per pixel is 80 pixels.
    EXPECT_EQ(list.header()->sectionSize(0), 80);  // 1200 twips
    EXPECT_EQ(list.topLevelItem(0)->textAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(list.rowWithKey("C-10")->text(1), "adams");
    EXPECT_EQ(list.rowWithKey("C-11"), nullptr);
    // Rows stay in insertion order until a header is clicked.
    EXPECT_EQ(keysInOrder(list), QStringList({"C-9", "C-10", "C-2"}));  // the order they came in
}

TEST_F(ReportListTest, HeaderClicksToggleOneDirectionForTheWholeList)
{
    // Without this call header clicks do nothing, as AListThatDoesNotSortIgnoresHeaderClicks
    // shows.
    list.sortOnHeaderClick();
    struct Case { const char* name; int column; QStringList keys; };
    // Comparisons are on cell text: "C-9" > "C-2" > "C-10", names compare case aside (adams <
    // Baker < Carter), and "10" < "7" < "9".
    const Case cases[] = {
        {"first click: descending", 0, {"C-9", "C-2", "C-10"}},
        {"another column: ascending, case aside", 1, {"C-10", "C-9", "C-2"}},
        {"same column again: descending", 1, {"C-2", "C-9", "C-10"}},
        {"text compare: \"10\" before \"7\" before \"9\" ascending", 2, {"C-10", "C-2", "C-9"}},
        {"keys as text, descending: C-9, C-2, C-10", 0, {"C-9", "C-2", "C-10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clickHeader(list, c.column);
        EXPECT_EQ(keysInOrder(list), c.keys);
    }
    // The hourglass shows only while a sort runs and is gone afterwards.
    EXPECT_FALSE(kit::hourglassShowing());  // only while sorting
}

TEST_F(ReportListTest, AReloadShowsTheLibrarysOrderAndTheNextClickGoesOnFromTheListsDirection)
{
    list.sortOnHeaderClick();
    clickHeader(list, 0);  // descending
    // A fill after a sort keeps the order the rows come in, though the list still remembers column
    // 0 and descending.
    fill({{"C-9", "Baker", "9"}, {"C-10", "adams", "10"}, {"C-2", "Carter", "7"}, {"C-1", "Dale", "1"}});
    EXPECT_EQ(keysInOrder(list), QStringList({"C-9", "C-10", "C-2", "C-1"}));
    EXPECT_EQ(list.direction(), Qt::DescendingOrder);
    EXPECT_EQ(list.sortedColumn(), 0);
    // Clicking the same column again toggles from descending to ascending: C-1, C-10, C-2, C-9 as
    // text.
    clickHeader(list, 0);
    EXPECT_EQ(keysInOrder(list), QStringList({"C-1", "C-10", "C-2", "C-9"}));
}

TEST_F(ReportListTest, AListThatDoesNotSortIgnoresHeaderClicks)
{
    clickHeader(list, 0);
    EXPECT_EQ(keysInOrder(list), QStringList({"C-9", "C-10", "C-2"}));
}

TEST_F(ReportListTest, TheChosenRowStaysChosenThroughASort)
{
    list.sortOnHeaderClick();
    // The current row is found by key, so after sorting it must still be C-10 wherever it moved.
    list.setCurrentItem(list.rowWithKey("C-10"));
    clickHeader(list, 1);
    EXPECT_EQ(kit::ReportList::keyOf(list.currentItem()), "C-10");
}

TEST_F(ReportListTest, AFillAddsEachNewKeyOnceInTheRecordsOrderAligned)
{
    // Covers an already listed key, a null key, a null field and a repeated key; only C-4 and C-5
    // are new.
    ado::Recordset records({"Key", "Name", "Days"}, {{"C-4", "Evans", 4},
                                                     {"C-9", "Again", 1},   // listed already
                                                     {ado::Null{}, "No key", 2},
                                                     {"C-5", "Fox", ado::Null{}},
                                                     {"C-4", "Twice", 3}});
    // "Missing" is not in the recordset, so text(3) reads empty and the third cell for C-4 is "4"
    // + "" = "4".
    static const char* const fields[] = {"Key", "Name", "Days", "Missing"};
    kit::addRows(list, records, fields, [](const kit::RecordFields& record) {
        return QStringList{record.text(0), record.text(1), record.text(2) + record.text(3)};
    });
    // New rows go after the existing ones in record order; the null key and repeats are skipped,
    // and C-9 keeps "Baker".
    EXPECT_EQ(keysInOrder(list), QStringList({"C-9", "C-10", "C-2", "C-4", "C-5"}));
    EXPECT_EQ(list.rowWithKey("C-9")->text(1), "Baker");
    EXPECT_EQ(list.rowWithKey("C-4")->text(1), "Evans");
    EXPECT_EQ(list.rowWithKey("C-4")->text(2), "4");
    EXPECT_EQ(list.rowWithKey("C-5")->text(2), "");
    EXPECT_EQ(list.rowWithKey("C-5")->textAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Updates are turned back on after a fill.
    EXPECT_TRUE(list.updatesEnabled());
}

TEST(CellText, ShowsRecordValuesAsTheirCellsDo)
{
    struct Case { const char* name; ado::Variant value; QString text; };
    const Case cases[] = {
        {"Null", ado::Null{}, ""},
        {"nothing", ado::Variant(), ""},
        {"text", "  Rover ", "  Rover "},
        {"whole number", 42, "42"},
        {"amount, without grouping", 1234.5, "1234" + QLocale::system().decimalPoint() + "5"},
        {"date at midnight", ado::DateTime{2024, 3, 9, 0, 0, 0},
         QLocale::system().toString(QDate(2024, 3, 9), QLocale::ShortFormat)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kit::cellText(c.value), c.text);
    }
    const QString withTime = kit::cellText(ado::DateTime{2024, 3, 9, 14, 5, 0});
    // Either clock form is accepted, since the locale decides between 24- and 12-hour time.
    EXPECT_TRUE(withTime.contains("14:05:00") || withTime.contains("2:05:00")) << withTime.toStdString();
}

TEST(Twips, FifteenToThePixel)
{
    struct Case { int twips; int pixels; };
    // Rounds to the nearest pixel: 7/15 gives 0, 8/15 gives 1, 1575/15 is 105 and -15 is -1.
    const Case cases[] = {{1440, 96}, {0, 0}, {7, 0}, {8, 1}, {1575, 105}, {-15, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.twips);
        EXPECT_EQ(kit::twipsToPixels(c.twips), c.pixels);
    }
}

TEST_F(ReportListTest, ANoteWithLineBreaksKeepsEveryRowOneLineHighAndItsText)
{
    // Height of a plain one-line row, before rows with line breaks are filled in.
    const int oneLine = list.visualItemRect(list.topLevelItem(0)).height();
    fill({{"C-1", "Two\r\nlines", "1"}, {"C-2", "Three\nshort\rlines", "2"}, {"C-3", "One", "3"}});
    QApplication::processEvents();

    for (int row = 0; row < list.topLevelItemCount(); ++row)
        EXPECT_EQ(list.visualItemRect(list.topLevelItem(row)).height(), oneLine) << row;
    // The stored text keeps its breaks, while the drawn row stays one line high.
    EXPECT_EQ(list.rowWithKey("C-1")->text(1), "Two\r\nlines");  // what an editor copies
    EXPECT_EQ(kit::oneLine("Two\r\nlines"), "Two lines");
    EXPECT_EQ(kit::oneLine("Three\nshort\rlines"), "Three short lines");
}

// A fill's money cells read as formatMoney writes the amount, row after row,
// repeated amounts included; anything that is not an amount in range is empty.
TEST(RecordFields, MoneyCellsAreTheMoneyFormatOfEachRow)
{
    // Includes repeats, values near the rounding edges, an integer, a null, a text, and 1e14,
    // which is outside the range.
    const ado::Variant amounts[] = {12.5, 12.5, 0.0, -0.005, 0.00495, -0.004, 99999.995, 1234567.891,
                                    std::int64_t{42}, 42.0, ado::Null{}, "12.50", 1e14, 0.0};
    std::vector<ado::Recordset::Row> rows;
    for (const ado::Variant& amount : amounts)
        rows.push_back({amount});
    ado::Recordset records({"Fee"}, rows);
    static const char* const fields[] = {"Fee", "Missing"};
    const kit::RecordFields record(records, fields);
    std::size_t row = 0;
    for (records.MoveFirst(); !records.Eof(); records.MoveNext(), ++row) {
        SCOPED_TRACE(row);
        const ado::Variant& amount = amounts[row];
        // Mirrors the rule under test: a number below 1e13 in magnitude gets formatMoney, anything
        // else is empty.
        const bool inRange = amount.isNumber() && std::abs(amount.toDouble()) < 1e13;
        EXPECT_EQ(record.money(0), inRange ? kit::formatMoney(kit::Money::fromDouble(amount.toDouble())) : "");
        // Index 1 names a field the recordset lacks, so it stays empty on every row.
        EXPECT_EQ(record.money(1), "");
    }
}

// The fields given as amounts are written in the money format, every other one
// as its text; a field the recordset lacks is empty either way.
TEST(RecordFields, TextsWriteTheAmountsGivenAsMoney)
{
    ado::Recordset records({"Key", "Fee", "Days"}, {{"C-1", 12.5, 3}, {"C-2", ado::Null{}, 4.5}});
    static const char* const fields[] = {"Key", "Fee", "Days", "Missing"};
    const kit::RecordFields record(records, fields);
    struct Case {
        std::vector<int> amounts;
        QStringList first, second;
    };
    // Each case lists field indices to write as money: "12.5" becomes "12.50", 4.5 "4.50", and a
    // null amount or the missing field stays empty.
    const Case cases[] = {
        {{}, {"C-1", "12.5", "3", ""}, {"C-2", "", "4.5", ""}},
        {{1}, {"C-1", "12.50", "3", ""}, {"C-2", "", "4.5", ""}},
        {{1, 2, 3}, {"C-1", "12.50", "3.00", ""}, {"C-2", "", "4.50", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amounts.size());
        // Both rows are read again for each case through the one RecordFields, which follows the
        // recordset's current row.
        records.MoveFirst();
        EXPECT_EQ(record.texts(c.amounts), c.first);
        records.MoveNext();
        EXPECT_EQ(record.texts(c.amounts), c.second);
    }
}

// A row set anew from code shows and sorts by its new text.
TEST_F(ReportListTest, ACellSetFromCodeShowsItsNewText)
{
    list.rowWithKey("C-2")->setText(1, "Zimmer");
    EXPECT_EQ(list.rowWithKey("C-2")->text(1), "Zimmer");
    // Descending by name compares the new text: Zimmer, Baker, adams.
    list.sortBy(1);  // descending
    EXPECT_EQ(keysInOrder(list), QStringList({"C-2", "C-9", "C-10"}));
}

// One writer writes each day as the locale does, however often and in whatever
// order the days come back.
TEST(CellText, AWriterWritesEveryDayOfAFillAsTheLocaleDoes)
{
    // One writer is reused for every day, so each result must not depend on the day before it.
    const kit::CellWriter writer;
    // Repeats March 9 and December 31 with different times; shortDate must drop the time each
    // time.
    const ado::DateTime days[] = {{2024, 3, 9, 0, 0, 0}, {2024, 12, 31, 8, 30, 0}, {2024, 3, 9, 23, 0, 0},
                                  {1999, 1, 2, 0, 0, 0}, {2024, 12, 31, 0, 0, 0}};
    for (const ado::DateTime& day : days) {
        SCOPED_TRACE(day.toText());
        EXPECT_EQ(writer.shortDate(day),
                  QLocale::system().toString(QDate(day.year(), day.month(), day.day()), QLocale::ShortFormat));
    }
}
