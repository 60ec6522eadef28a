#include "platform/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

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
}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(WithoutPlus(text)); }

std::optional<uint32_t> ParseUnsigned(std::string_view text) { return ParseWhole<uint32_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    std::optional<float> value = ParseWhole<float>(WithoutPlus(text), std::chars_format::general);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}
