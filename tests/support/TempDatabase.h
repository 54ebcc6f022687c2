#pragma once
// A temporary installation folder holding a delivered database file
// "kennel/kennel_db.wfd", removed when the fixture goes.

#include "platform/ado/connection.h"

#include <filesystem>
#include <string>

namespace testing_support {

inline constexpr const char* kTestPassword = "qx5283";

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class TempDatabase {
public:
    // An installation folder with an empty delivered database.
    TempDatabase();

    const std::filesystem::path& folder() const { return folder_.path(); }
    std::filesystem::path file() const { return folder() / "kennel" / "kennel_db.wfd"; }

    // Runs one statement on its own connection (fixture rows, assertions).
    ado::RecordsetPtr execute(const std::string& sql, const ado::Parameters& parameters = {});
    // The first column of the first row of a query, as text ("" when no row).
    std::string scalar(const std::string& sql, const ado::Parameters& parameters = {});
    long count(const std::string& table);
    // Overwrites part of the first page of a table or index in the file, as a
    // disk fault would: the file still opens, reading that page fails.
    void damagePageOf(const std::string& name);

private:
    TempFolder folder_;
};

}  // namespace testing_support
