/*
 * Installs the keyboard rules first, then the scroll rules.
 */
#include "WindowRules.h"

#include "KeyboardRules.h"
#include "ScrollRules.h"

namespace kit {

void installWindowRules()
{
    installKeyboardRules();
    installScrollRules();
}

}  // namespace kit
