#pragma once
// Numbers in log lines read the way players and testers expect: the shortest
// text that gives the float back ("30", "2.1666646", "0.4"), no trailing zeros.
#include <charconv>
#include <string>

inline std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
