#include "tests/screenshots/DumpedLabels.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>

#include "platform/core/NumberText.h"

namespace dumped_labels {

namespace {
float Number(const std::string& text) { return ParseFloat(text).value_or(NAN); }

// A JSON string's contents with the escapes the dump writes undone.
std::string Unescaped(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char c = s[++i];
            out += c == 'n' ? '\n' : c;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The widest a line of text runs, per character, as a share of its line height
// (the game's font is about 0.55 wide; digits and capitals run a little wider).
constexpr float kWidthPerCharacter = 0.62f;
}  // namespace

int Characters(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

std::vector<DumpedLabel> Read(const std::string& dumpFile) {
    static const std::regex entry(
        "\"path\":\"((?:[^\"\\\\]|\\\\.)*)\".*\"active\":(true|false).*\"text\":\"((?:[^\"\\\\]|\\\\.)*)\","
        "\"label\":\\{\"color\":\\[([^,]+),([^,]+),([^,]+),([^\\]]+)\\],\"enabled\":(true|false),"
        "\"screenBox\":\\[([^,]+),([^,]+),([^,]+),([^\\]]+)\\],\"lineHeight\":([^,]+),\"ui\":(true|false)");
    std::vector<DumpedLabel> out;
    std::ifstream in(dumpFile);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, entry)) continue;
        DumpedLabel l;
        l.path = Unescaped(m[1]);
        l.text = Unescaped(m[3]);
        l.shown = m[2] == "true" && m[8] == "true";
        for (int c = 0; c < 3; ++c)
            l.colour[c] = static_cast<uint8_t>(std::lround(std::clamp(Number(m[4 + c]), 0.0f, 1.0f) * 255));
        l.alpha = Number(m[7]);
        for (int k = 0; k < 4; ++k) l.box[k] = Number(m[9 + k]);
        l.lineHeight = Number(m[13]);
        l.ui = m[14] == "true";
        out.push_back(l);
    }
    return out;
}

picture_measures::Box InkBox(const DumpedLabel& l) {
    if (l.ui)
        return {static_cast<int>(l.box[0]), static_cast<int>(l.box[1]), static_cast<int>(std::ceil(l.box[0] + l.box[2])),
                static_cast<int>(std::ceil(l.box[1] + l.box[3]))};
    // A world label's anchor is the middle of its line; it can be left, right or
    // centre aligned, so the line may run either way from it.
    int lines = 1, longest = 0, current = 0;
    for (const char c : l.text + "\n") {
        if (c == '\n') {
            longest = std::max(longest, current);
            current = 0;
            lines += 1;
        } else {
            current += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }
    }
    lines -= 1;
    const float run = longest * kWidthPerCharacter * l.lineHeight;
    const float cy = l.box[1] + l.box[3] / 2, half = l.lineHeight * (lines / 2.0f + 0.2f);
    return {static_cast<int>(l.box[0] - run), static_cast<int>(cy - half), static_cast<int>(l.box[0] + run),
            static_cast<int>(cy + half)};
}

}  // namespace dumped_labels
