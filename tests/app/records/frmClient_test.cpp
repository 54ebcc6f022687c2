// The client datasheet picker: its list, the chosen client's panel, the
// datasheet of the key chosen, the preview it replaces, and the sort.

#include "app/kit/ReportList.h"
#include "app/records/frmClient.h"
#include "app/reports/OpenReport.h"
#include "tests/app/records/ClientTesting.h"

#include <QLabel>
#include <QPushButton>

using client_testing::ClientWindowTest;

namespace {

// Compared whole against the recorded prompt, so the trailing space must stay.
const char* const kNoneSelected = "No client selected! ";

class ClientPickerTest : public ClientWindowTest {
protected:
    void SetUp() override
    {
        ClientWindowTest::SetUp();
        // C-1 and C-2 keep insertClient's default names, which the panel check shows as "Smith,
        // Anna", so the two clients share a name and only the key tells them apart; C-10 is the
        // only Brown.
        insertClient({.key = "C-1", .add1 = "1 Elm Street", .city = "Springfield"});
        insertClient({.key = "C-2", .add1 = "7 Pine Lane", .city = "Shelbyville", .dayCare = "YES"});
        insertClient({.key = "C-10", .last = "Brown", .first = "Bob"});
        // Inserted before the window opens, so the load already sees all three clients.
        window = open<frmClient>();
    }

    kit::ReportList* list() const { return window->lvClients; }
    void click(const char* key) { clickRow(list(), QString::fromLatin1(key)); }
    QStringList keys() const { return columnTexts(list(), 0); }
    // Reads the labels of lblData in order; every check expects four texts: key, full name, first
    // address line and city.
    QStringList panel() const
    {
        QStringList texts;
        for (const QLabel* label : window->lblData)
            texts << label->text();
        return texts;
    }

    frmClient* window = nullptr;
};

}  // namespace

TEST_F(ClientPickerTest, TheLoadListsEveryClientByLastNameAndFocusesTheList)
{
    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(".2   Client Datasheets")));
    // Brown sorts before Smith, so C-10 comes first; the two Smiths follow as C-1 then C-2.
    EXPECT_EQ(keys(), (QStringList{"C-10", "C-1", "C-2"}));
    EXPECT_EQ(list()->headerItem()->text(0), QLatin1String("Acct No"));
    EXPECT_EQ(list()->headerItem()->text(12), QLatin1String("Notes"));
    // Row 1 is C-1, and column 12 holds the default notes insertClient gives it.
    EXPECT_EQ(list()->topLevelItem(1)->text(12), QLatin1String("Prefers mornings"));
    EXPECT_EQ(window->focusWidget(), list());
    EXPECT_EQ(panel(), (QStringList{"", "", "", ""}));
}

TEST_F(ClientPickerTest, DatasheetWithNoClientChosenSaysSo)
{
    // The second pass runs after a row was chosen and then cleared, so Clear must leave no chosen
    // key even while the list still highlights C-2.
    for (int pass = 0; pass < 2; ++pass) {
        boxes.clear();
        boxes.answerDefault();
        window->cmdDatasheet->click();
        ASSERT_EQ(boxes.shown().size(), 1U);
        EXPECT_EQ(boxes.last().prompt, kNoneSelected);
        EXPECT_EQ(boxes.last().style, msgbox::vbExclamation + msgbox::vbOKOnly);
        // An empty result means no datasheet preview was opened.
        EXPECT_EQ(datasheetWords(), QString());
        // Clear empties the panel only: the list keeps its rows and highlight.
        click("C-2");
        window->cmdCancel->click();
        EXPECT_EQ(panel(), (QStringList{"", "", "", ""}));
        EXPECT_EQ(list()->topLevelItemCount(), 3);
        ASSERT_EQ(list()->selectedItems().size(), 1);
        EXPECT_EQ(list()->selectedItems().first()->text(0), QLatin1String("C-2"));
    }
}

TEST_F(ClientPickerTest, TwoClientsOfOneNameGiveTheDatasheetOfTheKeyChosen)
{
    click("C-2");
    EXPECT_EQ(panel(), (QStringList{"C-2", "Smith, Anna", "7 Pine Lane", "Shelbyville"}));

    window->cmdDatasheet->click();

    EXPECT_TRUE(boxes.shown().empty());
    const QString sheet = datasheetWords();
    // The sheet must be C-2's: the account number and address come from the chosen key, and C-1's
    // street, under the same name, must be absent.
    EXPECT_TRUE(sheet.contains(QLatin1String("Account No.: C-2"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QLatin1String("7 Pine Lane"))) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(QLatin1String("1 Elm Street"))) << sheet.toStdString();
    EXPECT_EQ(panel().first(), QLatin1String("C-2"));
}

TEST_F(ClientPickerTest, ADatasheetReplacesThePreviewLeftOpenBeforeIt)
{
    // As the new-client window leaves it after a save.
    reports::printRecord(&area, reports::ReportId::rptClient, QStringLiteral("C-1"));
    // A C-1 preview is already open before the picker acts.
    ASSERT_TRUE(datasheetWords().contains(QLatin1String("Account No.: C-1")));

    for (const char* key : {"C-2", "C-10"}) {
        click(key);
        window->cmdDatasheet->click();
        // Counts the previews open; exactly one means each new datasheet replaced the earlier one
        // instead of opening beside it.
        int previews = 0;
        const QString sheet = datasheetWords(&previews);
        EXPECT_EQ(previews, 1) << key;
        EXPECT_TRUE(sheet.contains(QLatin1String("Account No.: ") + QLatin1String(key))) << sheet.toStdString();
    }
}

TEST_F(ClientPickerTest, AFailingOpeningShowsNoBox)
{
    click("C-1");
    // With the table renamed, the datasheet's query fails.
    database.execute("ALTER TABLE tblClients RENAME TO tblClientsAway");

    window->cmdDatasheet->click();

    // The failure shows no box, the picker stays open and the chosen client stays in the panel.
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(isOpen<frmClient>());
    EXPECT_EQ(panel().first(), QLatin1String("C-1"));
}

TEST_F(ClientPickerTest, HeaderClicksSortTheKeysAsText)
{
    // Keys compare as text, so "C-10" sorts between "C-1" and "C-2"; the first click gives the
    // descending order and the second the ascending one.
    clickHeader(list(), 0);
    EXPECT_EQ(keys(), (QStringList{"C-2", "C-10", "C-1"}));
    clickHeader(list(), 0);
    EXPECT_EQ(keys(), (QStringList{"C-1", "C-10", "C-2"}));
}
