// The amounts both grooming windows store: each fee at the cents it shows, as
// the database, the lists and the sheet then all read it, and no amount that
// would not reach the library as itself.

#include "app/grooming/GroomList.h"
#include "app/grooming/frmAddGroom.h"
#include "app/grooming/frmUpdateGroom.h"
#include "app/kit/ExactAmount.h"
#include "tests/app/grooming/GroomingTesting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using grooming_testing::Form;
using grooming_testing::GroomingFormsTest;
using grooming_testing::kBrushBath;
using grooming_testing::kGroomer;
using grooming_testing::kHotOil;
using grooming_testing::kSubTotal;
using grooming_testing::kTotal;

namespace {

using Fees = std::vector<std::pair<int, const char*>>;

class GroomingAmountsTest : public GroomingFormsTest {
protected:
    QWidget* focused() const { return editor().parentWidget()->focusWidget(); }
    void type(const Fees& fees)
    {
        for (const auto& [box, text] : fees)
            editor().txtBox[box]->setText(QString::fromLatin1(text));
    }
    // The sub total, tax and total shown.
    QStringList figures() const
    {
        return {editor().txtBox[kSubTotal]->text(), editor().lblTax->text(), editor().txtBox[kTotal]->text()};
    }
    // The money columns that the tests type into or work out.
    std::array<std::string, 5> stored(const std::string& key)
    {
        std::array<std::string, 5> values;
        const char* columns[] = {"BrushBath", "Oil", "SubTotal", "Tax", "GroomTotal"};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = GroomingFormsTest::stored(key, columns[i]);
        return values;
    }
    // Every money column of every appointment, in one text.
    std::string allAmounts()
    {
        return database.scalar(
            "SELECT GROUP_CONCAT(GroomID || ':' || BrushBath || '/' || BrushOnly || '/' || Matt || '/' || Oil || '/' "
            "|| FaceFeetTail || '/' || MedBath || '/' || Flea || '/' || Teeth || '/' || Nails || '/' || Transport || "
            "'/' || BasicCut || '/' || StandardCut || '/' || ShowCut || '/' || SpecialCut || '/' || OtherFee || '/' "
            "|| SubTotal || '/' || Tax || '/' || GroomTotal, ' ') FROM tblGrooming");
    }
};

}  // namespace

TEST_F(GroomingAmountsTest, EachFeeCountsAtTheCentsItShowsAndAnUnchangedUpdateKeepsIt)
{
    struct Case {
        const char* brushBath;
        const char* hotOil;
        std::array<std::string, 5> stored;  // BrushBath, Oil, SubTotal, Tax, GroomTotal
        std::vector<const char*> sheet;
    };
    const Case cases[] = {
        {"12.345", "2.004", {"12.35", "2", "14.35", "1.15", "15.5"},
         {"Brush Bath 12.35", "Hot Oil 2.00", "Sub Total 14.35", "Tax 1.15", "TOTAL 15.50"}},
        {" 0.005 ", "", {"0.01", "0", "0.01", "0", "0.01"}, {"Brush Bath 0.01", "TOTAL 0.01"}},
        // The largest total stored: tax 7407.4064 counts as 7407.41.
        {"92592.58", "", {"92592.58", "0", "92592.58", "7407.41", "99999.99"},
         {"Brush Bath 92592.58", "Sub Total 92592.58", "Tax 7407.41", "TOTAL 99999.99"}},
    };
    for (const Form form : {Form::Add, Form::Update}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(form == Form::Add ? "add " : "update ") + c.brushBath);
            start(form);
            type({{kBrushBath, c.brushBath}, {kHotOil, c.hotOil}});
            boxes.clear();
            boxes.answer(msgbox::vbNo).answer(msgbox::vbYes);  // no other; print the sheet

            save();

            ASSERT_EQ(boxes.shown().size(), 2U) << boxes.last().prompt;
            const std::string key = savedKey(form);
            EXPECT_EQ(stored(key), c.stored);
            const QString sheet = previewWords(reports::ReportId::rptGroom);
            for (const char* expected : c.sheet)
                EXPECT_TRUE(sheet.contains(QString::fromLatin1(expected))) << expected << "\n" << sheet.toStdString();

            // The stored row copied back and saved unchanged changes nothing.
            const std::string before = allAmounts();
            closeAll();
            frmUpdateGroom* update = open<frmUpdateGroom>();
            for (int i = 0; i < update->lvGrooms->topLevelItemCount(); ++i) {
                if (update->lvGrooms->topLevelItem(i)->text(0) == QString::fromStdString(key))
                    clickRow(update->lvGrooms, update->lvGrooms->topLevelItem(i));
            }
            boxes.clear();
            boxes.answer(msgbox::vbNo).answer(msgbox::vbNo);
            update->cmdSave->click();
            ASSERT_EQ(boxes.shown().size(), 2U) << boxes.last().prompt;
            EXPECT_EQ(allAmounts(), before);
        }
    }
}

