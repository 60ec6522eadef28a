#pragma once
// Numbers in log lines read the way players and testers expect: the shortest
// text that gives the float back ("30", "2.1666646", "0.4"), no trailing zeros.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/core/NumberText.h"

// The same text from printf, for libc++ before 17 (the web build's), which
// writes no floats with to_chars: the fewest digits that read back as the float,
// fixed or with an exponent, whichever is shorter (fixed on a tie), as to_chars
// chooses.
inline std::string PrintfFloatText(float value) {
    char buffer[64];
    if (!std::isfinite(value)) {
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
        return buffer;
    }
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
        if (ParseFloat(buffer) == std::optional<float>(value)) break;
    }
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
    const std::string scientific = buffer;
    const int exponent = ParseInt(std::string_view(scientific).substr(scientific.find('e') + 1)).value_or(0);
    const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    const std::string fixed = buffer;
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
inline std::string FloatText(float value) { return PrintfFloatText(value); }
#else
inline std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
#endif
