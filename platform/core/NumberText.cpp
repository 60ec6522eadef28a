#include "platform/core/NumberText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

// libc++ before 17 (the web build's) reads no floating-point numbers with from_chars.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
#define BISTRO_FLOATS_BY_STRTOF 1
#endif

namespace {
// from_chars takes a minus but no plus; a plus may stand before the digits
// alone, never before another sign.
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <typename Number, typename... Format>
std::optional<Number> ParseWhole(std::string_view text, Format... format) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, format...);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

#ifdef BISTRO_FLOATS_BY_STRTOF
// What from_chars in general format takes: an optional minus, digits with at most
// one point (at least one digit), then an optional exponent with its own digits.
bool LooksDecimal(std::string_view text) {
    size_t i = 0, digits = 0;
    auto digitsFrom = [&text](size_t& at) {
        size_t n = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at, ++n;
        return n;
    };
    if (i < text.size() && text[i] == '-') ++i;
    digits += digitsFrom(i);
    if (i < text.size() && text[i] == '.') digits += digitsFrom(++i);
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digitsFrom(i) == 0) return false;
    }
    return i == text.size();
}

template <>
std::optional<float> ParseWhole<float>(std::string_view text, std::chars_format) {
    if (!LooksDecimal(text)) return std::nullopt;
    const std::string copy(text);
    errno = 0;
    const float value = std::strtof(copy.c_str(), nullptr);  // the web build has only the "C" locale
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;
    return value;
}
#endif
}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(WithoutPlus(text)); }

std::optional<uint32_t> ParseUnsigned(std::string_view text) { return ParseWhole<uint32_t>(text); }

std::optional<uint64_t> ParseUnsigned64(std::string_view text) { return ParseWhole<uint64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    std::optional<float> value = ParseWhole<float>(WithoutPlus(text), std::chars_format::general);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}
