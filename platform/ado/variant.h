#pragma once
// A field value or a result as the data layer hands it over: Empty (nothing
// assigned), Null, text, whole number, real number, date/time, or a recordset.

#include "platform/ado/datetime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace ado {

class Recordset;

struct Null {
    bool operator==(const Null&) const = default;
};

class Variant {
public:
    Variant() = default;
    Variant(Null) : value_(Null{}) {}
    Variant(std::string text) : value_(std::move(text)) {}
    Variant(const char* text) : value_(std::string(text)) {}
    Variant(int number) : value_(std::int64_t{number}) {}
    Variant(std::int64_t number) : value_(number) {}
    Variant(double number) : value_(number) {}
    Variant(const DateTime& when) : value_(when) {}
    Variant(std::shared_ptr<Recordset> recordset) : value_(std::move(recordset)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isNull() const { return std::holds_alternative<Null>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isNumber() const;
    bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    bool isDateTime() const { return std::holds_alternative<DateTime>(value_); }
    bool isRecordset() const { return std::holds_alternative<std::shared_ptr<Recordset>>(value_); }

    // Text as a report or list shows it: Null and Empty give "", numbers their
    // shortest decimal text, dates their stored text.
    std::string toString() const;
    // Numbers as they are, numeric text parsed, anything else 0.
    double toDouble() const;
    std::int64_t toInt() const;
    // A date/time, or stored date text parsed; nothing otherwise.
    std::optional<DateTime> toDateTime() const;
    std::shared_ptr<Recordset> toRecordset() const;

    bool operator==(const Variant& other) const;

private:
    std::variant<std::monostate, Null, std::string, std::int64_t, double, DateTime,
                 std::shared_ptr<Recordset>>
        value_;
};

}  // namespace ado
