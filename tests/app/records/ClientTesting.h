#pragma once
// What the client window tests share: the windows in an MDI area over a fresh
// database that holds two veterinarians, stored clients and the words of the
// datasheet's preview.

#include "tests/app/kit/WindowTesting.h"

#include <string>

namespace client_testing {

// A stored client; every field has a value unless a test says otherwise.
struct StoredClient {
    std::string key;
    std::string last = "Smith";
    std::string first = "Anna";
    std::string add1 = "1 Elm Street";
    std::string add2 = "Flat 2";
    std::string city = "Springfield";
    std::string state = "MS";
    std::string zip = "AB1 2CD";
    std::string homePhone = "555-0101";
    std::string otherPhone = "555-0102";
    std::string email = "anna@example.com";
    std::string notes = "Prefers mornings";
    std::string dayCare = "NO";
    std::string vet = "Dr Ames";
};

class ClientWindowTest : public window_testing::WindowTest {
protected:
    void SetUp() override;

    void insertClient(const StoredClient& client);
    // A stored column of a client, as text.
    std::string stored(const std::string& key, const std::string& column);
    std::string errorLog() const;

    // The words of the datasheet's preview; empty when none shows. previews:
    // how many previews show.
    QString datasheetWords(int* previews = nullptr);
};

}  // namespace client_testing
