#include "platform/backends/sdl/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextLayoutTest, WrapsBetweenWordsAndAtLineBreaks) {
    // Ten pixels a byte stands in for a font.
    auto measure = [](const std::string& s) { return 10.0f * static_cast<float>(s.size()); };
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"serve the burger", 0, {"serve the burger"}},
        {"serve the burger", 160, {"serve the burger"}},
        {"serve the burger", 159, {"serve the", "burger"}},
        {"serve the burger", 50, {"serve", "the", "burger"}},
        // A word wider than the box keeps a line of its own.
        {"a supercalifragilistic b", 100, {"a", "supercalifragilistic", "b"}},
        {"one\ntwo three", 0, {"one", "two three"}},
        {"one\ntwo three", 50, {"one", "two", "three"}},
        {"end\n", 100, {"end", ""}},
        {"", 100, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(TextLayout::WrapLines(c.text, c.width, measure), c.lines) << c.text;
}

}  // namespace
