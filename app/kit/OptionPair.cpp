/*
 * Unchecks radio buttons, and shows a YES/NO flag on a pair of them; any other flag leaves both
 * unchecked.
 */
#include "OptionPair.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace kit {
namespace {

// An exclusive group refuses to uncheck its checked button, so lift the rule meanwhile.
void uncheck(QRadioButton* option)
{
    if (QButtonGroup* group = option->group()) {
        const bool exclusive = group->exclusive();
        // Exclusivity is set back to its earlier value, so a group that was not exclusive stays
        // that way.
        group->setExclusive(false);
        option->setChecked(false);
        group->setExclusive(exclusive);
    } else {
        const bool exclusive = option->autoExclusive();
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(exclusive);
    }
}

}  // namespace

void clearOptions(std::initializer_list<QRadioButton*> options)
{
    for (QRadioButton* option : options)
        uncheck(option);
}

void showFlag(QRadioButton* yes, QRadioButton* no, const QString& flag)
{
    // The comparison is case-sensitive, so "yes" or an empty flag clears both buttons.
    if (flag == QLatin1String("YES"))
        yes->setChecked(true);
    else if (flag == QLatin1String("NO"))
        no->setChecked(true);
    else
        clearOptions({yes, no});
}

}  // namespace kit
