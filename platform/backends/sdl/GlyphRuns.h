#pragma once
// Splits a string into runs for the two fonts: colour emoji from Noto Color Emoji,
// everything else from DejaVu Sans. Marks that only modify the character before
// them (zero-width joiner, variation selectors, skin tones, keycaps) stay in that
// character's run, so "👨‍🍳" or "☕️" reach the emoji font whole and it can shape them.
#include <functional>
#include <string>
#include <vector>

struct TextRun {
    std::string text;
    bool emoji = false;
    bool operator==(const TextRun&) const = default;
};

class GlyphRuns {
public:
    using Provides = std::function<bool(char32_t)>;

    struct Codepoint {
        char32_t value;
        size_t begin, end;  // its bytes in the string
    };

    // Decodes UTF-8; a malformed byte reads as U+FFFD and decoding goes on.
    static std::vector<Codepoint> Decode(const std::string& s) {
        std::vector<Codepoint> out;
        size_t i = 0;
        while (i < s.size()) {
            const auto b = static_cast<unsigned char>(s[i]);
            int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
            char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
            bool ok = len > 0 && i + len <= s.size();
            for (int k = 1; ok && k < len; ++k) {
                const auto c = static_cast<unsigned char>(s[i + k]);
                ok = (c >> 6) == 0x2;
                cp = (cp << 6) | (c & 0x3F);
            }
            if (!ok) {
                out.push_back({0xFFFD, i, i + 1});
                ++i;
                continue;
            }
            out.push_back({cp, i, i + len});
            i += len;
        }
        return out;
    }

    static bool IsModifier(char32_t cp) {
        return cp == 0x200D || cp == 0xFE0E || cp == 0xFE0F || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
               (cp >= 0xE0020 && cp <= 0xE007F);
    }

    // Whether `cp` (followed by `next`, 0 at the end) is drawn from the emoji font.
    // ASCII only as the base of a keycap ("1️⃣"): the emoji font maps digits and '#'
    // for those alone. Symbols both fonts know go to the emoji font where emoji
    // usually live, or when the text asks for emoji presentation with U+FE0F.
    static bool PrefersEmoji(char32_t cp, char32_t next, bool emojiHas, bool textHas) {
        if (!emojiHas || next == 0xFE0E) return false;
        if (cp < 0x80) return next == 0xFE0F || next == 0x20E3;
        bool emojiBlock = cp >= 0x1F000 || (cp >= 0x2300 && cp <= 0x23FF) || (cp >= 0x2600 && cp <= 0x27BF) ||
                          (cp >= 0x2B00 && cp <= 0x2BFF);
        return emojiBlock || next == 0xFE0F || !textHas;
    }

    // How many characters `text` draws as: modifiers and whatever a joiner joins
    // belong to the character before them.
    static size_t Clusters(const std::string& text) {
        const std::vector<Codepoint> cps = Decode(text);
        size_t clusters = 0;
        for (size_t i = 0; i < cps.size(); ++i) {
            const bool joined = i > 0 && cps[i - 1].value == 0x200D;
            if (i == 0 || !(IsModifier(cps[i].value) || joined)) ++clusters;
        }
        return clusters;
    }

    static std::vector<TextRun> Split(const std::string& text, const Provides& emojiHas, const Provides& textHas) {
        std::vector<TextRun> runs;
        const std::vector<Codepoint> cps = Decode(text);
        for (size_t i = 0; i < cps.size(); ++i) {
            const std::string bytes = text.substr(cps[i].begin, cps[i].end - cps[i].begin);
            bool joined = i > 0 && cps[i - 1].value == 0x200D;
            if (!runs.empty() && (IsModifier(cps[i].value) || joined)) {
                runs.back().text += bytes;
                continue;
            }
            char32_t next = i + 1 < cps.size() ? cps[i + 1].value : 0;
            bool emoji = PrefersEmoji(cps[i].value, next, emojiHas(cps[i].value), textHas(cps[i].value));
            if (runs.empty() || runs.back().emoji != emoji) runs.push_back({"", emoji});
            runs.back().text += bytes;
        }
        return runs;
    }
};
