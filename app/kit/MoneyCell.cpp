/*
 * Formats a Variant's number as money; a non-number, or an amount Money rejects as out of range,
 * gives an empty cell.
 */
#include "MoneyCell.h"

#include "Money.h"

#include <stdexcept>

namespace kit {

QString moneyCell(const ado::Variant& value)
{
    if (!value.isNumber())
        return {};
    try {
        return formatMoney(Money::fromDouble(value.toDouble()));
    } catch (const std::out_of_range&) {
        return {};
    }
}

}  // namespace kit
