#include "platform/backends/web/WebValueText.h"

#include <cstdio>
#include <string_view>

#include "platform/core/NumberText.h"

namespace {
// The text after `prefix`, when `text` starts with it.
std::optional<std::string_view> After(std::string_view text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) return std::nullopt;
    return text.substr(prefix.size());
}

template <typename Number>
std::optional<PrefValue> AsValue(std::optional<Number> number) {
    if (!number) return std::nullopt;
    return PrefValue(*number);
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

// A number is read as every number people may type for the game is: the whole
// rest of the text (nothing before or after it, a NUL neither), in range, finite.
std::optional<PrefValue> WebValueText::Parse(const std::string& text) {
    if (auto digits = After(text, "int:")) return AsValue(ParseInt(*digits));
    if (auto digits = After(text, "float:")) return AsValue(ParseFloat(*digits));
    if (auto rest = After(text, "string:")) return PrefValue(std::string(*rest));
    return std::nullopt;
}
