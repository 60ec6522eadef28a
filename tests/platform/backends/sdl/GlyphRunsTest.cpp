#include "platform/backends/sdl/GlyphRuns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the two real fonts provide, near enough for these strings: the emoji font
// has emoji, keycap bases and the joiner; the text font has Latin, symbols and
// some older emoji-like characters in black and white.
bool EmojiHas(char32_t cp) {
    return cp >= 0x1F000 || cp == 0x2615 || cp == 0x2764 || cp == 0x200D || cp == '#' || (cp >= '0' && cp <= '9') ||
           cp == ' ';
}
bool TextHas(char32_t cp) { return cp < 0x2B50; }

TEST(GlyphRunsTest, SplitsTextBetweenTheFonts) {
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    const std::vector<Case> cases = {
        {"Goal 900", {{"Goal 900", false}}},
        {"🍔", {{"🍔", true}}},
        {"Coins 🪙 12", {{"Coins ", false}, {"🪙", true}, {" 12", false}}},
        // A joined sequence and a skin tone stay one run, so the font can shape them.
        {"\U0001F468\u200D\U0001F373!", {{"\U0001F468\u200D\U0001F373", true}, {"!", false}}},
        {"\U0001F9D1\U0001F3FD", {{"\U0001F9D1\U0001F3FD", true}}},
        // Both fonts have the cup: it lives among emoji, so the colour one wins.
        {"☕", {{"☕", true}}},
        // Asking for text presentation keeps it in the text font.
        {"\u2615\uFE0E", {{"\u2615\uFE0E", false}}},
        // The emoji font lacks the star: text font.
        {"★ 3", {{"★ 3", false}}},
        // A keycap starts with ASCII but is an emoji.
        {"1\uFE0F\u20E3 left", {{"1\uFE0F\u20E3", true}, {" left", false}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(GlyphRuns::Split(c.text, EmojiHas, TextHas), c.runs) << c.text;
}

TEST(GlyphRunsTest, CountsTheCharactersAStringDrawsAs) {
    struct Case {
        std::string text;
        size_t clusters;
    };
    const std::vector<Case> cases = {
        {"", 0},
        {"🍔", 1},
        {"🛎️", 1},      // with its emoji presentation selector
        {"👨‍🍳", 1},  // a joined sequence
        {"🧑🏽", 1},     // a skin tone
        {"1️⃣", 1},      // a keycap
        {"🍞🥩", 2},
        {"👨‍🍳🍔", 2},
        {"️", 1},  // a lone modifier still draws as something
        {"ab", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(GlyphRuns::Clusters(c.text), c.clusters) << c.text;
}

TEST(GlyphRunsTest, DecodesUtf8AndSurvivesBrokenBytes) {
    auto values = [](const std::string& s) {
        std::vector<char32_t> out;
        for (const auto& cp : GlyphRuns::Decode(s)) out.push_back(cp.value);
        return out;
    };
    EXPECT_EQ(values("aé€🍔"), (std::vector<char32_t>{'a', 0xE9, 0x20AC, 0x1F354}));
    // A stray continuation byte and a cut-off sequence each read as one replacement.
    EXPECT_EQ(values("a\x80"
                     "b"),
              (std::vector<char32_t>{'a', 0xFFFD, 'b'}));
    EXPECT_EQ(values("x\xF0\x9F"), (std::vector<char32_t>{'x', 0xFFFD, 0xFFFD}));
    auto cps = GlyphRuns::Decode("é!");
    ASSERT_EQ(cps.size(), 2u);
    EXPECT_EQ(cps[1].begin, 2u);
}

}  // namespace
