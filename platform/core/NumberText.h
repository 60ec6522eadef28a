#pragma once
// Numbers written as text by people: command-line options, automation scripts,
// preference values, button handler names, animation keyframes and environment
// variables. One reading for all of them: the same in every locale, the whole
// text is the number (no spaces, nothing after it), and a value out of range or
// not finite is no number at all.
#include <cstdint>
#include <optional>
#include <string_view>

// An optional sign (+ or -), then decimal digits, within the range of int.
std::optional<int> ParseInt(std::string_view text);
// Decimal digits only, no sign, within the range of uint32_t.
std::optional<uint32_t> ParseUnsigned(std::string_view text);
// The same within the range of uint64_t: counts too large for 32 bits, such as
// nanoseconds since 1970 or clock ticks since boot.
std::optional<uint64_t> ParseUnsigned64(std::string_view text);
// An optional sign, then a decimal number with an optional exponent ("0.25",
// ".5", "3", "1e3"); finite and within the range of float. "inf", "nan" and hex
// floats are refused.
std::optional<float> ParseFloat(std::string_view text);
