#pragma once
// The save that the two business profile windows share, from the trimming of
// the boxes to the library's answer. The window shows its own success box and
// then hides or closes; every failure is reported here.

#include "library/Woofinch.h"

namespace setup {

class ProfileEditor;

// Where a window stores the profile, and the label of its error-log block.
struct ProfileStore {
    bool (kennel::Woofinch::*member)(kennel::TextArray&, kennel::SingleArray&, float);
    const char* logLabel;
};

// Trims the boxes, validates them, builds the record and hands it to the
// library. True when the profile is stored; only then do strCompany,
// sngTaxRate and sngDayCareFee take the stored values.
//
// Failures, each reported with the window left as it is: a validation fault
// (its message); a rate or fee that is no number ("No tax rate was selected
// ...", the focus on the rate list, nothing logged); the library's False (its
// own box, then "Configuration was NOT Saved!  ", the rate label showing the
// rate entered as plain number text); any other error (a block in error.log
// under the window's label and the program's error box naming the window and
// the procedure "cmdSave").
bool saveProfile(ProfileEditor& editor, const ProfileStore& store);

}  // namespace setup
