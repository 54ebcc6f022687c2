/*
 * Tests that the hidden values stored with each combo box entry follow the chosen row, not the
 * shown text. Two entries with the same name keep their own keys. No row chosen, or a column past
 * the stored ones, gives an empty string, and so does text typed over a chosen entry.
 */
#include "app/kit/HiddenValues.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

TEST(HiddenValues, FollowTheChosenEntry)
{
    QComboBox clients;
    clients.setEditable(true);
    kit::addEntry(&clients, "Smith, Ann", {"C-1", "Dr. Lee"});
    // This entry's text equals the first entry's, so a lookup by text could not tell them apart,
    // but the cases below expect each row's own key.
    kit::addEntry(&clients, "Smith, Ann", {"C-7", ""});  // the same name, another client
    kit::addEntry(&clients, "Young, Tom", {"C-3", "Dr. Ray"});

    struct Case { const char* name; int chosen; QString key; QString vet; };
    const Case cases[] = {
        {"first of two equal names", 0, "C-1", "Dr. Lee"},
        {"second of two equal names: its own key", 1, "C-7", ""},
        {"last", 2, "C-3", "Dr. Ray"},
        {"none chosen", -1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clients.setCurrentIndex(c.chosen);
        EXPECT_EQ(kit::hiddenValue(&clients), c.key);
        EXPECT_EQ(kit::hiddenValue(&clients, 1), c.vet);
    }
    EXPECT_EQ(kit::hiddenValue(&clients, 5), "");

    // Text typed over the chosen entry names no client.
    clients.setCurrentIndex(2);
    clients.lineEdit()->setText("Young, T");
    EXPECT_EQ(kit::hiddenValue(&clients), "");
}
