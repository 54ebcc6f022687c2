#pragma once
// What start-up reads of the database before anything else, and what it tells
// the user when the file cannot be read: the remedy that fits the cause.

#include "library/schema.h"
#include "platform/ado/error.h"

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace startup {

// The backup copy of the database below an installation folder.
std::filesystem::path backupFile(const std::filesystem::path& folder);

// Derives the database's key on a thread of its own, for the process's key
// cache: the derivation takes tens of milliseconds, which pass while the
// application starts instead of in the check. Keep the thread until the
// program ends; it is joined then.
std::jthread deriveKeyAhead(const std::filesystem::path& folder);

// Opens the database with its password and reads only what tells a readable
// kennel database from anything else: its schema and the business profile's
// table. Then makes each index that a file made before it lacks. Returns the
// indexes left out; throws AdoError when the file cannot be read.
std::vector<kennel::schema::LeftOutIndex> checkDatabase(const std::filesystem::path& folder);

// The error.log text for indexes left out: each with its table and the keys
// that rows share.
std::string describeLeftOut(const std::vector<kennel::schema::LeftOutIndex>& leftOut);

// Why the database cannot be read and what to do about it.
struct Diagnosis {
    std::string cause;
    std::string remedy;
};

// Tells the causes apart: a password setting that does not open a sound file
// (named, and the file is not to be replaced); a damaged, empty or foreign
// file (the backup advised only when it opens with the password and passes the
// full check, else that there is no good copy); something other than a file in
// its place; and what else the data layer names. Never shows a password.
Diagnosis diagnose(const std::filesystem::path& folder, const ado::AdoError& error);

}  // namespace startup
