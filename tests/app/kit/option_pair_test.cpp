/*
 * Checks kit::showFlag and kit::clearOptions on a pair of YES/NO radio buttons, both side by side
 * and inside a QButtonGroup. It checks which button a stored flag leaves checked, that the pair
 * stays exclusive afterwards, and that these code changes emit toggled as a click does.
 */
#include "app/kit/OptionPair.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

TEST(OptionPair, ShowsAStoredFlagOrNeitherChoice)
{
    struct Case { const char* flag; bool yes; bool no; };
    // Only the exact texts "YES" and "NO" choose a button; an empty, lowercase or other flag
    // leaves both unchecked.
    const Case cases[] = {
        {"YES", true, false}, {"NO", false, true}, {"", false, false}, {"yes", false, false}, {"MAYBE", false, false},
    };
    // Auto-exclusive siblings and a button group clear a choice differently, so both setups are
    // checked.
    for (const bool grouped : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.flag) + (grouped ? " in a button group" : " side by side"));
            QWidget frame;
            auto* yes = new QRadioButton("YES", &frame);
            auto* no = new QRadioButton("NO", &frame);
            QButtonGroup group;
            if (grouped) {
                group.addButton(yes);
                group.addButton(no);
            }
            no->setChecked(true);  // an earlier row's choice
            // Leaves YES checked and NO cleared, so a flag that matches neither must undo an
            // existing choice.
            yes->setChecked(true);
            kit::showFlag(yes, no, c.flag);
            EXPECT_EQ(yes->isChecked(), c.yes);
            EXPECT_EQ(no->isChecked(), c.no);

            // The pair stays exclusive after it was cleared.
            no->setChecked(true);
            yes->setChecked(true);
            EXPECT_FALSE(no->isChecked());
        }
    }
}

TEST(OptionPair, CodeChangesReachTheHandlerAsAClickWould)
{
    QWidget frame;
    auto* yes = new QRadioButton("YES", &frame);
    auto* no = new QRadioButton("NO", &frame);
    // Counts every toggled signal, so two entries mean showFlag checked YES once and clearOptions
    // cleared it once.
    QSignalSpy chosen(yes, &QRadioButton::toggled);
    kit::showFlag(yes, no, "YES");
    kit::clearOptions({yes, no});
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_TRUE(chosen[0][0].toBool());
    EXPECT_FALSE(chosen[1][0].toBool());
}
