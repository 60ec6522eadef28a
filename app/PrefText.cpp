/*
 * Moves preference values between the store and text. Assignments are split into key, type and
 * value, checked, and written under the named type; comparison goes the other way and reads the
 * expected text as the type already stored. The JSON dump walks the whole store and repairs
 * strings that are not UTF-8. Problems with an assignment come back as an error text, and the list
 * version prints it.
 */
#include "app/PrefText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <variant>

#include "platform/core/NumberText.h"
#include "platform/prefs/Prefs.h"

namespace {
// The length of the well-formed UTF-8 sequence at `i`, or 0 when the bytes there
// are not one (a stray continuation byte, a cut-off sequence, an overlong form,
// a surrogate or a code point past U+10FFFF).
size_t Utf8Length(const std::string& s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    size_t length;
    unsigned char low = 0x80, high = 0xbf;  // the range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf) length = 2;
    else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // These bounds on the second byte shut out overlong forms (after e0 and f0), surrogates
        // (after ed) and code points past U+10FFFF (after f4).
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else return 0;
    // The size test comes first, so the later bytes are read only when they exist.
    if (i + length > s.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xbf) return 0;
    return length;
}

// JSON text is UTF-8: a byte that is no part of a UTF-8 character is written
// as U+FFFD, the replacement character, so the dump always parses.
std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const size_t length = Utf8Length(s, i);
            out += length == 0 ? std::string("\\ufffd") : s.substr(i, length);
            i += length == 0 ? 1 : length;
            continue;
        }
        ++i;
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
    // Nine significant digits are enough to read the same float back; 0.1f shows as 0.100000001.
    std::ostringstream s;
    s.precision(9);
    s << f;
    return s.str();
}
}  // namespace

bool WritePrefText(const std::string& key, const std::string& type, const std::string& value, std::string& error) {
    if (type == "int") {
        std::optional<int> v = ParseInt(value);
        // The comma expression sets the error and returns false, before anything is stored.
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
    // The colon is searched for after the first '=', so a key may hold a colon and a value may
    // hold both signs: "a:b=string:x:y=z" gives key "a:b", type "string" and value "x:y=z". An
    // empty key is refused.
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
    // The stored type decides how `expected` is read; text that does not parse as that type is no
    // match.
    if (const int* i = std::get_if<int>(&v)) {
        shown = std::to_string(*i);
        std::optional<int> e = ParseInt(expected);
        return e && *e == *i;
    }
    if (const float* f = std::get_if<float>(&v)) {
        shown = FloatText(*f);
        std::optional<float> e = ParseFloat(expected);
        // The tolerance grows with the stored value but does not shrink below 0.0001: for 250 it
        // is 0.025, for 0.5 it is 0.0001.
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
        // JSON has no infinity or NaN, so such a float is written as null further down.
        if (const int* i = std::get_if<int>(&value)) out += std::to_string(*i);
        else if (const float* f = std::get_if<float>(&value)) out += std::isfinite(*f) ? FloatText(*f) : "null";
        else out += JsonString(std::get<std::string>(value));
    }
    return out + "}\n";
}

bool WritePrefAssignments(const std::vector<std::string>& assignments) {
    std::string error;
    for (const std::string& a : assignments) {
        // Assignments before the bad one stay written.
        if (!WritePrefAssignment(a, error)) {
            std::cerr << "bistro: " << error << std::endl;
            return false;
        }
    }
    return true;
}
