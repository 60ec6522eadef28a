#pragma once
// How one preference value is written in the browser's localStorage: its type and
// then its value, "int:42", "float:0.5" or "string:FREEPLAY" (the spelling of
// --set-pref), under the key "bistro-rush/<key>".
#include <optional>
#include <string>

#include "platform/prefs/PrefStore.h"

class WebValueText {
public:
    static constexpr const char* kKeyPrefix = "bistro-rush/";

    static std::string Format(const PrefValue& value);
    // Nothing when `text` is not a value this store writes (hand-edited, cut
    // short): a number must be the whole rest of the text, as ParseInt and
    // ParseFloat read it.
    static std::optional<PrefValue> Parse(const std::string& text);
};
