/*
 * Turns whatever a Variant holds into the text, number, date or recordset a caller asks for. Each
 * conversion tries the alternatives in turn with std::get_if and ends in an empty or zero result,
 * so none throws for an unexpected kind.
 */
#include "platform/ado/variant.h"

#include "platform/ado/recordset.h"

#include <charconv>
#include <cstdlib>

namespace ado {

bool Variant::isNumber() const
{
    return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<double>(value_);
}

std::string Variant::toString() const
{
    if (const auto* text = std::get_if<std::string>(&value_))
        return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&value_))
        return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value_)) {
        char buffer[64];
        // With no format given, std::to_chars writes the shortest text that reads back as the same
        // double, such as "0.1" or "1e+21".
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *real);
        return std::string(buffer, result.ptr);
    }
    if (const auto* when = std::get_if<DateTime>(&value_))
        return when->toText();
    // Empty, Null and a recordset all give "".
    return {};
}

double Variant::toDouble() const
{
    if (const auto* whole = std::get_if<std::int64_t>(&value_))
        return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value_))
        return *real;
    // With no end pointer, only a leading numeric part is read: "12abc" gives 12 and "abc" gives
    // 0.
    if (const auto* text = std::get_if<std::string>(&value_))
        return std::strtod(text->c_str(), nullptr);
    return 0;
}

std::int64_t Variant::toInt() const
{
    if (const auto* whole = std::get_if<std::int64_t>(&value_))
        return *whole;
    // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (const auto* real = std::get_if<double>(&value_))
        return static_cast<std::int64_t>(*real);
    if (const auto* text = std::get_if<std::string>(&value_))
        return std::strtoll(text->c_str(), nullptr, 10);
    return 0;
}

std::optional<DateTime> Variant::toDateTime() const
{
    if (const auto* when = std::get_if<DateTime>(&value_))
        return *when;
    if (const auto* text = std::get_if<std::string>(&value_))
        return DateTime::fromText(*text);
    return std::nullopt;
}

std::shared_ptr<Recordset> Variant::toRecordset() const
{
    if (const auto* recordset = std::get_if<std::shared_ptr<Recordset>>(&value_))
        return *recordset;
    return nullptr;
}

bool Variant::operator==(const Variant& other) const
{
    // Values must hold the same alternative to be equal, so Variant(1) differs from Variant(1.0);
    // recordsets compare by pointer.
    return value_ == other.value_;
}

}  // namespace ado
