#include "app/PrefText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <variant>

#include "platform/core/NumberText.h"
#include "platform/prefs/Prefs.h"

namespace {
std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string FloatText(float f) {
    std::ostringstream s;
    s.precision(9);
    s << f;
    return s.str();
}
}  // namespace

bool WritePrefText(const std::string& key, const std::string& type, const std::string& value, std::string& error) {
    if (type == "int") {
        std::optional<int> v = ParseInt(value);
        if (!v) return error = "\"" + value + "\" is not an int", false;
        Prefs::SetInt(key, *v);
    } else if (type == "float") {
        std::optional<float> v = ParseFloat(value);
        if (!v) return error = "\"" + value + "\" is not a float", false;
        Prefs::SetFloat(key, *v);
    } else if (type == "string") {
        Prefs::SetString(key, value);
    } else {
        error = "preference type must be int, float or string, got \"" + type + "\"";
        return false;
    }
    return true;
}

bool WritePrefAssignment(const std::string& assignment, std::string& error) {
    size_t eq = assignment.find('=');
    size_t colon = eq == std::string::npos ? std::string::npos : assignment.find(':', eq);
    if (eq == std::string::npos || colon == std::string::npos || eq == 0) {
        error = "--set-pref takes KEY=TYPE:VALUE, got \"" + assignment + "\"";
        return false;
    }
    return WritePrefText(assignment.substr(0, eq), assignment.substr(eq + 1, colon - eq - 1),
                         assignment.substr(colon + 1), error);
}

bool PrefMatches(const std::string& key, const std::string& expected, std::string& shown) {
    auto all = Prefs::Store().All();
    auto it = all.find(key);
    if (it == all.end()) {
        shown = "nothing (the key is absent)";
        return false;
    }
    const PrefValue& v = it->second;
    if (const int* i = std::get_if<int>(&v)) {
        shown = std::to_string(*i);
        std::optional<int> e = ParseInt(expected);
        return e && *e == *i;
    }
    if (const float* f = std::get_if<float>(&v)) {
        shown = FloatText(*f);
        std::optional<float> e = ParseFloat(expected);
        return e && std::fabs(*e - *f) <= 1e-4f * std::max(1.0f, std::fabs(*f));
    }
    shown = "\"" + std::get<std::string>(v) + "\"";
    return std::get<std::string>(v) == expected;
}

std::string PrefsAsJson() {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : Prefs::Store().All()) {
        if (!first) out += ", ";
        first = false;
        out += JsonString(key) + ": ";
        if (const int* i = std::get_if<int>(&value)) out += std::to_string(*i);
        else if (const float* f = std::get_if<float>(&value)) out += std::isfinite(*f) ? FloatText(*f) : "null";
        else out += JsonString(std::get<std::string>(value));
    }
    return out + "}\n";
}
