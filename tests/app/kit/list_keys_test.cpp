/*
 * Tests that onListCharacterKey runs its handler for letters, Return, Enter, Escape and Space with
 * the row that was current when the key arrived. It must not run for navigation, function, Tab or
 * modifier keys. Each case builds a fresh two-row list with C-1 current.
 */
#include "app/kit/ListKeys.h"
#include "app/kit/ReportList.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ListKeysTest, CharacterKeysActOnTheRowSelectedWhenTheyArrive)
{
    struct Case {
        Qt::Key key;
        bool acts;
    };
    const Case cases[] = {
        {Qt::Key_D, true},   // the list's own search then moves on to "D-2"
        {Qt::Key_Return, true},
        {Qt::Key_Enter, true},
        {Qt::Key_Escape, true},
        {Qt::Key_Space, true},
        {Qt::Key_Down, false},
        {Qt::Key_F2, false},
        {Qt::Key_Tab, false},
        {Qt::Key_Shift, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        kit::ReportList list;
        list.setColumns({{"Key", 1200}});
        list.addRow(QStringLiteral("C-1"), {QStringLiteral("C-1")});
        list.addRow(QStringLiteral("D-2"), {QStringLiteral("D-2")});
        list.show();
        // Lets the shown list settle before the current row is set and keys are sent.
        QApplication::processEvents();
        list.setCurrentItem(list.rowWithKey(QStringLiteral("C-1")));
        QStringList seen;
        kit::onListCharacterKey(&list, [&] { seen << kit::ReportList::keyOf(list.currentItem()); });

        QTest::keyClick(&list, c.key);

        EXPECT_EQ(seen, c.acts ? QStringList{"C-1"} : QStringList{});
    }
}

}  // namespace
