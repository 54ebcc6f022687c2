#pragma once
// What the tests of the business profile windows share: the users windows'
// installation with a real database (UsersTesting.h), the tax help text in its
// text folder, a valid profile to type, and the globals put back afterwards.

#include "app/kit/Hourglass.h"
#include "app/setup/ProfileEditor.h"
#include "tests/app/setup/UsersTesting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace profile_testing {

// What the user types: the thirteen boxes and the rate list's text.
struct Entry {
    std::array<QString, setup::ProfileEditor::kBoxes> boxes;
    QString rate;
};

// A profile that every check passes, in mixed letter case.
inline Entry validEntry()
{
    return {{"Paws Inn", "12 Elm Street", "Unit 3", "Springfield", "il", "62704-ab", "555-0142",
             "Office@Paws.Example", "25", "30", "35", "18", "12.5"},
            " .07"};
}

// Types the entry: a rate that is one of the list's entries is picked from it.
inline void type(setup::ProfileEditor& editor, const Entry& entry)
{
    for (int index = 0; index < setup::ProfileEditor::kBoxes; ++index)
        editor.txtBox[index]->setText(entry.boxes[static_cast<std::size_t>(index)]);
    const int listed = editor.cboBox->findText(entry.rate);
    if (listed >= 0)
        editor.cboBox->setCurrentIndex(listed);
    else
        editor.cboBox->setEditText(entry.rate);
}

class ProfileWindowTest : public users_testing::UsersWindowTest {
protected:
    ProfileWindowTest()
    {
        std::filesystem::create_directories(db.folder() / "text");
        std::filesystem::copy_file(std::filesystem::path(WOOFINCH_INSTALL_ASSETS) / "text" / "tax.html",
                                   db.folder() / "text" / "tax.html");
    }
    ~ProfileWindowTest() override
    {
        strCompany.clear();
        sngTaxRate = 0;
        sngDayCareFee = 0;
        strProcedure.clear();
        kit::showDefaultPointer();
    }

    void addProfile()
    {
        db.execute("INSERT INTO tblConfig (MFID, Company, Add1, Add2, City, State, Zip, OPhone, Email, "
                   "SmallDogFee, MediumDogFee, LargeDogFee, CatFee, DefaultDogFee, DayCareFee, TaxRate) "
                   "VALUES ('MFWF-73', 'Paws Inn', '12 Elm Street', NULL, 'Springfield', 'IL', '62704', "
                   "'555-0142', 'office@paws.example', 25, 30, 35.5, 18, 30, 12.5, 0.07)");
    }
    std::string stored(const std::string& column)
    {
        return db.scalar("SELECT " + column + " FROM tblConfig");
    }
    std::filesystem::path logFile() const { return db.folder() / "error.log"; }
    // The lines of error.log, each without its CR LF.
    std::vector<std::string> logLines() const
    {
        std::ifstream in(logFile(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(text, line))
            lines.push_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line + " (no CR LF)");
        return lines;
    }
};

}  // namespace profile_testing
