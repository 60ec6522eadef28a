#pragma once
// Numbers in log lines read the way players and testers expect: the shortest
// text that gives the float back ("30", "2.1666646", "0.4"), no trailing zeros.
#include <charconv>
#include <string>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
// libc++ before 17 (the web build's) writes no floats with to_chars: the same
// text from printf, with the fewest digits that read back as the float, fixed or
// with an exponent, whichever is shorter (fixed on a tie), as to_chars chooses.
#include <cmath>
#include <cstdio>
#include <cstdlib>

inline std::string FloatText(float value) {
    char buffer[64];
    if (!std::isfinite(value)) {
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
        return buffer;
    }
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
    const std::string scientific = buffer;
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    const std::string fixed = buffer;
    return fixed.size() <= scientific.size() ? fixed : scientific;
}
#else
inline std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
#endif
