// The windows rely on a box's maximum length holding for text set from code,
// which QLineEdit provides; this pins that down.

#include <QLineEdit>

#include <gtest/gtest.h>

TEST(MaxLength, HoldsForTextSetFromCodeAndTypedText)
{
    struct Case { int maxLength; QString given; QString kept; };
    const Case cases[] = {
        {5, "10:30 AM", "10:30"},
        {5, "8:30 AM", "8:30 "},
        {5, "9:15", "9:15"},
        {2, "Ohio", "Oh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        QLineEdit box;
        box.setMaxLength(c.maxLength);
        box.setText(c.given);
        EXPECT_EQ(box.text(), c.kept);
        box.clear();
        box.insert(c.given);  // as typed or pasted
        EXPECT_EQ(box.text(), c.kept);
    }
}
