/*
 * Converts a preference value to typed text and back. Format writes the prefix of the type held;
 * Parse picks a reader by that prefix and returns nothing for an unknown one. The number readers
 * refuse text with anything left over after the number.
 */
#include "platform/backends/web/WebValueText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {
bool TakePrefix(const std::string& text, const char* prefix, std::string& rest) {
    const std::string p(prefix);
    if (text.compare(0, p.size(), p) != 0) return false;
    rest = text.substr(p.size());
    return true;
}

std::optional<PrefValue> ParseInt(const std::string& digits) {
    if (digits.empty()) return std::nullopt;
    // strtoll reports overflow through errno, so it is cleared first. "42x" stops at the x and is
    // refused; 3000000000 parses as long long but fails the int range test.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(digits.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return PrefValue(static_cast<int>(v));
}

std::optional<PrefValue> ParseFloat(const std::string& digits) {
    if (digits.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(digits.c_str(), &end);
    // strtof accepts "inf" and "nan" without an error, hence the separate finite test.
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return PrefValue(v);
}
}  // namespace

std::string WebValueText::Format(const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return "int:" + std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(*f));  // reads back as the same float
        return std::string("float:") + buf;
    }
    return "string:" + std::get<std::string>(value);
}

std::optional<PrefValue> WebValueText::Parse(const std::string& text) {
    std::string rest;
    if (TakePrefix(text, "int:", rest)) return ParseInt(rest);
    if (TakePrefix(text, "float:", rest)) return ParseFloat(rest);
    // The rest is kept as it stands: "string:int:5" gives the string "int:5", and "string:" alone
    // an empty one.
    if (TakePrefix(text, "string:", rest)) return PrefValue(rest);
    return std::nullopt;
}
