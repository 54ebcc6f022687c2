// What a fee box shows once Sub Total has counted it, in the locale the
// program runs in: the cents it counts at, which the sub total adds and Save
// stores. The same cases run under C.UTF-8 and under de_DE.UTF-8, where a
// point groups thousands.

#include "app/grooming/GroomingEditor.h"
#include "app/kit/Money.h"
#include "tests/app/grooming/GroomingTesting.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <string>

using grooming_testing::Form;
using grooming_testing::GroomingFormsTest;
using grooming_testing::kBrushBath;
using grooming_testing::kHotOil;
using grooming_testing::kSubTotal;

TEST_F(GroomingFormsTest, EachFeeBoxShowsTheCentsItCountsAndSaveStoresThem)
{
    struct Case {
        const char* language;  // the locale's language the case is read in
        const char* typed;     // into Brush / Bath, beside Hot Oil 5
        const char* shown;     // Brush / Bath after Sub Total
        const char* subTotal;
        const char* storedFee;  // BrushBath as the database holds it; null when Save refuses the text
        const char* storedSubTotal;
    };
    const Case cases[] = {
        {"C", "0.005", "0.01", "5.01", "0.01", "5.01"},
        {"C", "12.345", "12.35", "17.35", "12.35", "17.35"},
        {"C", "-0.005", "-0.01", "4.99", "-0.01", "4.99"},
        {"C", "1.500", "1.50", "6.50", "1.5", "6.5"},
        {"C", "abc", "abc", "5.00", nullptr, nullptr},
        {"de", "0,005", "0,01", "5,01", "0.01", "5.01"},
        {"de", "12,345", "12,35", "17,35", "12.35", "17.35"},
        {"de", "-0,005", "-0,01", "4,99", "-0.01", "4.99"},
        {"de", "1.500", "1500,00", "1505,00", "1500", "1505"},
        {"de", "0.005", "5,00", "10,00", "5", "10"},
        {"de", "abc", "abc", "5,00", nullptr, nullptr},
    };
    const QString language = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    ASSERT_TRUE(language == QLatin1String("C") || language == QLatin1String("de")) << language.toStdString();
    const QString five = kit::formatMoney(kit::Money(50'000));
    const QString zero = kit::formatMoney(kit::Money());
    for (const Form form : {Form::Add, Form::Update}) {
        for (const Case& c : cases) {
            if (language != QLatin1String(c.language))
                continue;
            SCOPED_TRACE(std::string(form == Form::Add ? "add " : "update ") + c.typed);
            start(form);
            grooming::GroomingEditor& e = editor();
            e.txtBox[kBrushBath]->setText(QString::fromLatin1(c.typed));
            const std::string before = stored("G-9", "BrushBath");

            e.cmdSubTotal->click();

            // The update window copies the stored zeros of the other fees.
            const QString other = form == Form::Add ? QString() : zero;
            for (int i = grooming::kFirstFee; i <= grooming::kLastFee; ++i) {
                const QString expected = i == kBrushBath ? QString::fromLatin1(c.shown) : i == kHotOil ? five : other;
                EXPECT_EQ(e.txtBox[i]->text().toStdString(), expected.toStdString()) << i;
            }
            EXPECT_EQ(e.txtBox[kSubTotal]->text().toStdString(), c.subTotal);

            boxes.clear();
            if (c.storedFee)
                boxes.answer(msgbox::vbNo).answer(msgbox::vbNo);  // no other; no sheet
            else
                boxes.answerDefault();
            save();

            if (!c.storedFee) {
                ASSERT_EQ(boxes.shown().size(), 1U);
                EXPECT_EQ(boxes.last().prompt,
                          "One or more of the Fees & Other Charges fields contain a non-numeric character! ");
                EXPECT_EQ(database.count("tblGrooming"), 1);
                EXPECT_EQ(stored("G-9", "BrushBath"), before);
                continue;
            }
            ASSERT_EQ(boxes.shown().size(), 2U) << boxes.last().prompt;
            const std::string key = savedKey(form);
            EXPECT_EQ(stored(key, "BrushBath"), c.storedFee);
            EXPECT_EQ(stored(key, "Oil"), "5");
            EXPECT_EQ(stored(key, "SubTotal"), c.storedSubTotal);
        }
    }
}
