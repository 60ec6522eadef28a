#pragma once
// A JSON value built without the JSON library, so code outside the engine can
// hand the scene dump a section of its own: a number, a flag, a text, an empty
// value, a list, or fields in the order they were set.
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class DumpValue {
public:
    DumpValue() = default;  // empty: JSON null
    DumpValue(bool flag) : value_(flag) {}
    DumpValue(int number) : value_(static_cast<double>(number)) {}
    DumpValue(float number) : value_(static_cast<double>(number)) {}
    DumpValue(double number) : value_(number) {}
    DumpValue(std::string text) : value_(std::move(text)) {}
    DumpValue(const char* text) : value_(std::string(text)) {}

    static DumpValue List();
    static DumpValue Fields();

    // Appends to a list (an empty value becomes one).
    DumpValue& Add(DumpValue item);
    // Sets a field (an empty value becomes fields); setting a key again replaces its value.
    DumpValue& Set(const std::string& key, DumpValue item);

    // The value as one line of JSON. Fractions are rounded to 4 places, like the
    // dump's positions; bytes of a text that are no UTF-8 come out as U+FFFD.
    std::string Text() const;

    using Items = std::vector<DumpValue>;
    using Keyed = std::vector<std::pair<std::string, DumpValue>>;
    using Value = std::variant<std::monostate, bool, double, std::string, Items, Keyed>;
    const Value& value() const { return value_; }

private:
    Value value_;
};
