#pragma once
// Pass codes: what tblUsers.Passcode and the master-password setting hold.
//
// A pass code is made from a password in lower case with every blank taken out,
// as PBKDF2-HMAC-SHA256 with a salt of its own from the system's random source,
// written "pbkdf2_sha256$<rounds>$<salt, 32 hex>$<digest, 64 hex>": no blanks and
// no apostrophes, so AddUser stores it exactly as given. Users stored before pass
// codes were digests hold the lower-cased password itself (the plain form).
// Every comparison here is exact and takes the same time wherever texts differ.

#include <QString>

#include <string>

namespace setup {

// The longest password the login window's box takes.
inline constexpr int kLongestPassword = 10;

// The pass code of a password (lower-cased and without blanks first); empty when
// the system's random source gives no salt.
QString makePassCode(const QString& password);

// Whether an entry, already in lower case, opens a stored pass code: a digest of
// the entry with the code's salt equal to its digest, or for the plain form the
// entry equal to the code in lower case. An empty text, one with a blank, or a
// damaged digest is neither form and opens nothing.
bool passCodeAccepts(const QString& storedPassCode, const QString& entry);

// Whether a stored pass code is in the digest form (well formed or not); a
// code in the plain form is stored as a digest after its user's next login.
bool inDigestForm(const QString& storedPassCode);

// Whether an entry, already in lower case, is the master password. The setting
// holds a pass code in digest form; an empty setting means there is none, and a
// setting in any other form opens nothing.
bool masterPasswordAccepts(const std::string& setting, const QString& entry);

// Exact comparison in time independent of where the texts differ.
bool sameText(const QString& first, const QString& second);

}  // namespace setup
