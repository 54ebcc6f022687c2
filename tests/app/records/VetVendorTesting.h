#pragma once
// What the veterinarian and vendor window tests share: stored rows, the box
// styles they show and a check of the last box.

#include "tests/app/kit/WindowTesting.h"

#include <string>

namespace records_testing {

inline constexpr unsigned kCritical = msgbox::vbCritical + msgbox::vbOKOnly;
inline constexpr unsigned kExclamation = msgbox::vbExclamation + msgbox::vbOKOnly;
inline constexpr unsigned kQuestion = msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2;
inline constexpr const char* kTitle = "Woofinch";

// A stored veterinarian; every field has a value unless a test says otherwise.
struct StoredVet {
    std::string key;
    std::string name = "Dr Ames";
    std::string clinic = "Ames Clinic";
    std::string add1 = "1 Elm St";
    std::string add2 = "Suite 2";
    std::string city = "Springfield";
    std::string state = "IL";
    std::string zip = "62701";
    std::string office = "555-0101";
    std::string other = "555-0102";
    std::string email = "ames@vet.com";
    std::string notes = "Open late";
};

// A stored vendor, likewise.
struct StoredVendor {
    std::string key;
    std::string name = "Kibble Co";
    std::string add1 = "5 Mill Rd";
    std::string add2 = "Unit 4";
    std::string city = "Leeds";
    std::string state = "WY";
    std::string zip = "LS1 4AB";
    std::string country = "UK";
    std::string phone1 = "0113 111";
    std::string phone2 = "0113 222";
    std::string fax = "0113 333";
    std::string email = "sales@kibble.co";
    std::string web = "www.kibble.co";
    std::string contact = "Ann Lee";
    std::string notes = "Delivers Mondays";
};

class RecordWindowTest : public window_testing::WindowTest {
protected:
    void insertVet(const StoredVet& vet);
    void insertVendor(const StoredVendor& vendor);
    // A stored column of a row, as text.
    std::string stored(const std::string& table, const std::string& keyColumn, const std::string& key,
                       const std::string& column);

    // The last box shown was prompt with style and title.
    void expectLastBox(const std::string& prompt, unsigned style, const std::string& title = kTitle);
};

}  // namespace records_testing