// A save refused, by an amount that would not cross or by a later check, stops
// at its box, leaves every box as typed and stores nothing.
TEST_F(GroomingAmountsTest, ARefusedSaveStopsAtItsBoxLeavesTheFeesAsTypedAndStoresNothing)
{
    struct Case {
        const char* what;
        Fees fees;
        QString prompt;
        int box;
    };
    const auto tooLarge = [](const char* subject) { return kit::tooLargeMessage(QString::fromLatin1(subject)); };
    const Case cases[] = {
        {"a fee", {{kBrushBath, "123456.78"}}, tooLarge("Brush / Bath"), kBrushBath},
        {"a fee below", {{kHotOil, "-100000"}}, tooLarge("Hot Oil"), kHotOil},
        {"beyond money", {{kHotOil, "1e20"}}, tooLarge("Hot Oil"), kHotOil},
        {"the sub total", {{kBrushBath, "60000"}, {kHotOil, "40000"}}, tooLarge("Sub Total"), kSubTotal},
        {"the total", {{kBrushBath, "92592.59"}, {kHotOil, ""}}, tooLarge("Total"), kTotal},
        {"the total of a fee typed past its cents", {{kBrushBath, "99000.004"}, {kHotOil, "999.99"}}, tooLarge("Total"),
         kTotal},
        {"no groomer, a fee typed past its cents", {{kBrushBath, "10.005"}, {kGroomer, ""}},
         QStringLiteral("Please enter the Groomer's name before saving! "), kGroomer},
    };
    for (const Form form : {Form::Add, Form::Update}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(form == Form::Add ? "add " : "update ") + c.what);
            start(form);
            type(c.fees);
            const std::string before = allAmounts();
            boxes.clear();
            boxes.answerDefault();

            save();

            ASSERT_EQ(boxes.shown().size(), 1U);
            EXPECT_EQ(boxes.last().prompt, c.prompt.toStdString());
            EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
            EXPECT_EQ(focused(), editor().txtBox[c.box]);
            EXPECT_EQ(allAmounts(), before);
            for (const auto& [box, typed] : c.fees)
                EXPECT_EQ(editor().txtBox[box]->text().toStdString(), typed) << box;
        }
    }
}

// A refused figure leaves neither itself nor what is worked out from it in
// view: a refused sub total takes its tax and the total with it, a refused
// total itself. A fee that is no number counts 0 and refuses nothing.
TEST_F(GroomingAmountsTest, ARefusedFigureClearsTheFiguresWorkedOutFromIt)
{
    enum class Press { SubTotal, Total, Save };
    struct Case {
        const char* what;
        Fees fees;
        std::vector<Press> pressed;
        const char* subject;
        QStringList figures;  // sub total, tax, total
    };
    const Case cases[] = {
        {"a fee", {{kBrushBath, "123456.78"}}, {Press::SubTotal}, "Brush / Bath", {"", "", ""}},
        {"the sub total", {{kBrushBath, "60000"}, {kHotOil, "40000"}}, {Press::SubTotal}, "Sub Total", {"", "", ""}},
        // 92592.59 and its tax 7407.41 reach 100000.00.
        {"the total", {{kBrushBath, "92592.59"}, {kHotOil, "abc"}}, {Press::SubTotal, Press::Total}, "Total",
         {"92592.59", "7407.41", ""}},
        {"a fee at Save", {{kHotOil, "1e20"}}, {Press::Save}, "Hot Oil", {"", "", ""}},
        {"the total at Save", {{kBrushBath, "92592.59"}, {kHotOil, ""}}, {Press::Save}, "Total",
         {"92592.59", "7407.41", ""}},
    };
    for (const Form form : {Form::Add, Form::Update}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(form == Form::Add ? "add " : "update ") + c.what);
            start(form);
            editor().cmdSubTotal->click();
            editor().cmdTotal->click();
            ASSERT_EQ(figures(), (QStringList{"25.00", "2.00", "27.00"}));
            type(c.fees);
            const std::string before = allAmounts();
            boxes.clear();
            boxes.answerDefault();

            for (const Press press : c.pressed) {
                if (press == Press::Save)
                    save();
                else
                    (press == Press::SubTotal ? editor().cmdSubTotal : editor().cmdTotal)->click();
            }

            ASSERT_EQ(boxes.shown().size(), 1U);
            EXPECT_EQ(boxes.last().prompt, kit::tooLargeMessage(QString::fromLatin1(c.subject)).toStdString());
            EXPECT_EQ(boxes.last().style, msgbox::vbCritical + msgbox::vbOKOnly);
            EXPECT_EQ(figures(), c.figures);
            EXPECT_EQ(allAmounts(), before);
        }
    }
}

// The calculation buttons refuse as Save does, instead of showing a result cut.
TEST_F(GroomingAmountsTest, SubTotalRefusesAResultItCouldNotStore)
{
    start(Form::Add);
    type({{kBrushBath, "-99999.99"}, {kHotOil, "-99999.99"}});
    boxes.answerDefault();

    editor().cmdSubTotal->click();

    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.last().prompt, kit::tooLargeMessage(QStringLiteral("Sub Total")).toStdString());
    EXPECT_EQ(editor().txtBox[kSubTotal]->text(), QString());
    EXPECT_EQ(focused(), editor().txtBox[kSubTotal]);
}
